// Where the main window's windows open: centred over it, or aside from an
// open one, and on the screen in any case.
#include "WindowPlacement.h"

#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(WindowPlacement, CentredOverTheWindowAndKeptOnTheScreen) {
    QWidget over;
    const QRect screen = over.screen()->availableGeometry();
    const struct {
        const char* name;
        QRect over;
        QSize window;
        QPoint expected;  // from the screen's top-left
    } cases[] = {
        {"in the middle", {100, 100, 400, 300}, {200, 100}, {200, 200}},
        {"larger than the window below", {100, 100, 200, 100}, {300, 200}, {50, 50}},
        {"near the left edge", {0, 100, 100, 100}, {300, 100}, {0, 100}},
        {"near the bottom right corner",
         {screen.width() - 100, screen.height() - 100, 100, 100},
         {300, 200},
         {screen.width() - 300, screen.height() - 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        over.setGeometry(c.over.translated(screen.topLeft()));
        QWidget window;
        window.resize(c.window);
        EXPECT_EQ(CentredOver(window, over), c.expected + screen.topLeft());
    }
}

TEST(WindowPlacement, AsideFromAnOpenWindow) {
    QWidget other, window;
    const QRect screen = other.screen()->availableGeometry();
    other.resize(300, 200);
    window.resize(300, 200);
    other.move(screen.topLeft() + QPoint(10, 10));
    const QPoint aside = BesideOpenWindow(window, other) - other.pos();
    EXPECT_GE(aside.x(), 24);
    EXPECT_EQ(aside.x(), aside.y());
    // At the screen's bottom right: up and to the left instead.
    other.move(screen.bottomRight() - QPoint(299, 199));
    const QPoint back = BesideOpenWindow(window, other) - other.pos();
    EXPECT_LE(back.x(), -24);
    EXPECT_EQ(back.x(), back.y());
}

}  // namespace
