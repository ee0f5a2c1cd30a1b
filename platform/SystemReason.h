#pragma once
// The system's reason for a failed file operation, in Russian whatever the
// locale. The C library's texts follow the locale, which on a fresh machine
// is English (C.UTF-8), and Qt's file errors carry the same English texts;
// the calculator's messages are Russian throughout.

#include <QString>

// The reason for the error number `code`: Russian for the common reasons (no
// space, no access, a read-only filesystem, a file too large, not found, too
// many links, a name too long, ...), else the C library's own text.
QString SystemReasonText(int code);

// A reason as the C library or Qt wrote it ("Permission denied") in Russian
// when it is one of the common reasons; any other text comes back as it is.
QString RussianSystemReason(const QString& reason);
