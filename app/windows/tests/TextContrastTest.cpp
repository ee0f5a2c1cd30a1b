// The contrast ratio and the readable colour the windows' own colours go
// through.
#include "FusionPalettes.h"
#include "TextContrast.h"

#include <gtest/gtest.h>

namespace {

TEST(TextContrast, RatiosOfKnownPairs) {
    struct Case {
        QColor a, b;
        double ratio;
    };
    const Case cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::black, 21.0},  // either order
        {QColor(119, 119, 119), Qt::white, 4.48},
        {QColor(118, 118, 118), Qt::white, 4.54},
        {Qt::white, QColor(0xff, 0xff, 0xc0), 1.03},  // the schedule's old highlighted row
        {Qt::blue, QColor(239, 239, 239), 7.47},
        {QColor(12, 34, 56), QColor(12, 34, 56), 1.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01) << c.a.name().toStdString();
}

TEST(TextContrast, AColourTooFaintMovesJustFarEnoughAndKeepsItsHue) {
    struct Case {
        QColor text, background;
    };
    const QPalette dark = FusionDarkPalette(), light = FusionLightPalette();
    const Case cases[] = {
        {dark.color(QPalette::Link), dark.color(QPalette::Button)},     // lighter blue
        {Qt::red, light.color(QPalette::Window)},                       // darker red
        {QColor(192, 0, 0), dark.color(QPalette::Window)},              // lighter red
        {light.color(QPalette::Disabled, QPalette::WindowText), light.color(QPalette::Window)},
        {Qt::blue, dark.color(QPalette::Base)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.name().toStdString() + " on " + c.background.name().toStdString());
        ASSERT_LT(ContrastRatio(c.text, c.background), MinTextContrast);
        const QColor readable = ReadableOn(c.text, c.background);
        EXPECT_GE(ContrastRatio(readable, c.background), MinTextContrast);
        // Not much further than needed.
        EXPECT_LT(ContrastRatio(readable, c.background), MinTextContrast + 0.2);
        if (c.text.hsvHue() >= 0) EXPECT_NEAR(readable.hsvHue(), c.text.hsvHue(), 12);
    }
    // A colour that reads already stays as it is.
    EXPECT_EQ(ReadableOn(Qt::blue, light.color(QPalette::Button)), QColor(Qt::blue));
    EXPECT_EQ(ReadableOn(Qt::black, Qt::white), QColor(Qt::black));
    // The bound itself: a ratio just at it is enough.
    const QColor grey(118, 118, 118);
    EXPECT_EQ(ReadableOn(grey, Qt::white, ContrastRatio(grey, Qt::white)), grey);
}

}  // namespace
