// Properties of the link label: the coupling of ExecuteType and Execute,
// alignment and layout, stored values outside the named ones, the font
// mapping and the change notifications.
#include <Vistel/Vistel.h>

#include <ControlHost/OleColor.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <functional>

namespace {

// Finds the inner label that shows the caption; the tests read its frame, cursor, palette and
// layout from it.
QLabel* LabelOf(Vistel& control) { return control.findChild<QLabel*>(QStringLiteral("lblLink")); }

TEST(VistelExecute, TypeReplacesTargetAndFixedTextsWinOverLaterSettings) {
    struct Case {
        Vistel::ExecuteTypes type;
        QString afterType;  // Execute right after setting the type
        QString afterSet;   // Execute after setting it to "http://example.ru"
    };
    // URL and E_MAIL reset the target to their prefix and then take any later target unchecked,
    // even an http one for E_MAIL. UNLOAD_CMD and CLICK_EVENT keep their fixed text whatever is
    // set afterwards.
    const Case cases[] = {
        {Vistel::URL, "http://", "http://example.ru"},
        {Vistel::E_MAIL, "mailto:", "http://example.ru"},
        {Vistel::UNLOAD_CMD, "Unload Me", "Unload Me"},
        {Vistel::CLICK_EVENT, "Define in Form", "Define in Form"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        Vistel control;
        // The old target is a mailto one, so the E_MAIL row shows the target being replaced by the
        // prefix rather than kept because it already fits.
        control.setExecute(QStringLiteral("mailto:old@example.ru"));
        control.setExecuteType(c.type);
        EXPECT_EQ(control.ExecuteType(), c.type);
        EXPECT_EQ(control.Execute(), c.afterType);
        control.setExecute(QStringLiteral("http://example.ru"));
        EXPECT_EQ(control.Execute(), c.afterSet);
    }
}

TEST(VistelExecute, TypeOutsideNamedValuesIsKeptAndLeavesTargetAlone) {
    Vistel control;
    control.setExecute(QStringLiteral("http://example.ru"));
    // 7 is outside the named types: it is stored as is, and it neither replaces the target nor
    // fixes it.
    control.setExecuteType(Vistel::ExecuteTypes(7));
    EXPECT_EQ(control.ExecuteType(), 7);
    EXPECT_EQ(control.Execute(), "http://example.ru");
    control.setExecute(QStringLiteral("mailto:a@b.ru"));
    EXPECT_EQ(control.Execute(), "mailto:a@b.ru");
    // Leaving the fixed-text types frees the target again.
    control.setExecuteType(Vistel::UNLOAD_CMD);
    // Going from UNLOAD_CMD to E_MAIL replaces the fixed text with the prefix, after which
    // setExecute takes effect again.
    control.setExecuteType(Vistel::E_MAIL);
    control.setExecute(QStringLiteral("mailto:x@y.ru"));
    EXPECT_EQ(control.Execute(), "mailto:x@y.ru");
}

// Each named alignment places the caption at the top, on its own side; a
// value outside the named ones is kept but leaves the caption where it was.
TEST(VistelLayout, EachNamedAlignmentPlacesTheCaptionAndOtherValuesChangeNothing) {
    struct Step {
        Vistel::Alignments alignment;
        Qt::Alignment shown;
    };
    // Center comes twice so that the two odd values after it are checked against a known
    // placement: 5 and -1 are stored, but the label stays centred from the step before.
    const Step steps[] = {
        {Vistel::Center, Qt::AlignHCenter | Qt::AlignTop},
        {Vistel::LeftJustify, Qt::AlignLeft | Qt::AlignTop},
        {Vistel::RightJustify, Qt::AlignRight | Qt::AlignTop},
        {Vistel::Center, Qt::AlignHCenter | Qt::AlignTop},
        {Vistel::Alignments(5), Qt::AlignHCenter | Qt::AlignTop},
        {Vistel::Alignments(-1), Qt::AlignHCenter | Qt::AlignTop},
    };
    Vistel control;
    for (const Step& step : steps) {
        SCOPED_TRACE(int(step.alignment));
        control.setAlignment(step.alignment);
        EXPECT_EQ(control.Alignment(), step.alignment);
        EXPECT_EQ(LabelOf(control)->alignment(), step.shown);
    }
}

TEST(VistelLayout, AutoSizeFollowsTheCaptionAndResetsAlignment) {
    Vistel control;
    control.resize(300, 40);
    control.show();  // a shown control lays out at once when resized
    control.setCaption(QStringLiteral("ab"));
    control.setAlignment(Vistel::Center);
    QSignalSpy changed(&control, &Vistel::PropertyChanged);
    // Turning AutoSize on lays the control out and sets the alignment to LeftJustify, here from
    // Center.
    control.setAutoSize(true);
    EXPECT_EQ(control.Alignment(), Vistel::LeftJustify);
    EXPECT_TRUE(changed.contains(QVariantList{QStringLiteral("Alignment")}));  // set through the property
    const QSize shortSize = control.size();
    EXPECT_LT(shortSize.width(), 300);  // shrank to its text
    EXPECT_EQ(LabelOf(control)->geometry(), control.rect());

    // RightJustify followed by a longer caption: the new layout widens the control and sets the
    // alignment back to LeftJustify.
    control.setAlignment(Vistel::RightJustify);
    control.setCaption(QStringLiteral("http://www.example.ru/a-much-longer-caption"));
    EXPECT_GT(control.width(), shortSize.width());
    EXPECT_EQ(control.Alignment(), Vistel::LeftJustify);
    EXPECT_EQ(LabelOf(control)->size(), control.size());
    // A host resizing an auto-sized control gets the text's size back.
    const QSize fitted = control.size();
    control.resize(fitted.width() + 50, fitted.height() + 20);
    EXPECT_EQ(control.size(), fitted);

    // Without AutoSize the label fills whatever size the control is given.
    control.setAutoSize(false);
    control.resize(250, 30);
    EXPECT_EQ(LabelOf(control)->geometry(), QRect(0, 0, 250, 30));
}

TEST(VistelLook, BorderAndAppearanceChooseTheLabelsFrameAndKeepOtherValues) {
    Vistel control;
    QLabel* label = LabelOf(control);
    EXPECT_EQ(label->frameShape(), QFrame::NoFrame);
    control.setBorderStyle(Vistel::FixedSingle);
    // FixedSingle with the default ThreeD appearance gives a panel frame; Flat then turns it into
    // a plain box.
    EXPECT_EQ(label->frameShape(), QFrame::WinPanel);  // 3D by default
    control.setAppearance(Vistel::Flat);
    EXPECT_EQ(label->frameShape(), QFrame::Box);
    // Out-of-range appearance 9 and border style 4 are kept as numbers but leave the frame as the
    // last named pair set it, a box.
    control.setAppearance(Vistel::Appearances(9));
    EXPECT_EQ(control.Appearance(), 9);
    EXPECT_EQ(label->frameShape(), QFrame::Box);
    control.setBorderStyle(Vistel::BorderStyles(4));
    EXPECT_EQ(control.BorderStyle(), 4);
    EXPECT_EQ(label->frameShape(), QFrame::Box);
    // BorderNone removes the frame whatever the appearance.
    control.setBorderStyle(Vistel::BorderNone);
    EXPECT_EQ(label->frameShape(), QFrame::NoFrame);
}

TEST(VistelLook, ColoursMouseIconAndEnabledReachTheLabel) {
    Vistel control;
    QLabel* label = LabelOf(control);
    control.setForeColor(ControlHost::OleRgb(0, 0, 255));  // &HFF0000 blue
    EXPECT_EQ(label->palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 0, 255));
    control.setBackColor(ControlHost::OleRgb(255, 255, 0));
    // The back colour goes to the control's own palette, while the fore colour goes to the
    // label's.
    EXPECT_EQ(control.palette().color(QPalette::Window), QColor(255, 255, 0));
    control.setBackColor(ControlHost::SysButtonFace);
    // A system colour is resolved through the application palette, here to the button colour.
    EXPECT_EQ(control.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));

