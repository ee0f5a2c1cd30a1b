// The link label under the pointer: hovering with its timer, the hover edge,
// the click of each type, and the mouse and key events passed on.
#include <Vistel/Vistel.h>

#include "LinkPlatformFake.h"
#include "WarningCollector.h"

#include <ControlHost/OleColor.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <PavoraCore/VbError.h>

#include <stdexcept>

namespace {

constexpr quint32 Black = 0;
constexpr quint32 Blue = ControlHost::OleRgb(0, 0, 255);
constexpr quint32 Red = ControlHost::OleRgb(255, 0, 0);
constexpr quint32 Yellow = ControlHost::OleRgb(255, 255, 0);

// A shown form with one link label on it, the pointer under the test's control.
class VistelOnForm : public ::testing::Test {
protected:
    void SetUp() override {
        form.setGeometry(100, 100, 320, 120);
        control = new Vistel(&form);
        control->setGeometry(20, 30, 160, 24);
        control->InitProperties();
        control->setCaption(QStringLiteral("www.example.ru"));
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        label = control->findChild<QLabel*>(QStringLiteral("lblLink"));
        timer = control->findChild<QTimer*>(QStringLiteral("tmrMouseOver"));
        ASSERT_NE(label, nullptr);
        ASSERT_NE(timer, nullptr);
        // Qt drops a move to where the pointer already is; the previous test
        // may have left it on the very point this one moves to.
        QTest::mouseMove(&form, QPoint(1, 1));
    }

    QPoint Global(int x, int y) const { return control->mapToGlobal(QPoint(x, y)); }
    QColor TextColor() const { return label->palette().color(QPalette::Active, QPalette::WindowText); }
    QColor Background() const { return control->palette().color(QPalette::Window); }
    bool WaitTick() {
        QSignalSpy tick(timer, &QTimer::timeout);
        return tick.wait(2000);
    }
    // The pointer comes onto the label (as the desktop reports it) and the
    // label sees the move.
    void MoveOnto(QPoint local) {
        platform.pointer = Global(local.x(), local.y());
        QTest::mouseMove(label, local);
    }
    void LeaveAndSettle() {
        platform.pointer = Global(-50, -50);
        if (timer->isActive()) {
            ASSERT_TRUE(WaitTick());
        }
    }

    LinkPlatformFake platform;
    QWidget form;
    Vistel* control = nullptr;
    QLabel* label = nullptr;
    QTimer* timer = nullptr;
};

TEST_F(VistelOnForm, HoverUnderlinesAtOnceColoursAtTheNextTickAndRestoresAfterLeaving) {
    control->setForeColor(Black);
    control->setMouseOverForeColor(Red);
    control->setMouseOverBackColor(Yellow);
    control->setMouseOverUnderlined(true);
    const QColor normalBack = Background();
    EXPECT_FALSE(timer->isActive());  // an idle label runs no timer
    EXPECT_GE(timer->interval(), 1);
    EXPECT_LE(timer->interval(), 17);

    QSignalSpy moved(control, &Vistel::MouseMove);
    MoveOnto(QPoint(10, 5));
    ASSERT_EQ(moved.size(), 1);
    EXPECT_EQ(moved[0][2].toFloat(), 150.0f);  // twips
    EXPECT_EQ(moved[0][3].toFloat(), 75.0f);
    EXPECT_TRUE(label->font().underline());
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(TextColor(), QColor(Qt::black));  // colours wait for the tick
    EXPECT_EQ(Background(), normalBack);

    ASSERT_TRUE(WaitTick());
    EXPECT_EQ(TextColor(), QColor(Qt::red));
    EXPECT_EQ(Background(), QColor(Qt::yellow));
    ASSERT_TRUE(WaitTick());  // still over it: still hovering
    EXPECT_EQ(TextColor(), QColor(Qt::red));

    platform.pointer = Global(200, 5);  // left without a move on the label
    ASSERT_TRUE(WaitTick());
    EXPECT_EQ(TextColor(), QColor(Qt::black));
    EXPECT_EQ(Background(), normalBack);
    EXPECT_FALSE(label->font().underline());
    EXPECT_FALSE(timer->isActive());
}

TEST_F(VistelOnForm, SteadyMovingDoesNotHoldTheTickOff) {
    MoveOnto(QPoint(5, 5));
    QSignalSpy tick(timer, &QTimer::timeout);
    QElapsedTimer clock;
    clock.start();
    while (tick.isEmpty() && clock.elapsed() < 2000) {
        MoveOnto(QPoint(5 + int(clock.elapsed() % 7), 5));
        QTest::qWait(1);
    }
    EXPECT_FALSE(tick.isEmpty());
    EXPECT_EQ(TextColor(), QColor(Qt::blue));
    LeaveAndSettle();
}

// The hover test takes the control's window rectangle, whose right and bottom
// are left + width and top + height, with all four edges inside.
TEST_F(VistelOnForm, PointerOnAnyEdgeCountsAsOver) {
    const int w = control->width(), h = control->height();
    struct Case {
        const char* where;
        int x, y;
        bool over;
    };
    const Case cases[] = {
        {"top left corner", 0, 0, true},        {"right edge", w, h / 2, true},
        {"bottom edge", w / 2, h, true},        {"bottom right corner", w, h, true},
        {"left of it", -1, h / 2, false},       {"above it", w / 2, -1, false},
        {"right of it", w + 1, h / 2, false},   {"below it", w / 2, h + 1, false},
    };
    int step = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        platform.pointer = Global(c.x, c.y);
        QTest::mouseMove(label, QPoint(3 + step++, 3));  // Qt drops a move to the same place
        EXPECT_EQ(timer->isActive(), c.over);
        if (c.over) {
            ASSERT_TRUE(WaitTick());
            EXPECT_EQ(TextColor(), QColor(Qt::blue));
        }
        LeaveAndSettle();
        EXPECT_EQ(TextColor(), QColor(Qt::black));
    }
}

