#pragma once
// Conversion of Variant arguments to whole numbers with the rules of the
// original controls: a number rounds to the nearest whole number with exact
// halves going to the even neighbour; a value outside the target range is an
// overflow (VbError 6); anything that is not a number is a type mismatch
// (VbError 13). Texts are read with the decimal comma.
#include <ControlHost/Export.h>
#include <PavoraCore/VbError.h>
#include <QVariant>

namespace ControlHost {

CONTROLHOST_EXPORT qint32 ToInt32(const QVariant& value);
CONTROLHOST_EXPORT qint16 ToInt16(const QVariant& value);
CONTROLHOST_EXPORT double ToDouble(const QVariant& value);

}  // namespace ControlHost
