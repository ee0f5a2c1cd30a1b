// The control's life on a form: a new instance, loading its stored settings
// and saving them.
#include "VistelPrivate.h"

#include <ControlHost/OleColor.h>
#include <ControlHost/StoredValues.h>
#include <ControlHost/VariantConvert.h>
#include <PavoraCore/VbError.h>

#include <QApplication>
#include <QLabel>

using ControlHost::PropertyBag;

namespace {

// Each reader asks the bag for the named value and passes the default as the fallback, so a
// setting the form never stored comes back as that default before the host conversion turns it
// into a colour, integer, boolean or text.
quint32 ColorValue(const PropertyBag& bag, const char* name, quint32 defaultValue) {
    return ControlHost::StoredColor(bag.ReadProperty(QString::fromLatin1(name), QVariant(defaultValue)));
}

qint32 WholeValue(const PropertyBag& bag, const char* name, qint32 defaultValue) {
    return ControlHost::ToInt32(bag.ReadProperty(QString::fromLatin1(name), QVariant(defaultValue)));
}

bool BooleanValue(const PropertyBag& bag, const char* name, bool defaultValue) {
    return ControlHost::StoredBool(bag.ReadProperty(QString::fromLatin1(name), QVariant(defaultValue)));
}

QString TextValue(const PropertyBag& bag, const char* name, const QString& defaultValue) {
    return ControlHost::StoredText(bag.ReadProperty(QString::fromLatin1(name), QVariant(defaultValue)));
}

// The font of the form that holds the control.
QFont AmbientFont(const QWidget* control) {
    // A control with no parent widget falls back to the application's font.
    return control->parentWidget() ? control->parentWidget()->font() : QApplication::font();
}

}  // namespace

// Sets up a freshly placed control. The caption becomes the extender name, or the object name if
// that is empty, and stays as it is when both are empty. The pointer starts as NewMouseIcon, the
// arrow, not the hand a loaded form gets.
void Vistel::InitProperties() {
    namespace Default = VistelDefaults;
    QString name = ExtenderName();
    if (name.isEmpty()) name = objectName();
    if (!name.isEmpty()) d->lblLink->setText(name);
    d->borderStyle = Default::BorderStyle;
    d->appearance = Default::Appearance;
    d->foreColor = Default::ForeColor;
    d->backColor = Default::BackColor;
    d->mouseOverBackColor = Default::MouseOverBackColor;
    d->mouseOverForeColor = Default::MouseOverForeColor;
    d->mouseOverUnderlined = Default::MouseOverUnderlined;
    d->executeType = Default::ExecuteType;
    // Enabled is not one of this class's fields; it goes through ownSettings, which keeps it and
    // the font together.
    d->ownSettings.RestoreEnabled(Default::Enabled);
    d->execute = Default::Execute();
    d->autoSize = Default::AutoSize;
    d->alignment = Default::Alignment;
    d->mouseIcon = Default::NewMouseIcon;
    // ApplyAll pushes the stored fields into the label and control without raising change
    // notifications, and RedoLayout runs after it, so it sees the final caption and font.
    d->ApplyAll();
    d->RedoLayout();
}

// Any property missing from the bag takes its VistelDefaults value. For example, a bag holding
// only Caption and MouseOverBackColor gives black text, blue on hover and the hand pointer.
void Vistel::ReadProperties(const PropertyBag& bag) {
    namespace Default = VistelDefaults;
    d->backColor = ColorValue(bag, "BackColor", Default::BackColor);
    d->foreColor = ColorValue(bag, "ForeColor", Default::ForeColor);
    d->ownSettings.RestoreEnabled(BooleanValue(bag, "Enabled", Default::Enabled));
    const QVariant font = bag.ReadProperty(QStringLiteral("Font"));
    // No stored font: the control follows the form's.
    const QFont stored = font.isValid() ? ControlHost::StoredFont(font) : QFont();
    d->ownSettings.RestoreFont(stored);
    d->borderStyle = BorderStyles(WholeValue(bag, "BorderStyle", Default::BorderStyle));
    d->alignment = Alignments(WholeValue(bag, "Alignment", Default::Alignment));
    d->appearance = Appearances(WholeValue(bag, "Appearance", Default::Appearance));
    d->autoSize = BooleanValue(bag, "AutoSize", Default::AutoSize);
    d->lblLink->setText(TextValue(bag, "Caption", Default::Caption()));
    d->mouseOverBackColor = ColorValue(bag, "MouseOverBackColor", Default::MouseOverBackColor);
    d->mouseOverForeColor = ColorValue(bag, "MouseOverForeColor", Default::MouseOverForeColor);
    d->mouseOverUnderlined = BooleanValue(bag, "MouseOverUnderlined", Default::MouseOverUnderlined);
    d->execute = TextValue(bag, "Execute", Default::Execute());
    // The type before the pointer, unlike the saving order.
    d->executeType = ExecuteTypes(WholeValue(bag, "ExecuteType", Default::ExecuteType));
    // StoredMouseIcon is the fallback here, so a form that saved no pointer loads with the hand.
    d->mouseIcon = MouseIcons(WholeValue(bag, "MouseIcon", Default::StoredMouseIcon));
    d->ApplyAll();
    d->RedoLayout();
}

// Each value is handed to the bag together with its default, and the defaults are the values a
// saved form leaves out. Font is compared with the holding form's font, so a font equal to the
// form's is not stored, and reading it back gives the form's font again.
void Vistel::WriteProperties(PropertyBag& bag) const {
    namespace Default = VistelDefaults;
    const auto write = [&bag](const char* name, const QVariant& value, const QVariant& defaultValue) {
        bag.WriteProperty(QString::fromLatin1(name), value, defaultValue);
    };
    // Enumerations are wrapped as qint32, so the value and its default are compared as plain
    // integers.
    const auto whole = [](qint32 value) { return QVariant(value); };
    write("BackColor", d->backColor, Default::BackColor);
    write("ForeColor", d->foreColor, Default::ForeColor);
    // Enabled, Font and Caption live in the control and label rather than in d, so they are read
    // through the public accessors.
    write("Enabled", Enabled(), Default::Enabled);
    write("Font", Font(), AmbientFont(this));
    write("BorderStyle", whole(d->borderStyle), whole(Default::BorderStyle));
    write("Alignment", whole(d->alignment), whole(Default::Alignment));
    write("Appearance", whole(d->appearance), whole(Default::Appearance));
    write("AutoSize", d->autoSize, Default::AutoSize);
    write("Caption", Caption(), Default::Caption());
    write("MouseOverBackColor", d->mouseOverBackColor, Default::MouseOverBackColor);
    write("MouseOverForeColor", d->mouseOverForeColor, Default::MouseOverForeColor);
    write("MouseOverUnderlined", d->mouseOverUnderlined, Default::MouseOverUnderlined);
    write("Execute", d->execute, Default::Execute());
    // Uses the same StoredMouseIcon default as reading. An arrow pointer is therefore written out,
    // while the hand is left out and comes back as the fallback.
    write("MouseIcon", whole(d->mouseIcon), whole(Default::StoredMouseIcon));
    write("ExecuteType", whole(d->executeType), whole(Default::ExecuteType));
}
