/*
 * Checks the host's conversion helpers: Variants to whole numbers along with the errors they
 * raise, 32-bit stored colours to and from QColor (system colours included, read from a palette),
 * and twips to and from pixels. Expected VbErrors are checked through ExpectVbError, which is
 * given the error and a lambda to run.
 */
#include "ExpectVbError.h"

#include <ControlHost/OleColor.h>
#include <ControlHost/Twips.h>
#include <ControlHost/VariantConvert.h>

#include <gtest/gtest.h>

using namespace ControlHost;

TEST(VariantConvert, WholeNumberRules) {
    // Halves round to even, so 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. The text "7,5" reads as
    // 7.5 with a comma separator and rounds to 8. True is -1 and an empty Variant is 0.
    EXPECT_EQ(ToInt32(QVariant(2.5)), 2);
    EXPECT_EQ(ToInt32(QVariant(3.5)), 4);
    EXPECT_EQ(ToInt32(QVariant(-2.5)), -2);
    EXPECT_EQ(ToInt32(QVariant(QStringLiteral("7,5"))), 8);
    EXPECT_EQ(ToInt32(QVariant(true)), -1);
    EXPECT_EQ(ToInt32(QVariant()), 0);
    // 3e9 is above the 32-bit maximum of 2147483647, so it overflows instead of wrapping; 40000
    // likewise passes the 16-bit range.
    EXPECT_TRUE(ExpectVbError(VbError::Overflow, [] { ToInt32(QVariant(3e9)); }));
    EXPECT_TRUE(ExpectVbError(VbError::TypeMismatch, [] { ToInt32(QVariant(QStringLiteral("abc"))); }));
    EXPECT_THROW(ToInt16(QVariant(40000)), VbError);
}

TEST(OleColor, BlueGreenRedOrderAndSystemColours) {
    // The low byte is red and the high byte blue: 0xFF0000 is pure blue, and (255, 255, 192) packs
    // as 0xC0FFFF.
    EXPECT_EQ(ColorFromOle(0xFF0000u, QPalette()), QColor(0, 0, 255));
    EXPECT_EQ(OleFromColor(QColor(255, 255, 192)), 0xC0FFFFu);
    QPalette palette;
    palette.setColor(QPalette::Button, QColor(1, 2, 3));
    EXPECT_EQ(ColorFromOle(SysButtonFace, palette), QColor(1, 2, 3));
}

// Each system colour index names one palette role; on a palette whose roles
// all differ, a wrong role shows as a wrong colour.
TEST(OleColor, EverySystemColourIndexReadsItsOwnPaletteRole) {
    QPalette palette;
    for (int group = QPalette::Active; group <= QPalette::Inactive; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            palette.setColor(QPalette::ColorGroup(group), QPalette::ColorRole(role), QColor(40 + role * 8, 10 + group * 70, 7));
    using R = QPalette::ColorRole;
    struct Row {
        quint32 index;
        QPalette::ColorGroup group;
        R role;
    };
    // Indices 0x19 and 0xFFFF have no role of their own and read the active WindowText.
    const Row rows[] = {
        {0x00, QPalette::Active, R::Button},          {0x01, QPalette::Active, R::Dark},
        {0x02, QPalette::Active, R::Highlight},       {0x03, QPalette::Active, R::Mid},
        {0x04, QPalette::Active, R::Window},          {0x05, QPalette::Active, R::Base},
        {0x06, QPalette::Active, R::Shadow},          {0x07, QPalette::Active, R::WindowText},
        {0x08, QPalette::Active, R::Text},            {0x09, QPalette::Active, R::HighlightedText},
        {0x0A, QPalette::Active, R::Mid},             {0x0B, QPalette::Active, R::Midlight},
        {0x0C, QPalette::Active, R::Dark},            {0x0D, QPalette::Active, R::Highlight},
        {0x0E, QPalette::Active, R::HighlightedText}, {0x0F, QPalette::Active, R::Button},
        {0x10, QPalette::Active, R::Dark},            {0x11, QPalette::Disabled, R::WindowText},
        {0x12, QPalette::Active, R::ButtonText},      {0x13, QPalette::Disabled, R::WindowText},
        {0x14, QPalette::Active, R::Light},           {0x15, QPalette::Active, R::Shadow},
        {0x16, QPalette::Active, R::Midlight},        {0x17, QPalette::Active, R::ToolTipText},
        {0x18, QPalette::Active, R::ToolTipBase},
        {0x19, QPalette::Active, R::WindowText},      {0xFFFF, QPalette::Active, R::WindowText},  // unknown
    };
    for (const Row& row : rows)
        EXPECT_EQ(ColorFromOle(SystemColorFlag | row.index, palette), palette.color(row.group, row.role))
            << std::hex << row.index;
    // The stored values named in the header are those indices.
    EXPECT_EQ(ColorFromOle(SysButtonFace, palette), palette.color(QPalette::Active, R::Button));
    EXPECT_EQ(ColorFromOle(SysGrayText, palette), palette.color(QPalette::Disabled, R::WindowText));
    EXPECT_EQ(ColorFromOle(SysButtonText, palette), palette.color(QPalette::Active, R::ButtonText));
    EXPECT_EQ(ColorFromOle(SysAppWorkspace, palette), palette.color(QPalette::Active, R::Dark));
}

TEST(Twips, FifteenToAPixel) {
    // 4800 / 15 = 320 and 1095 / 15 = 73; back again, 320 * 15 = 4800.
    EXPECT_EQ(PixelsFromTwips(4800), 320);
    EXPECT_EQ(PixelsFromTwips(1095), 73);
    EXPECT_EQ(TwipsFromPixels(320), 4800);
    // Held at the 32-bit limits instead of wrapping round.
    EXPECT_EQ(TwipsFromPixels(143165576), 2147483640);
    // 143165577 * 15 = 2147483655 passes the 32-bit maximum and is held at 2147483647; the
    // negative case is held at the minimum.
    EXPECT_EQ(TwipsFromPixels(143165577), 2147483647);
    EXPECT_EQ(TwipsFromPixels(-143165577), -2147483648LL);
    EXPECT_EQ(TwipsFromPixels(-143165576), -2147483640);
}
