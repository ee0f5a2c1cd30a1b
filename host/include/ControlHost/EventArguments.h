#pragma once
/// @file
/// The arguments of the controls' key and mouse events in their classic form:
/// virtual-key codes, the Shift/Ctrl/Alt mask and the button numbers.
#include <ControlHost/Export.h>
#include <QtGlobal>
#include <qnamespace.h>

namespace ControlHost {

/// Classic key codes the controls act on, as KeyCodeFromQt gives them:
/// vbKeyReturn 13 (Return and Enter), vbKeyPageUp 33, vbKeyPageDown 34,
/// vbKeyEnd 35, vbKeyHome 36, and the arrows vbKeyLeft 37, vbKeyUp 38,
/// vbKeyRight 39, vbKeyDown 40.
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

/// The classic key code of a Qt key (a Qt::Key value): letters A..Z 65..90
/// (either case), digits 0..9 48..57, F1..F24 112..135, Backspace 8, Tab and
/// Backtab 9, Clear 12, Return and Enter 13, Shift 16, Ctrl 17, Alt 18,
/// Pause 19, Caps Lock 20, Escape 27, Space 32, Page Up 33, Page Down 34,
/// End 35, Home 36, the arrows 37..40 (left, up, right, down), Print 44,
/// Insert 45, Delete 46, Help 47, plus 107, minus 109, Num Lock 144, Scroll
/// Lock 145; 0 for any other key.
CONTROLHOST_EXPORT qint16 KeyCodeFromQt(int key);
/// The Shift argument of key and mouse events: 1 Shift, 2 Ctrl, 4 Alt,
/// summed over the modifiers held; other modifiers count nothing.
CONTROLHOST_EXPORT qint16 ShiftFromQt(Qt::KeyboardModifiers modifiers);
/// The Button argument of mouse events: 1 left, 2 right, 4 middle, summed
/// over the buttons given; other buttons count nothing.
CONTROLHOST_EXPORT qint16 ButtonsFromQt(Qt::MouseButtons buttons);

}  // namespace ControlHost
