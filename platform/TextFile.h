#pragma once
// Text files as the calculator keeps them: the 8-bit Cyrillic code page
// (Windows-1251) with CR LF line ends.

#include <QString>
#include <QStringList>
#include <optional>

namespace TextFile {

// The most ReadLines takes from a file: far more than any file the calculator
// writes, and little enough that a huge or endless file costs nothing.
constexpr qint64 MaxReadBytes = 64 * 1024;

// Why WriteLines would refuse the path, or an empty text when it may try: the
// folder must exist, and an existing file must be a regular file (or a
// symbolic link to one), never a device, a pipe or a folder, which replacing
// would destroy.
QString WriteTargetProblem(const QString& path);

// Writes every line followed by CR LF, replacing the file atomically (a
// temporary file beside it, then a rename), so a failed or interrupted write
// never leaves a truncated file. Every write is checked and the data reach
// the disk before the rename; on any failure the old file stays whole and the
// function returns false with `error` set to one line naming the file and the
// system's reason (a full disk says so). Creates no folder.
bool WriteLines(const QString& path, const QStringList& lines, QString* error = nullptr);

// The file's lines without their line ends (CR LF or LF). Only a regular file
// (or a symbolic link to one) is read, without ever waiting on a pipe or a
// device, and only its first MaxReadBytes; a line that the cap cuts is
// dropped. Nothing when the file cannot be read: `error` then receives the
// reason, and stays empty when the file simply does not exist.
std::optional<QStringList> ReadLines(const QString& path, QString* error = nullptr);

// The code page's bytes of a text; characters it lacks become '?'.
QByteArray Encode(const QString& text);
QString Decode(const QByteArray& bytes);

}  // namespace TextFile
