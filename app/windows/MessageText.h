#pragma once
// Texts of the windows' messages.

#include <QString>

// `text` with `path` on a line of its own: a message box wraps its lines at
// word breaks, and a path in the middle of a sentence gets broken inside a
// file name ("pav6-" at one line's end, "annplat.txt" at the next line's
// start). What stood after the path starts the next line, without the colon
// that led to it.
QString WithPathOnItsOwnLine(const QString& text, const QString& path);