    control.setMouseIcon(Vistel::IE_HAND);
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    // 3 is not a named pointer: it is stored, while the label keeps the hand from the step before.
    control.setMouseIcon(Vistel::MouseIcons(3));
    EXPECT_EQ(control.MouseIcon(), 3);
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    control.setMouseIcon(Vistel::ARROW);
    EXPECT_EQ(label->cursor().shape(), Qt::ArrowCursor);

    control.setEnabled(false);
    EXPECT_FALSE(control.Enabled());
    EXPECT_FALSE(label->isEnabled());
}

TEST(VistelLook, CaptionIsPlainText) {
    Vistel control;
    control.setCaption(QStringLiteral("<b>a & b</b>"));
    // Plain text, so markup and ampersands show literally instead of being rendered.
    EXPECT_EQ(LabelOf(control)->textFormat(), Qt::PlainText);
    EXPECT_EQ(control.Caption(), "<b>a & b</b>");
}

TEST(VistelLook, FormFontMapsToAnInstalledCyrillicSansAtTheSameSize) {
    Vistel control;
    QFont stored(QStringLiteral("MS Sans Serif"));
    stored.setPointSizeF(8.25);
    control.setFont(stored);
    // QFontInfo reports the family actually used, which can differ from the one asked for.
    const QFontInfo shown(LabelOf(control)->font());
    // The stored family is replaced only on the label: the shown family must cover Cyrillic, while
    // Font() keeps the stored family and its 8.25 points.
    EXPECT_TRUE(shown.family() == "Liberation Sans" || shown.family() == "DejaVu Sans") << shown.family().toStdString();
    EXPECT_TRUE(QFontDatabase::writingSystems(shown.family()).contains(QFontDatabase::Cyrillic));
    EXPECT_DOUBLE_EQ(control.Font().pointSizeF(), 8.25);
    EXPECT_EQ(control.Font().family(), "MS Sans Serif");  // kept as stored
}

