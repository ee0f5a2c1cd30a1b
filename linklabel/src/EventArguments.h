#pragma once
// The arguments of the control's key and mouse events in their classic form:
// key codes, the Shift/Ctrl/Alt sum and the button numbers.
#include <QtGlobal>
#include <qnamespace.h>

namespace VistelEvents {

// The classic key code of a Qt key (A..Z 65..90, 0..9 48..57, F1..F24
// 112..135, Enter 13, Escape 27, arrows 37..40, ...); 0 for keys without one.
qint16 KeyCodeFromQt(int key);
// 1 Shift, 2 Ctrl, 4 Alt, summed.
qint16 ShiftFromModifiers(Qt::KeyboardModifiers modifiers);
// 1 left, 2 right, 4 middle, summed over the buttons given.
qint16 ButtonFromQt(Qt::MouseButtons buttons);

}  // namespace VistelEvents
