#pragma once
// Texts of the windows' messages.

#include <QString>

// `text` with `path` on a line of its own: a message box wraps its lines at
// word breaks, and a path in the middle of a sentence gets broken inside a
// file name ("pav6-" at one line's end, "annplat.txt" at the next line's
// start). What stood after the path starts the next line, without the colon
// that led to it.
QString WithPathOnItsOwnLine(const QString& text, const QString& path);

// The longest line of a tooltip WrappedToolTip makes, in characters: about
// 400 pixels in the forms' font, well inside a 1 366-pixel screen.
constexpr int ToolTipLineLength = 70;

// A long tooltip broken at blanks into lines of at most ToolTipLineLength
// characters (a word longer than that stands on a line of its own); a
// plain-text tooltip is otherwise one line as wide as its text.
QString WrappedToolTip(const QString& text);