// Every let or set ends with PropertyChanged carrying the property's name.
TEST(VistelNotifications, EverySetterReportsItsPropertyLast) {
    using Setter = std::function<void(Vistel&)>;
    // Some setters report more than one property (AutoSize also reports Alignment), so only the
    // last notification is checked.
    const std::vector<std::pair<QString, Setter>> cases = {
        {"MouseIcon", [](Vistel& v) { v.setMouseIcon(Vistel::IE_HAND); }},
        {"BackColor", [](Vistel& v) { v.setBackColor(0xFF); }},
        {"ForeColor", [](Vistel& v) { v.setForeColor(0xFF); }},
        {"Enabled", [](Vistel& v) { v.setEnabled(false); }},
        {"Font", [](Vistel& v) { v.setFont(QFont(QStringLiteral("DejaVu Sans"), 12)); }},
        {"BorderStyle", [](Vistel& v) { v.setBorderStyle(Vistel::FixedSingle); }},
        {"Alignment", [](Vistel& v) { v.setAlignment(Vistel::Center); }},
        {"Appearance", [](Vistel& v) { v.setAppearance(Vistel::Flat); }},
        {"AutoSize", [](Vistel& v) { v.setAutoSize(true); }},
        {"Caption", [](Vistel& v) { v.setCaption(QStringLiteral("Сайт")); }},
        {"MouseOverBackColor", [](Vistel& v) { v.setMouseOverBackColor(0xFF); }},
        {"MouseOverForeColor", [](Vistel& v) { v.setMouseOverForeColor(0xFF); }},
        {"MouseOverUnderlined", [](Vistel& v) { v.setMouseOverUnderlined(true); }},
        {"ExecuteType", [](Vistel& v) { v.setExecuteType(Vistel::E_MAIL); }},
        {"Execute", [](Vistel& v) { v.setExecute(QStringLiteral("mailto:a@b.ru")); }},
    };
    for (const auto& [name, set] : cases) {
        SCOPED_TRACE(name.toStdString());
        Vistel control;
        QSignalSpy changed(&control, &Vistel::PropertyChanged);
        set(control);
        // ASSERT stops the test before last() is called on an empty spy.
        ASSERT_FALSE(changed.isEmpty());
        EXPECT_EQ(changed.last().at(0).toString(), name);
    }
}

