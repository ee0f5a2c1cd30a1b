#pragma once
/// @file
/// The colour settings as Qt properties, for Qt Designer and .ui forms.
///
/// The controls keep their colours as stored 32-bit values
/// (<ControlHost/OleColor.h>), system colours included, and their members
/// read and write those numbers. Their Qt properties hand Designer a QColor
/// instead, so that the property editor offers its colour picker and a form
/// stores a `<color>`. A property takes back either kind: a QColor from
/// Designer or a newer form, a number from a form saved with the stored value
/// (`<UInt>2147483663</UInt>`, the button face) or from a program. The
/// property's reset returns the control's newly placed colour, so that a
/// system colour default is never replaced by the colour it shows today.
#include <ControlHost/Export.h>

#include <QVariant>

namespace ControlHost {

/// The value a colour property reads: the stored colour `stored` as the
/// colour on screen (ColorFromOle with the application's palette), a QColor
/// of eight bits a channel, opaque.
CONTROLHOST_EXPORT QVariant ColorPropertyValue(quint32 stored);

/// The stored colour for a value written to a colour property. A QColor is
/// its red, green and blue as a plain colour (OleFromColor); a whole number is
/// the stored value itself, system colours included, where a negative 32-bit
/// number is the same value read as signed (-2147483643 is &H80000005).
/// Throws VbError 6 for a number outside -2147483648 to 4294967295 and
/// VbError 13 for any other kind of value (a text, an invalid QColor).
CONTROLHOST_EXPORT quint32 StoredColorFromProperty(const QVariant& value);

}  // namespace ControlHost