TEST_F(VistelOnForm, LoadedWithoutStoredColoursShowsBlackTurningBlueAndTheFormBehindTheText) {
    ControlHost::PropertyBag bag;
    bag.WriteProperty("Caption", QStringLiteral("Сайт программы"));
    bag.WriteProperty("MouseOverBackColor", Yellow);
    control->ReadProperties(bag);
    EXPECT_EQ(TextColor(), QColor(Qt::black));

    MoveOnto(QPoint(5, 5));
    ASSERT_TRUE(WaitTick());
    EXPECT_EQ(TextColor(), QColor(Qt::blue));

    // The control's hover colour shows behind the label (nothing opaque of
    // the label's own covers it), and some of the text is drawn in blue.
    const QImage image = control->grab().toImage();
    EXPECT_EQ(image.pixelColor(image.width() - 3, image.height() - 3), QColor(Qt::yellow));
    bool blueText = false;
    for (int y = 0; y < image.height() && !blueText; ++y)
        for (int x = 0; x < image.width() && !blueText; ++x) {
            const QColor c = image.pixelColor(x, y);
            blueText = c.blue() > 200 && c.red() < 60 && c.green() < 60;
        }
    EXPECT_TRUE(blueText);
    LeaveAndSettle();
}

TEST_F(VistelOnForm, ClickActsByExecuteType) {
    struct Case {
        qint32 type;
        QString target;        // set after the type
        QStringList launched;  // what the desktop was asked to open
        bool formStaysOpen;
    };
    const Case cases[] = {
        {Vistel::URL, "http://www.example.ru", {"http://www.example.ru"}, true},
        {Vistel::E_MAIL, "mailto:author@example.ru", {"mailto:author@example.ru"}, true},
        {Vistel::UNLOAD_CMD, "http://ignored", {}, false},
        {Vistel::CLICK_EVENT, "http://ignored", {}, true},
        {7, "http://other.example.ru", {"http://other.example.ru"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        platform.launched.clear();
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        control->setExecuteType(Vistel::ExecuteTypes(c.type));
        control->setExecute(c.target);
        int clicks = 0;
        bool formOpenAtClick = false;
        QStringList launchedAtClick;
        const auto connection = QObject::connect(control, &Vistel::Click, [&] {
            ++clicks;
            formOpenAtClick = form.isVisible();
            launchedAtClick = platform.launched;
        });
        QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QObject::disconnect(connection);
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(platform.launched, c.launched);
        EXPECT_EQ(launchedAtClick, c.launched);  // the launch comes before Click
        EXPECT_TRUE(formOpenAtClick);            // Click comes before the form closes
        EXPECT_EQ(form.isVisible(), c.formStaysOpen);
    }
}

TEST_F(VistelOnForm, FailedLaunchIsOneDiagnosticLineAndTheClickStillHappens) {
    platform.launchResult = false;
    control->setExecute(QStringLiteral("http://unreachable.example"));
    QSignalSpy clicked(control, &Vistel::Click);
    WarningCollector collector;
    const QStringList& warnings = collector.lines();
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains("http://unreachable.example"));
    EXPECT_EQ(clicked.size(), 1);
    EXPECT_TRUE(form.isVisible());
}

TEST_F(VistelOnForm, MouseEventsCarryButtonShiftAndTwipsAndOnlyALeftClickActs) {
    control->setExecuteType(Vistel::CLICK_EVENT);
    QSignalSpy down(control, &Vistel::MouseDown);
    QSignalSpy up(control, &Vistel::MouseUp);
    QSignalSpy clicked(control, &Vistel::Click);
    QSignalSpy doubled(control, &Vistel::DblClick);

    QTest::mouseClick(label, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(4, 3));
    ASSERT_EQ(down.size(), 1);
    EXPECT_EQ(down[0][0].value<qint16>(), 2);
    EXPECT_EQ(down[0][1].value<qint16>(), 3);
    EXPECT_EQ(down[0][2].toFloat(), 60.0f);
    EXPECT_EQ(down[0][3].toFloat(), 45.0f);
    EXPECT_EQ(up.size(), 1);
    EXPECT_EQ(clicked.size(), 0);

    // Pressed on the label, released off it: no click.
    QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, QPoint(4, 3));
    QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, QPoint(label->width() + 30, 3));
    EXPECT_EQ(clicked.size(), 0);

    // A double click as the desktop delivers it: press, release, double-click
    // press, release. Only the first pair is a click.
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(4, 3));
    QTest::mouseDClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(4, 3));
    QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, QPoint(4, 3));
    EXPECT_EQ(doubled.size(), 1);
    EXPECT_EQ(clicked.size(), 1);
}