// Showing the control sets its label from the stored state; nothing
// changed, so the host hears of nothing.
TEST(VistelNotifications, ShowingTheControlNotifiesNothing) {
    QWidget form;
    auto* control = new Vistel(&form);
    // Gives the control its new-instance values before the settings below.
    control->InitProperties();
    control->setBorderStyle(Vistel::FixedSingle);
    control->setEnabled(false);
    control->setAutoSize(true);  // each layout starts the caption at the left
    QSignalSpy changed(control, &Vistel::PropertyChanged);
    // Two rounds cover showing again after hiding. Each resize lays the auto-sized control out
    // again, which would reset an alignment that is already LeftJustify, and that must not be
    // reported.
    for (int i = 0; i < 2; ++i) {
        form.show();
        // Waits until the window is exposed, so the show and layout events have been handled
        // before hiding.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        control->resize(control->width() + 30, 40);
        form.hide();
    }
    EXPECT_TRUE(changed.isEmpty()) << changed.size();
    // The frame and disabled state chosen before showing are still on the label after both rounds.
    EXPECT_EQ(LabelOf(*control)->frameStyle(), int(QFrame::WinPanel | QFrame::Sunken));
    EXPECT_FALSE(LabelOf(*control)->isEnabled());
}

// Enabled and Font reach the host once, whether set through the control or
// through QWidget's own members; a form that is disabled or given another
// font changes neither property.
TEST(VistelNotifications, EnabledAndFontNotifyOnceOnEveryPath) {
    const QFont other(QStringLiteral("DejaVu Sans"), 13);
    struct Case {
        const char* what;
        std::function<void(Vistel&)> change;
        QString name;
    };
    // The QWidget rows call the base members through a base reference, bypassing Vistel's setters,
    // so the control must notice those changes on its own. Every row expects exactly one
    // notification, not one from the setter and another from the change.
    const std::vector<Case> cases = {
        {"setEnabled", [](Vistel& v) { v.setEnabled(false); }, "Enabled"},
        {"QWidget::setEnabled", [](Vistel& v) { static_cast<QWidget&>(v).setEnabled(false); }, "Enabled"},
        {"setFont", [&](Vistel& v) { v.setFont(other); }, "Font"},
        {"QWidget::setFont", [&](Vistel& v) { static_cast<QWidget&>(v).setFont(other); }, "Font"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget form;
        auto* control = new Vistel(&form);
        QSignalSpy changed(control, &Vistel::PropertyChanged);
        c.change(*control);
        ASSERT_EQ(changed.size(), 1);
        EXPECT_EQ(changed[0][0].toString(), c.name);
        if (c.name == "Enabled") {
            EXPECT_FALSE(control->Enabled());
            EXPECT_FALSE(LabelOf(*control)->isEnabled());
        } else {
            EXPECT_EQ(control->Font().pointSize(), 13);
            EXPECT_EQ(LabelOf(*control)->font().pointSize(), 13);
        }
    }
    QWidget form;
    auto* control = new Vistel(&form);
    QSignalSpy changed(control, &Vistel::PropertyChanged);
    // Disabling the form and giving it a font reach the label, but the control's own Enabled and
    // Font stay as they were, so nothing is reported.
    form.setEnabled(false);
    form.setFont(other);
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_TRUE(control->Enabled());
    EXPECT_FALSE(LabelOf(*control)->isEnabled());
    EXPECT_EQ(LabelOf(*control)->font().pointSize(), 13);  // the label follows the form's font
    form.setEnabled(true);
    EXPECT_TRUE(LabelOf(*control)->isEnabled());
    EXPECT_TRUE(changed.isEmpty());

    // Switched off through QWidget while the form is disabled: read at once,
    // reported when the form comes back.
    form.setEnabled(false);
    static_cast<QWidget*>(control)->setEnabled(false);
    EXPECT_FALSE(control->Enabled());
    form.setEnabled(true);
    // Exactly one notification arrives, naming Enabled, and the label stays disabled because the
    // control itself is.
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toString(), "Enabled");
    EXPECT_FALSE(LabelOf(*control)->isEnabled());
}

}  // namespace
