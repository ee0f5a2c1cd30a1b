#include <ControlHost/ColorProperty.h>

#include <ControlHost/OleColor.h>
#include <PavoraCore/VbError.h>

#include <QColor>
#include <limits>

namespace ControlHost {

namespace {
[[noreturn]] void ThrowOverflow() { throw VbError(VbError::Overflow, "Переполнение"); }
[[noreturn]] void ThrowTypeMismatch() { throw VbError(VbError::TypeMismatch, "Несоответствие типа"); }
}  // namespace

// Eight bits a channel, as a stored colour and a form's <color> hold it: a
// palette's colour may be finer, and would then read back unlike itself.
QVariant ColorPropertyValue(quint32 stored) { return QVariant::fromValue(QColor(ColorFromOle(stored).rgb())); }

quint32 StoredColorFromProperty(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::QColor: {
        const QColor color = value.value<QColor>();
        if (!color.isValid()) ThrowTypeMismatch();
        return OleFromColor(color);
    }
    case QMetaType::UInt:
        return value.toUInt();
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short: {
        const qlonglong number = value.toLongLong();
        if (number < std::numeric_limits<qint32>::min() || number > qlonglong(std::numeric_limits<quint32>::max()))
            ThrowOverflow();
        return quint32(number);  // a negative one is the same 32 bits read as signed
    }
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UShort: {
        const qulonglong number = value.toULongLong();
        if (number > std::numeric_limits<quint32>::max()) ThrowOverflow();
        return quint32(number);
    }
    default:
        ThrowTypeMismatch();
    }
}

}  // namespace ControlHost
