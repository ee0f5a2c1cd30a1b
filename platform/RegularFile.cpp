#include "RegularFile.h"

#include "SystemReason.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 limit, QString* error) {
    const auto fail = [&](const QString& reason) -> std::optional<QByteArray> {
        if (error) *error = reason;
        return std::nullopt;
    };
    if (error) error->clear();
    const QByteArray name = QFile::encodeName(path);
    // Look before opening: opening some devices has effects of its own.
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return errno == ENOENT ? std::optional<QByteArray>() : fail(SystemReasonText(errno));
    if (!S_ISREG(status.st_mode)) return fail(NotRegularReason());
    // Non-blocking, so that a pipe put in the file's place meanwhile never
    // waits for a writer; the type is checked again on what was opened.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? std::optional<QByteArray>() : fail(SystemReasonText(errno));
    QByteArray bytes;
    int readError = 0;
    const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    if (regular && !ReadUpTo(fd, limit, bytes)) readError = errno;
    ::close(fd);
    if (!regular) return fail(NotRegularReason());
    if (readError) return fail(SystemReasonText(readError));
    return bytes;
}
