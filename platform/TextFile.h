#pragma once
// Text files as the calculator keeps them: the 8-bit Cyrillic code page
// (Windows-1251) with CR LF line ends.

#include <QString>
#include <QStringList>
#include <optional>

namespace TextFile {

// Writes every line followed by CR LF, replacing the file atomically (a
// temporary file beside it, then a rename), so an interrupted write never
// leaves a truncated file. Creates the folder when it is missing. Returns
// false with `error` set when the file could not be written.
bool WriteLines(const QString& path, const QStringList& lines, QString* error = nullptr);

// The file's lines without their line ends (CR LF or LF), or nothing when the
// file cannot be read.
std::optional<QStringList> ReadLines(const QString& path);

// The code page's bytes of a text; characters it lacks become '?'.
QByteArray Encode(const QString& text);
QString Decode(const QByteArray& bytes);

}  // namespace TextFile
