// The colour properties' conversions: what a QColor, a stored number or
// another value written to a colour property is stored as, and what the
// property reads.
#include <ControlHost/ColorProperty.h>
#include <ControlHost/OleColor.h>
#include <PavoraCore/VbError.h>

#include <gtest/gtest.h>

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

using ControlHost::ColorPropertyValue;
using ControlHost::StoredColorFromProperty;

// Each case expects a 32-bit stored value. A QColor is packed with red in the low byte and alpha
// dropped, so (0x12, 0x34, 0x56) gives 0x563412. An integer of any width, from the least signed to
// the greatest unsigned 32-bit value, keeps its bit pattern, so -2147483643 gives 0x80000005.
TEST(ColorProperty, WrittenValuesAreStoredAsTheseColours) {
    struct Case {
        const char* what;
        QVariant value;
        quint32 stored;
    };
    const Case cases[] = {
        {"a picked colour, red in the low byte", QColor(0x12, 0x34, 0x56), 0x563412u},
        {"a colour's alpha is dropped", QColor(0, 0, 255, 10), 0xFF0000u},
        {"a stored number from an older form", QVariant(2147483663u), 0x8000000Fu},
        {"a plain number from <number>", QVariant(255), 0xFFu},
        {"a signed 32-bit system colour", QVariant(qint32(-2147483643)), 0x80000005u},
        {"the least signed value", QVariant(qlonglong(-2147483648LL)), 0x80000000u},
        {"the greatest unsigned value", QVariant(qlonglong(4294967295LL)), 0xFFFFFFFFu},
        {"an unsigned 64-bit number in range", QVariant(qulonglong(16)), 16u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(StoredColorFromProperty(c.value), c.stored);
    }
}

// Integers outside that range are expected to fail with 6. Texts, invalid colours, an empty value
// and fractions fail with 13 instead of being converted.
TEST(ColorProperty, NumbersBeyond32BitsOverflowAndOtherKindsMismatch) {
    struct Case {
        const char* what;
        QVariant value;
        int error;
    };
    const Case cases[] = {
        {"one past the greatest", QVariant(qlonglong(4294967296LL)), 6},
        {"one below the least", QVariant(qlonglong(-2147483649LL)), 6},
        {"unsigned one past the greatest", QVariant(qulonglong(4294967296ULL)), 6},
        {"a text", QVariant(QStringLiteral("255")), 13},
        {"an invalid colour", QVariant(QColor()), 13},
        {"nothing", QVariant(), 13},
        {"a fraction", QVariant(2.5), 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            StoredColorFromProperty(c.value);
            // Reached only if the call returned, so a case that converts without throwing is
            // reported as a failure.
            ADD_FAILURE() << "no error";
        } catch (const VbError& error) {
            EXPECT_EQ(error.number(), c.error);
        }
    }
}

// The colour on screen, in eight bits a channel as a form's <color> holds
// it, so that a system colour saved in a form reads back as itself.
TEST(ColorProperty, ReadsAsTheColourOnScreenInEightBitsAChannel) {
    // An RGB value reads back as the same colour. System colours are read from the application
    // palette's Button and Text roles, compared through rgb() so only 8 bits a channel count.
    EXPECT_EQ(ColorPropertyValue(ControlHost::OleRgb(1, 2, 3)), QVariant(QColor(1, 2, 3)));
    EXPECT_EQ(ColorPropertyValue(ControlHost::SysButtonFace),
              QVariant(QColor(QGuiApplication::palette().color(QPalette::Button).rgb())));
    EXPECT_EQ(ColorPropertyValue(ControlHost::SysWindowText),
              QVariant(QColor(QGuiApplication::palette().color(QPalette::Text).rgb())));
    QPalette fine;
    // The 16-bit channels carry bits below their top eight, which an 8-bit channel cannot keep.
    fine.setColor(QPalette::Button, QColor::fromRgba64(0x9FF4, 0x9FF4, 0x9FF4));
    QGuiApplication::setPalette(fine);
    const QColor shown = ColorPropertyValue(ControlHost::SysButtonFace).value<QColor>();
    // The default palette comes back right after the read, so later tests never see this one.
    QGuiApplication::setPalette(QPalette());
    // The channels must already be exactly 8-bit: going through rgb() again changes nothing.
    EXPECT_EQ(shown.rgba64(), QColor(shown.rgb()).rgba64()) << "no bits finer than a form keeps";
    EXPECT_EQ(shown.rgb(), QColor::fromRgba64(0x9FF4, 0x9FF4, 0x9FF4).rgb());
}
