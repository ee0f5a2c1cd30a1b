// The link label on a form: a new instance, its stored settings written and
// read back (in the text form a form file keeps), creation by class name.
#include <Vistel/Vistel.h>

#include <ControlHost/ControlRegistry.h>
#include <ControlHost/OleColor.h>
#include <PavoraCore/VbError.h>

#include "ExpectVbError.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <memory>

using ControlHost::PropertyBag;

namespace {

// Finds the inner label by its object name; the tests read what is actually shown, such as the
// cursor shape, from it rather than from the control's own getters.
QLabel* LabelOf(QWidget& control) { return control.findChild<QLabel*>(QStringLiteral("lblLink")); }

// Passes the bag through its text form and back, so a test also covers the text a form file keeps.
// A parse failure is reported with the parser's message and yields an empty bag, so the test goes
// on and fails on the values instead of crashing.
PropertyBag RoundTrip(const PropertyBag& bag) {
    QString error;
    auto back = PropertyBag::fromText(bag.toText(), &error);
    EXPECT_TRUE(back.has_value()) << error.toStdString();
    return back.value_or(PropertyBag{});
}

// A control on a form, as a host makes it.
struct OnForm {
    // Declared before made, so made is destroyed first and deletes the control while its parent
    // still exists. In the other order the form would delete its child and the pointer would
    // delete it again.
    QWidget form;
    std::unique_ptr<QWidget> made;
    Vistel* Create(const QString& name, const PropertyBag* bag) {
        // A null bag stands for a new instance and an empty one for a control loaded with no
        // stored settings. qobject_cast gives null if the registry returned nothing or another
        // type, which each test asserts against.
        made.reset(ControlHost::ControlRegistry::instance().create(QStringLiteral("prjVistel.Vistel"), &form, name, bag));
        return qobject_cast<Vistel*>(made.get());
    }
};

TEST(VistelPersistence, NewInstanceIsNamedAfterItsPlaceAndShowsTheArrow) {
    OnForm host;
    Vistel* control = host.Create(QStringLiteral("Vistel1"), nullptr);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->Caption(), "Vistel1");
    EXPECT_EQ(control->MouseIcon(), Vistel::ARROW);
    EXPECT_EQ(LabelOf(*control)->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(control->Execute(), "http://");
    EXPECT_EQ(control->ExecuteType(), Vistel::URL);
    EXPECT_EQ(control->Appearance(), Vistel::ThreeD);
    EXPECT_EQ(control->BackColor(), ControlHost::SysButtonFace);
    EXPECT_EQ(control->MouseOverForeColor(), ControlHost::OleRgb(0, 0, 255));

    // Only what differs from the reading defaults is saved: the caption and
    // the arrow (reading assumes the hand).
    PropertyBag saved;
    control->WriteProperties(saved);
    // Names come out in the order WriteProperties writes them; the arrow is stored as 0.
    EXPECT_EQ(saved.names(), (QStringList{"Caption", "MouseIcon"}));
    EXPECT_EQ(saved.ReadProperty("MouseIcon").toInt(), 0);
}

TEST(VistelPersistence, LoadedWithoutSettingsTakesTheReadingDefaults) {
    OnForm host;
    PropertyBag empty;
    // An empty bag rather than null makes the control load, so it takes the reading defaults
    // (caption lblLink, the hand pointer) instead of the new-instance ones checked in the previous
    // test.
    Vistel* control = host.Create(QStringLiteral("Vistel2"), &empty);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->Caption(), "lblLink");
    EXPECT_EQ(control->MouseIcon(), Vistel::IE_HAND);
    EXPECT_EQ(LabelOf(*control)->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(control->ForeColor(), 0u);
    EXPECT_TRUE(control->Enabled());
    EXPECT_EQ(control->Font(), host.form.font());  // the form's font

    PropertyBag saved;
    control->WriteProperties(saved);
    // With every value at its reading default nothing is written; on failure the text form is
    // printed to show what was.
    EXPECT_TRUE(saved.isEmpty()) << saved.toText().toStdString();
}

TEST(VistelPersistence, EverySettingSurvivesSavingAndLoading) {
    Vistel original;
    original.setBackColor(ControlHost::OleRgb(1, 2, 3));
    original.setForeColor(ControlHost::OleRgb(0, 0, 255));
    original.setEnabled(false);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    original.setFont(font);
    original.setBorderStyle(Vistel::FixedSingle);
    original.setAppearance(Vistel::Flat);
    original.setCaption(QStringLiteral("Написать автору"));
    original.setMouseOverBackColor(ControlHost::SysHighlight);
    original.setMouseOverForeColor(ControlHost::OleRgb(255, 0, 0));
    original.setMouseOverUnderlined(true);
    original.setExecuteType(Vistel::ExecuteTypes(9));  // outside the named values
    original.setExecute(QStringLiteral("mailto:author@example.ru"));
    // 7 is also outside the named pointers; both odd values are saved and read back as bare
    // numbers.
    original.setMouseIcon(Vistel::MouseIcons(7));
    original.setAutoSize(true);                    // lays out with Alignment 0 ...
    original.setAlignment(Vistel::Alignments(5));  // ... so the odd value comes after it

    PropertyBag saved;
    original.WriteProperties(saved);
    // The list fixes the write order, which the exact text comparison at the end relies on.
    EXPECT_EQ(saved.names(), (QStringList{"BackColor", "ForeColor", "Enabled", "Font", "BorderStyle", "Alignment",
                                          "Appearance", "AutoSize", "Caption", "MouseOverBackColor",
                                          "MouseOverForeColor", "MouseOverUnderlined", "Execute", "MouseIcon",
                                          "ExecuteType"}));

    Vistel loaded;
    loaded.ReadProperties(RoundTrip(saved));
    EXPECT_EQ(loaded.BackColor(), ControlHost::OleRgb(1, 2, 3));
    EXPECT_EQ(loaded.ForeColor(), ControlHost::OleRgb(0, 0, 255));
    EXPECT_FALSE(loaded.Enabled());
    EXPECT_EQ(loaded.Font().family(), "MS Sans Serif");
    EXPECT_DOUBLE_EQ(loaded.Font().pointSizeF(), 8.25);
    EXPECT_TRUE(loaded.Font().bold());
    EXPECT_EQ(loaded.BorderStyle(), Vistel::FixedSingle);
    EXPECT_EQ(loaded.Appearance(), Vistel::Flat);
    EXPECT_TRUE(loaded.AutoSize());
    EXPECT_EQ(loaded.Caption(), "Написать автору");
    EXPECT_EQ(loaded.MouseOverBackColor(), ControlHost::SysHighlight);
    EXPECT_EQ(loaded.MouseOverForeColor(), ControlHost::OleRgb(255, 0, 0));
    EXPECT_TRUE(loaded.MouseOverUnderlined());
    EXPECT_EQ(loaded.ExecuteType(), 9);
    EXPECT_EQ(loaded.Execute(), "mailto:author@example.ru");
    EXPECT_EQ(loaded.MouseIcon(), 7);
    // Loading an auto-sized control lays it out, which resets the alignment.
    EXPECT_EQ(loaded.Alignment(), Vistel::LeftJustify);

    PropertyBag again;
    loaded.WriteProperties(again);
    // The first bag held Alignment 5; rewriting it as 0 matches what the reloaded, re-laid-out
    // control writes, so the two texts must then be identical.
    saved.WriteProperty("Alignment", qint32(0), qint32(0));
    EXPECT_EQ(again.toText(), saved.toText());
}

TEST(VistelPersistence, StoredTargetIsTakenAsItIsForFixedTextTypes) {
    // Reading stores the target directly; the fixed texts apply to later sets.
    PropertyBag bag;
    // CLICK_EVENT has a fixed target text, yet reading keeps the stored one; only the later set
    // falls back to the fixed text.
    bag.WriteProperty("ExecuteType", qint32(Vistel::CLICK_EVENT));
    bag.WriteProperty("Execute", QStringLiteral("whatever"));
    Vistel control;
    control.ReadProperties(bag);
    EXPECT_EQ(control.Execute(), "whatever");
    control.setExecute(QStringLiteral("other"));
    EXPECT_EQ(control.Execute(), "Define in Form");
}

TEST(VistelPersistence, NamesMatchWithoutRegardToCaseAndColoursMayBeSigned) {
    PropertyBag bag;
    bag.WriteProperty("caption", QStringLiteral("x"));
    bag.WriteProperty("BACKCOLOR", qint32(-2147483635));  // &H8000000D as a signed number
    Vistel control;
    control.ReadProperties(bag);
    EXPECT_EQ(control.Caption(), "x");
    // The negative number has the same 32 bits as the system colour, so reading takes it as that
    // unsigned value.
    EXPECT_EQ(control.BackColor(), ControlHost::SysHighlight);
}

TEST(VistelPersistence, BadStoredValuesRaiseNumberedErrorsAfterTheEarlierOnes) {
    struct Case {
        const char* name;
        QVariant value;
        int error;
    };
    const Case cases[] = {
        {"ForeColor", QStringLiteral("blue"), VbError::TypeMismatch},
        {"ForeColor", qint64(1) << 40, VbError::Overflow},
        {"Enabled", QStringLiteral("maybe"), VbError::TypeMismatch},
        {"Font", QStringLiteral("Arial"), VbError::TypeMismatch},
        {"Alignment", QStringLiteral("центр"), VbError::TypeMismatch},
        {"Caption", QVariant::fromValue(QFont()), VbError::TypeMismatch},
        // "ExecuteType" is read before "MouseIcon": the type is in place when
        // the pointer setting fails.
        {"MouseIcon", QStringLiteral("hand"), VbError::TypeMismatch},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PropertyBag bag;
        // BackColor is written first and ExecuteType last, with the bad value between them, so the
        // checks below show how far reading got before the error.
        bag.WriteProperty("BackColor", quint32(0x00FF00));
        bag.WriteProperty(QString::fromLatin1(c.name), c.value);
        bag.WriteProperty("ExecuteType", qint32(Vistel::CLICK_EVENT));
        Vistel control;
        EXPECT_TRUE(ExpectVbError(c.error, [&] { control.ReadProperties(bag); }));
        EXPECT_EQ(control.BackColor(), 0x00FF00u);  // read before the failing one
        // Only the MouseIcon case finds ExecuteType already applied; in all the others reading
        // stopped before it and the default URL remains.
        if (QString::fromLatin1(c.name) == "MouseIcon") EXPECT_EQ(control.ExecuteType(), Vistel::CLICK_EVENT);
        else EXPECT_EQ(control.ExecuteType(), Vistel::URL);
    }
}

TEST(VistelPersistence, RegistryDropsAHalfLoadedControl) {
    OnForm host;
    PropertyBag bad;
    bad.WriteProperty("Enabled", QStringLiteral("maybe"));
    // The registry reads the bag, and the VbError from the bad Enabled value reaches the caller.
    EXPECT_THROW(host.Create(QStringLiteral("Vistel1"), &bad), VbError);
    // No Vistel child is left on the form, so the half-loaded control was deleted rather than left
    // attached.
    EXPECT_TRUE(host.form.findChildren<Vistel*>().isEmpty());
    EXPECT_TRUE(Vistel::RegisterClass());
    // A failed creation leaves the class registered, and the lookup by name ignores case.
    EXPECT_TRUE(ControlHost::ControlRegistry::instance().contains(QStringLiteral("PRJVISTEL.VISTEL")));
}

}  // namespace
