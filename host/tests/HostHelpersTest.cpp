#include <ControlHost/OleColor.h>
#include <ControlHost/Twips.h>
#include <ControlHost/VariantConvert.h>

#include <gtest/gtest.h>

using namespace ControlHost;

namespace {
int ErrorNumber(const QVariant& v) {
    try {
        ToInt32(v);
    } catch (const VbError& e) {
        return e.number();
    }
    return 0;
}
}  // namespace

TEST(VariantConvert, WholeNumberRules) {
    EXPECT_EQ(ToInt32(QVariant(2.5)), 2);
    EXPECT_EQ(ToInt32(QVariant(3.5)), 4);
    EXPECT_EQ(ToInt32(QVariant(-2.5)), -2);
    EXPECT_EQ(ToInt32(QVariant(QStringLiteral("7,5"))), 8);
    EXPECT_EQ(ToInt32(QVariant(true)), -1);
    EXPECT_EQ(ToInt32(QVariant()), 0);
    EXPECT_EQ(ErrorNumber(QVariant(3e9)), VbError::Overflow);
    EXPECT_EQ(ErrorNumber(QVariant(QStringLiteral("abc"))), VbError::TypeMismatch);
    EXPECT_THROW(ToInt16(QVariant(40000)), VbError);
}

TEST(OleColor, BlueGreenRedOrderAndSystemColours) {
    EXPECT_EQ(ColorFromOle(0xFF0000u, QPalette()), QColor(0, 0, 255));
    EXPECT_EQ(OleFromColor(QColor(255, 255, 192)), 0xC0FFFFu);
    QPalette palette;
    palette.setColor(QPalette::Button, QColor(1, 2, 3));
    EXPECT_EQ(ColorFromOle(SysButtonFace, palette), QColor(1, 2, 3));
}

TEST(Twips, FifteenToAPixel) {
    EXPECT_EQ(PixelsFromTwips(4800), 320);
    EXPECT_EQ(PixelsFromTwips(1095), 73);
    EXPECT_EQ(TwipsFromPixels(320), 4800);
}
