#pragma once
// Texts that come from the user (option values, file names) inside messages
// of one line: control characters are shown escaped, so that a value holding
// a line feed cannot break a message or forge a line of its own.

#include <QString>

// \n, \r and \t as such, any other control character as \xNN (\x01, \x7f,
// \x85), the Unicode line and paragraph separators as \u2028 and \u2029;
// everything else unchanged.
QString OneLineText(const QString& text);

// The longest run of characters without a blank that a message shows
// whole; a longer one (a word of 128 KiB given as an option) is shown as
// its start and "…".
constexpr qsizetype MessageWordLength = 200;

// A message as one line: OneLineText of it, each word longer than
// MessageWordLength cut to its start and "…".
QString OneLineMessage(const QString& text);