TEST_F(VistelOnForm, DisabledLabelIgnoresTheMouse) {
    control->setEnabled(false);
    QSignalSpy clicked(control, &Vistel::Click);
    QSignalSpy down(control, &Vistel::MouseDown);
    MoveOnto(QPoint(5, 5));
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(timer->isActive());
    EXPECT_TRUE(platform.launched.isEmpty());
    EXPECT_EQ(clicked.size(), 0);
    EXPECT_EQ(down.size(), 0);
}

TEST_F(VistelOnForm, KeyDownPassesClassicCodesByReference) {
    control->setFocus();
    std::vector<std::pair<int, int>> seen;
    QObject::connect(control, &Vistel::KeyDown, [&](qint16& keyCode, qint16& shift) { seen.emplace_back(keyCode, shift); });
    QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(control, Qt::Key_Return);
    QTest::keyClick(control, Qt::Key_Left, Qt::ShiftModifier | Qt::AltModifier);
    QTest::keyClick(control, Qt::Key_F5);
    // The modifier keys go down too: Ctrl 17, Shift 16, Alt 18.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{17, 2}, {65, 2}, {13, 0}, {16, 1}, {18, 5}, {37, 5}, {116, 0}}));
}

// Qt's event loop does not carry exceptions: what a host's handler throws
// ends that handler with a warning line, and the click still closes the form.
TEST_F(VistelOnForm, AnExceptionInAHostsHandlerStaysOutOfTheEventLoop) {
    control->setExecuteType(Vistel::UNLOAD_CMD);
    QObject::connect(control, &Vistel::MouseDown, [] { throw std::runtime_error("host bug"); });
    QObject::connect(control, &Vistel::Click, [] { throw VbError(VbError::InvalidCall, "host"); });
    QObject::connect(control, &Vistel::KeyDown, [](qint16&, qint16&) { throw 7; });
    WarningCollector warnings;
    control->setFocus();
    EXPECT_NO_THROW(QTest::keyClick(control, Qt::Key_A));
    EXPECT_NO_THROW(QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)));
    EXPECT_FALSE(form.isVisible());
    const QStringList& lines = warnings.lines();
    ASSERT_EQ(lines.size(), 3) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].contains("KeyDown"));
    EXPECT_TRUE(lines[1].contains("MouseDown") && lines[1].contains("host bug"));
    EXPECT_TRUE(lines[2].contains("Click") && lines[2].contains("error 5") && lines[2].contains("host"));
}

// PropertyChanged may reach the host from inside a Qt event (a change made
// through QWidget, a layout): what its handler throws stays out of the event
// loop too, and the change is made.
TEST_F(VistelOnForm, AnExceptionInAPropertyChangedHandlerStaysOutOfTheEventLoop) {
    QObject::connect(control, &Vistel::PropertyChanged, [] { throw std::runtime_error("host bug"); });
    WarningCollector warnings;
    EXPECT_NO_THROW(static_cast<QWidget*>(control)->setEnabled(false));
    EXPECT_NO_THROW(control->setCaption(QStringLiteral("Сайт")));
    EXPECT_FALSE(control->Enabled());
    EXPECT_EQ(control->Caption(), QStringLiteral("Сайт"));
    const QStringList& lines = warnings.lines();
    ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
    for (const QString& line : lines) EXPECT_TRUE(line.contains("PropertyChanged") && line.contains("host bug"));
}

TEST_F(VistelOnForm, ClickHandlerMayDeleteTheControl) {
    control->setExecuteType(Vistel::UNLOAD_CMD);
    QObject::connect(control, &Vistel::Click, [this] { delete control; });
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(form.findChildren<Vistel*>().isEmpty());
}

}  // namespace
