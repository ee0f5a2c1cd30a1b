#pragma once
// Key codes and shift state as the key and mouse events report them: the
// classic virtual-key numbers (Left 37, Up 38, F1 112 ...) and the mask
// Shift 1, Ctrl 2, Alt 4.
#include <Qt>

short KeyCodeFromQt(int qtKey);
short ShiftFromQt(Qt::KeyboardModifiers modifiers);
short ButtonFromQt(Qt::MouseButton button);
short ButtonsFromQt(Qt::MouseButtons buttons);
