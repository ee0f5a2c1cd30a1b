#pragma once
// Enter and Return press the focused button of a window, as Space does. The
// forms come from a desktop where Enter presses the focused button; a Qt push
// button outside a dialog takes only Space.

class QWidget;

// Applies to every button (push, tool, radio and check buttons) of `window`.
void PressButtonsWithEnter(QWidget* window);
