#pragma once
// The arguments of the controls' key and mouse events in their classic form:
// virtual-key codes, the Shift/Ctrl/Alt mask and the button numbers.
#include <ControlHost/Export.h>
#include <QtGlobal>
#include <qnamespace.h>

namespace ControlHost {

// Classic key codes the controls act on.
enum KeyCodes : qint16 {
    vbKeyReturn = 13,
    vbKeyPageUp = 33,
    vbKeyPageDown = 34,
    vbKeyEnd = 35,
    vbKeyHome = 36,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
};

// The classic key code of a Qt key (A..Z 65..90, 0..9 48..57, F1..F24
// 112..135, Enter 13, Escape 27, arrows 37..40, ...); 0 for keys without one.
CONTROLHOST_EXPORT qint16 KeyCodeFromQt(int key);
// 1 Shift, 2 Ctrl, 4 Alt, summed.
CONTROLHOST_EXPORT qint16 ShiftFromQt(Qt::KeyboardModifiers modifiers);
// 1 left, 2 right, 4 middle, summed over the buttons given.
CONTROLHOST_EXPORT qint16 ButtonsFromQt(Qt::MouseButtons buttons);

}  // namespace ControlHost
