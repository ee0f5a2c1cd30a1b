#include "TextFile.h"

#include "SystemReason.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TextFile {

namespace {

QString NotRegularReason() { return QStringLiteral("это не обычный файл"); }

// Reads up to `limit` bytes; false with errno set on a read error.
bool ReadUpTo(int fd, qint64 limit, QByteArray& bytes) {
    bytes.resize(limit);
    qint64 done = 0;
    while (done < limit) {
        const ssize_t n = ::read(fd, bytes.data() + done, std::size_t(limit - done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        done += n;
    }
    bytes.resize(done);
    return true;
}

}  // namespace

QByteArray Encode(const QString& text) {
    QStringEncoder encoder("windows-1251");
    return encoder.encode(text);
}

QString Decode(const QByteArray& bytes) {
    QStringDecoder decoder("windows-1251");
    return decoder.decode(bytes);
}

QString WriteTargetProblem(const QString& path) {
    if (path.isEmpty()) return QStringLiteral("не указано имя файла");
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo(folder).isDir()) return QStringLiteral("папка %1 не существует").arg(folder);
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode))
        return NotRegularReason();
    return {};
}

bool WriteLines(const QString& path, const QStringList& lines, QString* error) {
    const auto fail = [&](const QString& reason) {
        if (error) *error = QStringLiteral("Не удалось записать файл %1: %2").arg(path, RussianSystemReason(reason));
        return false;
    };
    if (const QString problem = WriteTargetProblem(path); !problem.isEmpty()) return fail(problem);

    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += Encode(line);
        bytes += "\r\n";
    }
    // Unbuffered, so that each write meets the disk at once and its failure
    // carries the system's reason: a buffered file can fail in its final
    // flush and still commit the cut temporary file over the old one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return fail(file.errorString());
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return fail(reason);
        }
        done += written;
    }
    // Some filesystems report a full disk only when the data are flushed.
    if (::fsync(file.handle()) != 0) {
        const QString reason = SystemReasonText(errno);
        file.cancelWriting();
        return fail(reason);
    }
    if (!file.commit()) return fail(file.errorString());
    return true;
}

std::optional<QStringList> ReadLines(const QString& path, QString* error) {
    const auto fail = [&](const QString& reason) -> std::optional<QStringList> {
        if (error) *error = RussianSystemReason(reason);
        return std::nullopt;
    };
    if (error) error->clear();
    const QByteArray name = QFile::encodeName(path);
    // Look before opening: opening some devices has effects of its own.
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return errno == ENOENT ? std::optional<QStringList>() : fail(SystemReasonText(errno));
    if (!S_ISREG(status.st_mode)) return fail(NotRegularReason());
    // Non-blocking, so that a pipe put in the file's place meanwhile never
    // waits for a writer; the type is checked again on what was opened.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? std::optional<QStringList>() : fail(SystemReasonText(errno));
    QByteArray bytes;
    int readError = 0;
    const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    if (regular && !ReadUpTo(fd, MaxReadBytes + 1, bytes)) readError = errno;
    ::close(fd);
    if (!regular) return fail(NotRegularReason());
    if (readError) return fail(SystemReasonText(readError));
    if (bytes.size() > MaxReadBytes) {
        // Beyond the cap: drop the byte that told so and the cut line.
        bytes.truncate(MaxReadBytes);
        bytes.truncate(bytes.lastIndexOf('\n') + 1);
    }

    const QString text = Decode(bytes);
    QStringList lines = text.split(QLatin1Char('\n'));
    // A final line end does not start another line.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    return lines;
}

}  // namespace TextFile
