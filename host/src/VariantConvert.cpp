/*
 * Converts variant values to numbers the way the form's language does. Booleans count as 0 or -1,
 * texts go through NumberFromText and an empty value is 0. The integer conversions round to the
 * nearest even on halves and throw Overflow outside the target type's range.
 */
#include <ControlHost/VariantConvert.h>

#include <PavoraCore/NumberText.h>

#include <cmath>
#include <limits>

namespace ControlHost {

namespace {

[[noreturn]] void ThrowOverflow() { throw VbError(VbError::Overflow, "Переполнение"); }
[[noreturn]] void ThrowTypeMismatch() { throw VbError(VbError::TypeMismatch, "Несоответствие типа"); }

template <typename Int>
Int RoundToInt(double value) {
    // A NaN would also fail the range test below. Checking it first makes the overflow explicit.
    if (std::isnan(value)) ThrowOverflow();
    const double rounded = std::nearbyint(value);  // default mode: halves to even
    if (!(rounded >= double(std::numeric_limits<Int>::min()) && rounded <= double(std::numeric_limits<Int>::max())))
        ThrowOverflow();
    return static_cast<Int>(rounded);
}

}  // namespace

double ToDouble(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? -1.0 : 0.0;  // True is -1
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        // Large 64-bit integers may lose precision as doubles.
        return value.toDouble();
    case QMetaType::QString:
        return NumberFromText(value.toString().toStdString());
    case QMetaType::UnknownType:
        return 0.0;  // an empty Variant counts 0
    default:
        // A colour, a font, a byte array and any other kind are rejected.
        ThrowTypeMismatch();
    }
}

qint32 ToInt32(const QVariant& value) { return RoundToInt<qint32>(ToDouble(value)); }

qint16 ToInt16(const QVariant& value) { return RoundToInt<qint16>(ToDouble(value)); }

}  // namespace ControlHost
