#pragma once
/// @file
/// Conversion of Variant arguments to numbers with the rules of the classic
/// controls: a number rounds to the nearest whole number with exact
/// halves going to the even neighbour; a value outside the target range is an
/// overflow (VbError 6); anything that is not a number is a type mismatch
/// (VbError 13). Texts are read with the decimal comma.
#include <ControlHost/Export.h>
#include <PavoraCore/VbError.h>
#include <QVariant>

namespace ControlHost {

///@{
/// A Variant argument as a whole number of 32 (ToInt32) or 16 (ToInt16) bits:
/// ToDouble's value rounded to the nearest whole number, exact halves to even
/// (2.5 is 2, 3.5 is 4, "7,5" is 8). Throws what ToDouble throws, and
/// VbError 6 for a result outside the type's range or for NaN.
CONTROLHOST_EXPORT qint32 ToInt32(const QVariant& value);
CONTROLHOST_EXPORT qint16 ToInt16(const QVariant& value);
///@}
/// A Variant argument as a number: a number as it is; True -1 and False 0;
/// Empty 0; a text read with NumberFromText of <PavoraCore/NumberText.h>
/// (decimal comma; VbError 13 when it is not a number, 6 beyond the double
/// range). Any other kind throws VbError 13.
CONTROLHOST_EXPORT double ToDouble(const QVariant& value);

}  // namespace ControlHost
