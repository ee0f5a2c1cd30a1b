#pragma once
// Enter and Return press the focused button of a window, as Space does. The
// forms come from a desktop where Enter presses the focused button; a Qt push
// button outside a dialog takes only Space.

class QAbstractButton;
class QWidget;

// Applies to every button (push, tool, radio and check buttons) of `window`.
void PressButtonsWithEnter(QWidget* window);

// Esc anywhere in `window` (but in a popup or a child window of its own,
// which take it first) presses `button`, its «Закрыть», as in a dialog.
void EscapePressesButton(QWidget* window, QAbstractButton* button);
