#include <ControlHost/OwnEnabledAndFont.h>

#include "QtPrinters.h"

#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A control on a form inside an outer window, with what its watch reports.
struct Fixture {
    QWidget outer;
    QWidget* form = new QWidget(&outer);
    QWidget* control = new QWidget(form);
    QStringList reports;
    int fontsApplied = 0;
    std::unique_ptr<ControlHost::OwnEnabledAndFont> watch = std::make_unique<ControlHost::OwnEnabledAndFont>(
        *control, ControlHost::OwnEnabledAndFont::Reactions{
                      [this] { ++fontsApplied; },
                      [this](const char* name) { reports << QString::fromLatin1(name); }});
};

// The control's own flag, changed through QWidget while something above it
// is disabled: Qt says nothing then, but Enabled() is right at once and the
// host hears of it, once, when the control could show it.
TEST(OwnEnabledAndFont, OwnFlagChangedUnderADisabledFormIsReadAtOnceAndReportedOnce) {
    struct Case {
        const char* what;
        bool ownAtStart;
        std::function<void(Fixture&)> disable, enable;
    };
    const std::vector<Case> cases = {
        {"form, flag off", true, [](Fixture& f) { f.form->setEnabled(false); },
         [](Fixture& f) { f.form->setEnabled(true); }},
        {"form, flag on", false, [](Fixture& f) { f.form->setEnabled(false); },
         [](Fixture& f) { f.form->setEnabled(true); }},
        {"outer window, flag off", true, [](Fixture& f) { f.outer.setEnabled(false); },
         [](Fixture& f) { f.outer.setEnabled(true); }},
        {"outer window, flag on", false, [](Fixture& f) { f.outer.setEnabled(false); },
         [](Fixture& f) { f.outer.setEnabled(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        f.watch->RestoreEnabled(c.ownAtStart);
        c.disable(f);
        f.control->setEnabled(!c.ownAtStart);
        EXPECT_EQ(f.watch->Enabled(), !c.ownAtStart);
        EXPECT_FALSE(f.control->isEnabled());
        c.enable(f);
        EXPECT_EQ(f.reports, QStringList{"Enabled"});
        EXPECT_EQ(f.control->isEnabled(), !c.ownAtStart);
        f.form->setEnabled(false);
        f.form->setEnabled(true);
        EXPECT_EQ(f.reports, QStringList{"Enabled"});  // nothing new since
    }
}

// A control moved to another form reports a flag changed under the old one,
// and from then on follows the new form's state.
TEST(OwnEnabledAndFont, MovingToAnotherFormCarriesTheWatchAlong) {
    Fixture f;
    QWidget other;
    f.form->setEnabled(false);
    f.control->setEnabled(false);
    EXPECT_TRUE(f.reports.isEmpty());
    f.control->setParent(&other);
    EXPECT_EQ(f.reports, QStringList{"Enabled"});

    f.reports.clear();
    other.setEnabled(false);
    f.control->setEnabled(true);
    f.form->setEnabled(true);  // the old form is no longer watched
    EXPECT_TRUE(f.reports.isEmpty());
    other.setEnabled(true);
    EXPECT_EQ(f.reports, QStringList{"Enabled"});
    EXPECT_TRUE(f.control->isEnabled());
}

// The lets report once, also for an unchanged value; restoring reports
// nothing; the form's own changes are no change of the control's settings.
TEST(OwnEnabledAndFont, LetsReportOnceRestoringAndTheFormNever) {
    Fixture f;
    f.watch->LetEnabled(true);
    f.watch->LetEnabled(false);
    f.watch->LetFont(QFont(QStringLiteral("DejaVu Sans"), 13));
    EXPECT_EQ(f.reports, (QStringList{"Enabled", "Enabled", "Font"}));
    EXPECT_FALSE(f.control->isEnabled());
    EXPECT_EQ(f.control->font().pointSize(), 13);
    EXPECT_EQ(f.fontsApplied, 1);

    f.reports.clear();
    f.watch->RestoreEnabled(true);
    f.watch->RestoreFont(QFont(QStringLiteral("DejaVu Sans"), 11));
    EXPECT_TRUE(f.reports.isEmpty());
    EXPECT_TRUE(f.watch->Enabled());
    EXPECT_EQ(f.fontsApplied, 2);

    Fixture plain;  // a control with no font of its own follows the form
    plain.form->setEnabled(false);
    plain.form->setEnabled(true);
    plain.form->setFont(QFont(QStringLiteral("DejaVu Sans"), 20));
    EXPECT_TRUE(plain.reports.isEmpty());
    EXPECT_EQ(plain.fontsApplied, 1);  // its parts still get the new font
    EXPECT_EQ(plain.control->font().pointSize(), 20);
}

// The watch may end before the form: the form's later changes reach
// nothing that is gone.
TEST(OwnEnabledAndFont, AFormOutlivesTheWatch) {
    Fixture f;
    f.watch.reset();
    f.form->setEnabled(false);
    f.form->setEnabled(true);
    delete f.control;
    f.form->setEnabled(false);
    EXPECT_TRUE(f.reports.isEmpty());
}

}  // namespace
