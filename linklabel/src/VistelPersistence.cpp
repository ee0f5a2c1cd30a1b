// The control's life on a form: a new instance, loading its stored settings
// and saving them.
#include "VistelPrivate.h"

#include <ControlHost/OleColor.h>
#include <ControlHost/VariantConvert.h>
#include <PavoraCore/VbError.h>

#include <QApplication>
#include <QLabel>
#include <cmath>

using ControlHost::PropertyBag;

namespace {

[[noreturn]] void ThrowTypeMismatch() { throw VbError(VbError::TypeMismatch, "Несоответствие типа"); }

// A stored colour: any whole number from the signed or the unsigned 32-bit
// range (system colours may come as negative numbers).
quint32 ColorValue(const PropertyBag& bag, const char* name, quint32 defaultValue) {
    const QVariant value = bag.ReadProperty(QString::fromLatin1(name), QVariant(defaultValue));
    if (value.typeId() == QMetaType::UInt) return value.toUInt();
    const double number = std::nearbyint(ControlHost::ToDouble(value));
    if (!(number >= -2147483648.0 && number <= 4294967295.0))
        throw VbError(VbError::Overflow, "Переполнение");
    return quint32(qint64(number));
}

qint32 WholeValue(const PropertyBag& bag, const char* name, qint32 defaultValue) {
    return ControlHost::ToInt32(bag.ReadProperty(QString::fromLatin1(name), QVariant(defaultValue)));
}

bool BooleanValue(const PropertyBag& bag, const char* name, bool defaultValue) {
    const QVariant value = bag.ReadProperty(QString::fromLatin1(name), QVariant(defaultValue));
    if (value.typeId() == QMetaType::Bool) return value.toBool();
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
        if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    }
    return ControlHost::ToDouble(value) != 0.0;
}

QString TextValue(const PropertyBag& bag, const char* name, const QString& defaultValue) {
    const QVariant value = bag.ReadProperty(QString::fromLatin1(name), QVariant(defaultValue));
    switch (value.typeId()) {
    case QMetaType::QString: return value.toString();
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double: return value.toString();
    default: ThrowTypeMismatch();
    }
}

// The font of the form that holds the control.
QFont AmbientFont(const QWidget* control) {
    return control->parentWidget() ? control->parentWidget()->font() : QApplication::font();
}

}  // namespace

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
    d->enabled = Default::Enabled;
    d->execute = Default::Execute();
    d->autoSize = Default::AutoSize;
    d->alignment = Default::Alignment;
    d->mouseIcon = Default::NewMouseIcon;
    d->ApplyAll();
    d->RedoLayout();
}

void Vistel::ReadProperties(const PropertyBag& bag) {
    namespace Default = VistelDefaults;
    d->backColor = ColorValue(bag, "BackColor", Default::BackColor);
    d->foreColor = ColorValue(bag, "ForeColor", Default::ForeColor);
    d->enabled = BooleanValue(bag, "Enabled", Default::Enabled);
    const QVariant font = bag.ReadProperty(QStringLiteral("Font"));
    d->fontLetRunning = true;  // restored without a notification
    if (!font.isValid())
        QWidget::setFont(QFont());  // no stored font: the control follows the form's
    else if (font.typeId() == QMetaType::QFont)
        QWidget::setFont(font.value<QFont>());
    d->fontLetRunning = false;
    if (font.isValid() && font.typeId() != QMetaType::QFont) ThrowTypeMismatch();
    d->ApplyFont();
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
    d->mouseIcon = MouseIcons(WholeValue(bag, "MouseIcon", Default::StoredMouseIcon));
    d->ApplyAll();
    d->RedoLayout();
}

void Vistel::WriteProperties(PropertyBag& bag) const {
    namespace Default = VistelDefaults;
    const auto write = [&bag](const char* name, const QVariant& value, const QVariant& defaultValue) {
        bag.WriteProperty(QString::fromLatin1(name), value, defaultValue);
    };
    const auto whole = [](qint32 value) { return QVariant(value); };
    write("BackColor", d->backColor, Default::BackColor);
    write("ForeColor", d->foreColor, Default::ForeColor);
    write("Enabled", d->enabled, Default::Enabled);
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
    write("MouseIcon", whole(d->mouseIcon), whole(Default::StoredMouseIcon));
    write("ExecuteType", whole(d->executeType), whole(Default::ExecuteType));
}
