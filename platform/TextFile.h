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

// Writes every line followed by CR LF, replacing the file through
// ReplacingFile: links followed to the file they lead to, the old file's
// permissions and owner kept, and on any failure the old file whole and the
// function false with `error` set to one line naming the file and the
// system's reason (a full disk says so). Refuses what ResolveReplaceTarget
// refuses. Creates no folder.
bool WriteLines(const QString& path, const QStringList& lines, QString* error = nullptr);

// The file's lines without their line ends (CR LF or LF). Only a regular file
// (or a symbolic link to one) is read, without ever waiting on a pipe or a
// device, and only its first MaxReadBytes; a line that the cap cuts is
// dropped; a UTF-8 byte-order mark at the start (left by an editor) is
// skipped. Nothing when the file cannot be read: `error` then receives the
// reason, and stays empty when the file simply does not exist.
std::optional<QStringList> ReadLines(const QString& path, QString* error = nullptr);

// The bytes WriteLines writes: every line in the code page, followed by CR LF.
QByteArray LinesBytes(const QStringList& lines);

// The code page's bytes of a text; characters it lacks become '?'.
QByteArray Encode(const QString& text);
QString Decode(const QByteArray& bytes);

}  // namespace TextFile
