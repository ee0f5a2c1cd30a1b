#pragma once
// Reading a file that may be anything: only a regular file is read, never a
// pipe or a device (which could block for ever or act on being opened), and
// only up to a limit (so that a huge file costs nothing).

#include <QByteArray>
#include <QString>
#include <optional>

// At most `limit` bytes from the start of the regular file at `path` (or the
// one a symbolic link leads to). Nothing when it cannot be read: `error`
// then receives the reason, and stays empty when the file simply does not
// exist.
std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 limit, QString* error = nullptr);
