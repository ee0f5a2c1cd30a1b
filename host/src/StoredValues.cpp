#include <ControlHost/StoredValues.h>

#include <ControlHost/VariantConvert.h>
#include <PavoraCore/NumberText.h>
#include <PavoraCore/VbError.h>

#include <QImage>

#include <cmath>

namespace ControlHost {

namespace {

[[noreturn]] void ThrowTypeMismatch() { throw VbError(VbError::TypeMismatch, "Несоответствие типа"); }

}  // namespace

bool StoredBool(const QVariant& value) {
    if (value.typeId() == QMetaType::Bool) return value.toBool();
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
        if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    }
    // "0" gives False and "-1" gives True. Any nonzero number gives True.
    return ToDouble(value) != 0.0;  // numbers and numeric texts; Empty is False; others 13
}

quint32 StoredColor(const QVariant& value) {
    if (value.typeId() == QMetaType::UInt) return value.toUInt();
    // Rounds to the nearest whole number, then keeps the 32-bit pattern. -1 becomes 0xFFFFFFFF and
    // a Bool True, which is -1, does too. A NaN fails the range test and overflows.
    const double rounded = std::nearbyint(ToDouble(value));
    if (!(rounded >= -2147483648.0 && rounded <= 4294967295.0)) throw VbError(VbError::Overflow, "Переполнение");
    return quint32(qint64(rounded));
}

QString StoredText(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QString: return value.toString();
    case QMetaType::UnknownType: return QString();
    // The words StoredBool reads back, not Qt's lower-case ones.
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    // ULong and ULongLong are kept apart below so that values above the signed range do not turn
    // negative.
    case QMetaType::LongLong: return QString::number(value.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong: return QString::number(value.toULongLong());
    // With the decimal comma, as every number text of the system is written.
    case QMetaType::Float:
    case QMetaType::Double: return QString::fromStdString(TextFromNumber(value.toDouble()));
    // Fonts, colours, pictures and other kinds have no text form here and throw type mismatch.
    default: ThrowTypeMismatch();
    }
}

QFont StoredFont(const QVariant& value) {
    // Only a font is accepted. Even an empty value throws.
    if (value.typeId() != QMetaType::QFont) ThrowTypeMismatch();
    return value.value<QFont>();
}

QPixmap StoredPicture(const QVariant& value) {
    switch (value.typeId()) {
    // An empty value gives a null pixmap, not an error.
    case QMetaType::UnknownType: return QPixmap();
    case QMetaType::QPixmap: return value.value<QPixmap>();
    case QMetaType::QImage: return QPixmap::fromImage(value.value<QImage>());
    default: ThrowTypeMismatch();
    }
}

}  // namespace ControlHost
