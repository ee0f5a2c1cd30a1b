#pragma once
// The settings file: the main window's input texts and the income ratio, 19
// lines in the 8-bit code page with CR LF ends, read at start and written at
// exit.

#include "FieldRules.h"

#include <QString>
#include <QStringList>
#include <array>

struct Settings {
    // The text of every input field, indexed by FieldId.
    std::array<QString, FieldCount> texts;
    int incomeRatioPercent = 40;  // income ratio, 30 to 70

    QString& text(FieldId field) { return texts[std::size_t(field)]; }
    const QString& text(FieldId field) const { return texts[std::size_t(field)]; }
};

// The values a missing or damaged file gives.
Settings DefaultSettings();

// $XDG_CONFIG_HOME/Tolvane/Pavora v6/01.bdat (~/.config/... by default).
QString DefaultSettingsPath();

// Reads the file; a missing file, a missing line, an empty or malformed field
// line, or a ratio that is not a whole number from 30 to 70 gives that value
// its default. Never fails and never waits: only a regular file is read (of
// it at most TextFile::MaxReadBytes); a path that names anything else (a
// pipe, a device, a folder) or a file that cannot be read counts as missing,
// with one warning line: into `warning` when given, else on standard error.
// A file that simply does not exist yet gives no warning. A UTF-8 byte-order
// mark before the first line is skipped.
//
// `damaged`, when given (the batch commands give it; the window stays
// silent), receives one line for each line of the file that gave its value's
// default because it could not be read, naming the line, its text and the
// value taken, and one line for a file shorter than its 19 lines.
Settings LoadSettings(const QString& path, QString* warning = nullptr, QStringList* damaged = nullptr);

// Whether the settings file at `path` (links followed) is one its user made
// read-only: no write permission for anyone, or none for this user. Such a
// file is kept as it is, although replacing it would often be possible (the
// folder writable, or the user root): the user meant it to stay.
bool SettingsFileIsReadOnly(const QString& path);

// Writes the 19 lines, replacing the file atomically and creating its folder
// when needed. False with `error` set (one line, with the system's reason)
// when it could not be written, or is read-only; the old file then stays
// whole.
bool SaveSettings(const QString& path, const Settings& settings, QString* error = nullptr);
