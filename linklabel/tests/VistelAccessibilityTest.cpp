// The link label without a mouse: a link for assistive tools with a press
// action, Return and Space opening it, and a focus frame a keyboard user sees.
#include <Vistel/Vistel.h>

#include "LinkPlatformFake.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

class VistelKeyboard : public ::testing::Test {
protected:
    void SetUp() override {
        form.setGeometry(100, 100, 320, 120);
        control = new Vistel(&form);
        control->setGeometry(20, 30, 160, 24);
        control->InitProperties();
        control->setCaption(QStringLiteral("www.example.ru"));
        control->setExecute(QStringLiteral("http://www.example.ru"));
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    QAccessibleInterface* link() const { return QAccessible::queryAccessibleInterface(control.data()); }

    LinkPlatformFake platform;
    QWidget form;
    QPointer<Vistel> control;
};

TEST_F(VistelKeyboard, AssistiveToolsSeeALinkNamedByItsCaption) {
    QAccessibleInterface* x = link();
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->role(), QAccessible::Link);
    EXPECT_EQ(x->text(QAccessible::Name), QStringLiteral("www.example.ru"));
    EXPECT_TRUE(x->state().focusable);
    EXPECT_TRUE(x->state().linked);
    // The caption is read once: the label inside is no object of its own.
    EXPECT_EQ(x->childCount(), 0);
    control->setCaption(QStringLiteral("Сайт"));
    EXPECT_EQ(x->text(QAccessible::Name), QStringLiteral("Сайт"));
    control->setAccessibleName(QStringLiteral("Сайт разработчика"));
    EXPECT_EQ(x->text(QAccessible::Name), QStringLiteral("Сайт разработчика"));
}

// The press action is the click, for every kind of link; a disabled link
// offers none.
TEST_F(VistelKeyboard, ThePressActionDoesWhatAClickDoes) {
    struct Case {
        Vistel::ExecuteTypes type;
        QString target;
        bool opens, closesForm;
    };
    const Case cases[] = {
        {Vistel::URL, QStringLiteral("http://www.example.ru"), true, false},
        {Vistel::E_MAIL, QStringLiteral("mailto:a@example.ru"), true, false},
        {Vistel::CLICK_EVENT, QString(), false, false},
        {Vistel::UNLOAD_CMD, QString(), false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.type));
        form.show();
        platform.launched.clear();
        control->setExecuteType(k.type);
        if (!k.target.isEmpty()) control->setExecute(k.target);
        QSignalSpy clicked(control.data(), &Vistel::Click);
        QAccessibleActionInterface* actions = link()->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(clicked.size(), 1);
        EXPECT_EQ(platform.launched, k.opens ? QStringList{k.target} : QStringList{});
        EXPECT_EQ(form.isVisible(), !k.closesForm);
    }
    control->setExecuteType(Vistel::URL);
    control->setExecute(QStringLiteral("http://www.example.ru"));
    control->setEnabled(false);
    platform.launched.clear();
    EXPECT_FALSE(link()->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    link()->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(platform.launched.isEmpty());
}

TEST_F(VistelKeyboard, ReturnAndSpaceOpenTheLinkOtherKeysGoOnToTheForm) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool opens;
    };
    const Case cases[] = {
        {Qt::Key_Return, Qt::NoModifier, true},
        {Qt::Key_Enter, Qt::KeypadModifier, true},
        {Qt::Key_Space, Qt::NoModifier, true},
        {Qt::Key_Return, Qt::ControlModifier, false},
        {Qt::Key_Space, Qt::ShiftModifier, false},
        {Qt::Key_Return, Qt::AltModifier, false},
        {Qt::Key_A, Qt::NoModifier, false},
        {Qt::Key_Escape, Qt::NoModifier, false},
    };
    control->setFocus();
    ASSERT_TRUE(control->hasFocus());
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.key << " " << k.modifiers);
        platform.launched.clear();
        QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers);
        QApplication::sendEvent(control.data(), &press);
        EXPECT_EQ(platform.launched.size(), k.opens ? 1 : 0);
        // A key that opens the link is used up; any other goes on to the form.
        EXPECT_EQ(press.isAccepted(), k.opens);
    }
    // A held key opens it once.
    platform.launched.clear();
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(control.data(), &repeat);
    EXPECT_TRUE(platform.launched.isEmpty());
    // A KeyDown handler that clears the key keeps it from the link.
    QObject::connect(control, &Vistel::KeyDown, [](qint16& keyCode, qint16&) { keyCode = 0; });
    QTest::keyClick(control, Qt::Key_Return);
    EXPECT_TRUE(platform.launched.isEmpty());
}

// A Click handler may delete the link it was raised by, also when Return
// raised it.
TEST_F(VistelKeyboard, AClickHandlerMayDeleteTheLinkReturnOpened) {
    QObject::connect(control, &Vistel::Click, [this] { delete control.data(); });
    control->setFocus();
    QTest::keyClick(control, Qt::Key_Return);
    EXPECT_TRUE(control.isNull());
    EXPECT_EQ(platform.launched.size(), 1);
}

TEST_F(VistelKeyboard, TheFocusedLinkShowsAFocusFrame) {
    form.setFocus();
    ASSERT_FALSE(control->hasFocus());
    const QImage unfocused = control->grab().toImage();
    control->setFocus();
    ASSERT_TRUE(control->hasFocus());
    const QImage focused = control->grab().toImage();
    EXPECT_NE(focused, unfocused);
    // The frame is along the edges, off the text.
    int framePixels = 0;
    for (int x = 0; x < focused.width(); ++x) framePixels += focused.pixel(x, 0) != unfocused.pixel(x, 0);
    EXPECT_GT(framePixels, focused.width() / 4);  // a dotted line
    form.setFocus();
    EXPECT_EQ(control->grab().toImage(), unfocused);
}

}  // namespace
