#pragma once
// The settings file: the main window's input texts and the income ratio, 19
// lines in the 8-bit code page with CR LF ends, read at start and written at
// exit.

#include "FieldRules.h"

#include <QString>
#include <array>

struct Settings {
    // The text of every input field, indexed by FieldId.
    std::array<QString, FieldCount> texts;
    int Slider1 = 40;  // income ratio, 30 to 70

    QString& text(FieldId field) { return texts[std::size_t(field)]; }
    const QString& text(FieldId field) const { return texts[std::size_t(field)]; }
};

// The values a missing or damaged file gives.
Settings DefaultSettings();

// $XDG_CONFIG_HOME/Tolvane/Pavora v6/01.bdat (~/.config/... by default).
QString DefaultSettingsPath();

// Reads the file; a missing file, a missing line, an empty or malformed field
// line, or a ratio that is not a whole number from 30 to 70 gives that value
// its default. Never fails.
Settings LoadSettings(const QString& path);

// Writes the 19 lines, replacing the file atomically and creating its folder
// when needed. False with `error` set when it could not be written.
bool SaveSettings(const QString& path, const Settings& settings, QString* error = nullptr);
