#pragma once
// Reading the values a form stores for its controls' properties (the
// property bag's entries) as the types the properties take. Both controls'
// persistence reads through these, so that a stored value means the same to
// either. A value of the wrong kind is a type mismatch (VbError 13), a number
// out of range an overflow (VbError 6).
#include <ControlHost/Export.h>

#include <QFont>
#include <QPixmap>
#include <QString>
#include <QVariant>

namespace ControlHost {

// True or False: a Boolean, the texts "True"/"False" (any case, spaces
// around), or a number (0 is False); Empty is False.
CONTROLHOST_EXPORT bool StoredBool(const QVariant& value);
// A colour: any whole number from the signed or the unsigned 32-bit range
// (a system colour &H8000xxxx may come as a negative Long).
CONTROLHOST_EXPORT quint32 StoredColor(const QVariant& value);
// A text: a text, or a Boolean or number written as text ("True", "False",
// numbers with the decimal comma); Empty is the empty text.
CONTROLHOST_EXPORT QString StoredText(const QVariant& value);
// A font; nothing else is one.
CONTROLHOST_EXPORT QFont StoredFont(const QVariant& value);
// A picture or image; Empty is no picture.
CONTROLHOST_EXPORT QPixmap StoredPicture(const QVariant& value);

}  // namespace ControlHost
