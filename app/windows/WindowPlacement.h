#pragma once
// Where a window the main window opens appears: where the user is looking,
// and never hiding another of the calculator's windows exactly.

#include <QPoint>

class QWidget;

// The top-left corner that centres `window` over `over`, kept on `over`'s
// screen.
QPoint CentredOver(const QWidget& window, const QWidget& over);

// The top-left corner `window` takes when `other` is already open where
// `window` would appear: one title bar's height lower and to the right of
// `other`, kept on the screen (up and left of it where the screen ends).
QPoint BesideOpenWindow(const QWidget& window, const QWidget& other);
