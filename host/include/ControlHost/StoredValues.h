#pragma once
/// @file
/// Reading the values a form stores for its controls' properties (the
/// property bag's entries) as the types the properties take. Both controls'
/// persistence reads through these, so that a stored value means the same to
/// either. A value of the wrong kind is a type mismatch (VbError 13), a number
/// out of range an overflow (VbError 6).
#include <ControlHost/Export.h>

#include <QFont>
#include <QPixmap>
#include <QString>
#include <QVariant>

namespace ControlHost {

/// True or False: a Boolean; the texts "True"/"False" (any case, spaces
/// around); a number, or a text that reads as one with the decimal comma
/// (0 is False, anything else True); Empty is False. Another text or kind
/// throws VbError 13; a numeric text beyond the double range VbError 6.
CONTROLHOST_EXPORT bool StoredBool(const QVariant& value);
/// A 32-bit stored colour: an unsigned 32-bit value as it is; any other
/// number (or numeric text, or a Boolean, True being -1) rounded to a whole
/// number, exact halves to even, and taken from the signed or the unsigned
/// 32-bit range (a system colour &H8000xxxx may come as a negative Long:
/// -2147483633 is &H8000000F). Outside -2147483648..4294967295 throws
/// VbError 6; a value that is no number throws VbError 13; Empty is 0.
CONTROLHOST_EXPORT quint32 StoredColor(const QVariant& value);
/// A text: a text as it is; Empty the empty text; a Boolean "True" or
/// "False"; a whole number of any size in decimal digits; a floating value as
/// TextFromNumber of <PavoraCore/NumberText.h> writes it (decimal comma, 15
/// significant digits; VbError 6 for an infinity or NaN). Any other kind
/// throws VbError 13.
CONTROLHOST_EXPORT QString StoredText(const QVariant& value);
/// A font; nothing else is one (Empty included): VbError 13.
CONTROLHOST_EXPORT QFont StoredFont(const QVariant& value);
/// A picture (QPixmap) or image (QImage) as a pixmap; Empty is no picture (a
/// null pixmap). Anything else throws VbError 13. Needs the application
/// object, as every pixmap does.
CONTROLHOST_EXPORT QPixmap StoredPicture(const QVariant& value);

}  // namespace ControlHost
