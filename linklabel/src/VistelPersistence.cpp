// The control's life on a form: a new instance, loading its stored settings
// and saving them.
#include <Vistel/Vistel.h>

#include <ControlHost/OleColor.h>
#include <ControlHost/VariantConvert.h>
#include <PavoraCore/VbError.h>

#include <QApplication>
#include <QLabel>
#include <cmath>

using ControlHost::PropertyBag;

namespace {

constexpr quint32 ButtonFace = ControlHost::SysButtonFace;
constexpr quint32 Blue = ControlHost::OleRgb(0, 0, 255);
const QString DefaultCaption = QStringLiteral("lblLink");
const QString DefaultExecute = QStringLiteral("http://");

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
    QString name = ExtenderName();
    if (name.isEmpty()) name = objectName();
    if (!name.isEmpty()) lblLink_->setText(name);
    borderStyle_ = BorderNone;
    appearance_ = ThreeD;
    foreColor_ = 0;
    backColor_ = ButtonFace;
    mouseOverBackColor_ = ButtonFace;
    mouseOverForeColor_ = Blue;
    mouseOverUnderlined_ = false;
    executeType_ = URL;
    enabled_ = true;
    execute_ = DefaultExecute;
    autoSize_ = false;
    alignment_ = LeftJustify;
    mouseIcon_ = ARROW;
    ApplyAll();
    RedoLayout();
}

void Vistel::ReadProperties(const PropertyBag& bag) {
    backColor_ = ColorValue(bag, "BackColor", ButtonFace);
    foreColor_ = ColorValue(bag, "ForeColor", 0);
    enabled_ = BooleanValue(bag, "Enabled", true);
    const QVariant font = bag.ReadProperty(QStringLiteral("Font"));
    if (!font.isValid())
        lblLink_->setFont(QFont());  // no stored font: the label follows the form's
    else if (font.typeId() == QMetaType::QFont)
        lblLink_->setFont(font.value<QFont>());
    else
        ThrowTypeMismatch();
    borderStyle_ = BorderStyles(WholeValue(bag, "BorderStyle", BorderNone));
    alignment_ = Alignments(WholeValue(bag, "Alignment", LeftJustify));
    appearance_ = Appearances(WholeValue(bag, "Appearance", ThreeD));
    autoSize_ = BooleanValue(bag, "AutoSize", false);
    lblLink_->setText(TextValue(bag, "Caption", DefaultCaption));
    mouseOverBackColor_ = ColorValue(bag, "MouseOverBackColor", ButtonFace);
    mouseOverForeColor_ = ColorValue(bag, "MouseOverForeColor", Blue);
    mouseOverUnderlined_ = BooleanValue(bag, "MouseOverUnderlined", false);
    execute_ = TextValue(bag, "Execute", DefaultExecute);
    // The type before the pointer, unlike the saving order.
    executeType_ = ExecuteTypes(WholeValue(bag, "ExecuteType", URL));
    mouseIcon_ = MouseIcons(WholeValue(bag, "MouseIcon", IE_HAND));
    ApplyAll();
    RedoLayout();
}

void Vistel::WriteProperties(PropertyBag& bag) const {
    bag.WriteProperty(QStringLiteral("BackColor"), QVariant(backColor_), QVariant(ButtonFace));
    bag.WriteProperty(QStringLiteral("ForeColor"), QVariant(foreColor_), QVariant(quint32(0)));
    bag.WriteProperty(QStringLiteral("Enabled"), QVariant(enabled_), QVariant(true));
    bag.WriteProperty(QStringLiteral("Font"), QVariant(Font()), QVariant(AmbientFont(this)));
    bag.WriteProperty(QStringLiteral("BorderStyle"), QVariant(qint32(borderStyle_)), QVariant(qint32(BorderNone)));
    bag.WriteProperty(QStringLiteral("Alignment"), QVariant(qint32(alignment_)), QVariant(qint32(LeftJustify)));
    bag.WriteProperty(QStringLiteral("Appearance"), QVariant(qint32(appearance_)), QVariant(qint32(ThreeD)));
    bag.WriteProperty(QStringLiteral("AutoSize"), QVariant(autoSize_), QVariant(false));
    bag.WriteProperty(QStringLiteral("Caption"), QVariant(Caption()), QVariant(DefaultCaption));
    bag.WriteProperty(QStringLiteral("MouseOverBackColor"), QVariant(mouseOverBackColor_), QVariant(ButtonFace));
    bag.WriteProperty(QStringLiteral("MouseOverForeColor"), QVariant(mouseOverForeColor_), QVariant(Blue));
    bag.WriteProperty(QStringLiteral("MouseOverUnderlined"), QVariant(mouseOverUnderlined_), QVariant(false));
    bag.WriteProperty(QStringLiteral("Execute"), QVariant(execute_), QVariant(DefaultExecute));
    bag.WriteProperty(QStringLiteral("MouseIcon"), QVariant(qint32(mouseIcon_)), QVariant(qint32(IE_HAND)));
    bag.WriteProperty(QStringLiteral("ExecuteType"), QVariant(qint32(executeType_)), QVariant(qint32(URL)));
}
