/*
 * Converts Qt keyboard and mouse input into the small integer codes that control events carry: a
 * key becomes a 16-bit key code, and the modifier and button flags become bit masks. The three
 * functions keep no state.
 */
#include <ControlHost/EventArguments.h>

namespace ControlHost {

qint16 KeyCodeFromQt(int key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return qint16(key);  // same codes
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return qint16(key);
    // The function keys form one run starting at 112. F1 gives 112, F5 gives 112 + 4 = 116, and
    // F24 gives 135.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return qint16(112 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Help: return 47;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return 109;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    // Any key not listed gives 0, including punctuation other than plus and minus.
    default: return 0;
    }
}

qint16 ShiftFromQt(Qt::KeyboardModifiers modifiers) {
    qint16 shift = 0;
    // Shift is 1, Control 2 and Alt 4, and they add up, so Ctrl+Alt gives 6. Meta and other
    // modifiers are dropped.
    if (modifiers & Qt::ShiftModifier) shift |= 1;
    if (modifiers & Qt::ControlModifier) shift |= 2;
    if (modifiers & Qt::AltModifier) shift |= 4;
    return shift;
}

qint16 ButtonsFromQt(Qt::MouseButtons buttons) {
    qint16 button = 0;
    // Left is 1, right 2 and middle 4, so left and right held together give 3. Other buttons are
    // ignored.
    if (buttons & Qt::LeftButton) button |= 1;
    if (buttons & Qt::RightButton) button |= 2;
    if (buttons & Qt::MiddleButton) button |= 4;
    return button;
}

}  // namespace ControlHost
