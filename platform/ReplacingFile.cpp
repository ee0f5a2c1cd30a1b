#include "ReplacingFile.h"

#include "InterruptCleanup.h"
#include "SystemReason.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// As many links as the system itself follows in one path.
constexpr int MaxLinkHops = 40;
// What is gathered before it goes to the disk in one write.
constexpr qsizetype BufferBytes = 64 * 1024;
// ".XXXXXX" after the temporary file's share of the final name.
constexpr qsizetype SuffixBytes = 7;

QByteArray FolderOf(const QByteArray& name) {
    const qsizetype slash = name.lastIndexOf('/');
    return slash == 0 ? QByteArray("/") : name.left(slash);
}

QString MissingFolder(const QByteArray& folder) {
    return QStringLiteral("папка %1 не существует").arg(QFile::decodeName(folder));
}

// Why a new file cannot be made in `folder`, or an empty text.
QString FolderProblem(const QByteArray& folder) {
    struct stat status {};
    if (::stat(folder.constData(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? MissingFolder(folder)
                                                   : QStringLiteral("папка %1: %2").arg(QFile::decodeName(folder),
                                                                                        SystemReasonText(errno));
    return S_ISDIR(status.st_mode) ? QString() : MissingFolder(folder);
}

// The kernel's guard against links planted in shared folders
// (fs.protected_symlinks): in a sticky folder that everyone may write to,
// such as /tmp, a link is followed only by its own owner or when the
// folder's owner made it. The links of a written path are followed here,
// not by the kernel, so the same rule is kept here whatever the system's
// setting: otherwise another user's link could send a file written as root
// over any file of root's.
QString SharedFolderLinkProblem(const QByteArray& link, const struct stat& linkStatus) {
    const QByteArray folder = FolderOf(link);
    struct stat status {};
    if (::stat(folder.constData(), &status) != 0) return QString();
    const bool shared = (status.st_mode & S_ISVTX) && (status.st_mode & S_IWOTH);
    if (!shared || linkStatus.st_uid == ::geteuid() || linkStatus.st_uid == status.st_uid) return QString();
    return QStringLiteral("ссылка %1 в общей папке принадлежит другому пользователю, по ней файл не пишется")
        .arg(QFile::decodeName(link));
}

// The umask, read without changing it (umask() sets it, which another
// thread creating a file at that moment would feel).
mode_t CurrentUmask() {
    if (FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, status)) found = std::sscanf(line, "Umask: %o", &mask) == 1;
        std::fclose(status);
        if (found) return mode_t(mask);
    }
    return 022;
}

QByteArray RandomSuffix() {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray suffix(SuffixBytes - 1, '0');
    for (char& c : suffix) c = letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return suffix;
}

// The rename reaches the disk with the folder; a failure here loses nothing
// that the rename did not already make visible.
void SyncFolder(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

ReplaceTarget ResolveReplaceTarget(const QString& path) {
    ReplaceTarget target;
    if (path.isEmpty()) {
        target.problem = QStringLiteral("не указано имя файла");
        return target;
    }
    QByteArray name = QFile::encodeName(path);
    if (!name.startsWith('/')) name = QFile::encodeName(QDir::currentPath()) + '/' + name;
    // What the system itself finds at the name: some links (/dev/stdout,
    // /proc/self/fd/N) lead to a pipe or a terminal through a text that
    // names no file, which the walk below would take for a missing one.
    if (struct stat whole {}; ::stat(name.constData(), &whole) == 0 && !S_ISREG(whole.st_mode)) {
        target.problem = QStringLiteral("это не обычный файл");
        return target;
    }
    for (int hops = 0;; ++hops) {
        struct stat status {};
        if (::lstat(name.constData(), &status) != 0) {
            const int code = errno;
            if (code == ENOENT || code == ENOTDIR)
                target.problem = FolderProblem(FolderOf(name));
            else if (code == ENAMETOOLONG)
                target.problem = SystemReasonText(code);
            else
                target.problem = QStringLiteral("папка %1: %2").arg(QFile::decodeName(FolderOf(name)), SystemReasonText(code));
            break;
        }
        if (!S_ISLNK(status.st_mode)) {
            if (!S_ISREG(status.st_mode)) target.problem = QStringLiteral("это не обычный файл");
            break;
        }
        if (hops == MaxLinkHops) {
            target.problem = SystemReasonText(ELOOP);
            break;
        }
        if (const QString problem = SharedFolderLinkProblem(name, status); !problem.isEmpty()) {
            target.problem = problem;
            break;
        }
        QByteArray link(PATH_MAX, '\0');
        const ssize_t length = ::readlink(name.constData(), link.data(), std::size_t(link.size()));
        if (length < 0) {
            target.problem = SystemReasonText(errno);
            break;
        }
        link.truncate(length);
        // A relative target starts from the link's folder.
        name = link.startsWith('/') ? link : FolderOf(name) + '/' + link;
    }
    target.finalName = name;
    target.finalPath = QFile::decodeName(name);
    return target;
}

struct ReplacingFile::Temporary {
    int fd = -1;
    QByteArray name;
    std::unique_ptr<RemovedOnInterrupt> removedOnInterrupt;
};

ReplacingFile::ReplacingFile(const QString& path) : path_(path) {}

ReplacingFile::~ReplacingFile() { Discard(); }

bool ReplacingFile::open(OpenMode mode) {
    if (temporary_ || !error_.isEmpty()) return Fail(QStringLiteral("файл уже открыт"));
    if (!(mode & WriteOnly) || (mode & ReadOnly)) return Fail(QStringLiteral("файл открывается только для записи"));
    const ReplaceTarget target = ResolveReplaceTarget(path_);
    if (!target.problem.isEmpty()) return Fail(target.problem);
    finalName_ = target.finalName;
    finalPath_ = target.finalPath;

    // Beside the final file (a rename never crosses filesystems), its name
    // cut so that the suffix stays within the 255 bytes of a name, and never
    // inside a UTF-8 character.
    const QByteArray folder = FolderOf(finalName_);
    QByteArray base = finalName_.mid(finalName_.lastIndexOf('/') + 1);
    qsizetype keep = std::min<qsizetype>(base.size(), NAME_MAX - SuffixBytes);
    while (keep > 0 && keep < base.size() && (uchar(base[keep]) & 0xC0) == 0x80) --keep;
    base.truncate(keep);
    const QByteArray prefix = (folder == "/" ? folder : folder + '/') + base + '.';

    // Created and registered for removal with no interruption between.
    InterruptsHeld held;
    for (int attempt = 0; attempt < 100 && !temporary_; ++attempt) {
        const QByteArray name = prefix + RandomSuffix();
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            temporary_.reset(new Temporary{fd, name, std::make_unique<RemovedOnInterrupt>(name)});
        } else if (errno != EEXIST) {
            return FailWithErrno(errno);
        }
    }
    if (!temporary_) return FailWithErrno(EEXIST);
    return QIODevice::open(mode | Unbuffered);
}

void ReplacingFile::close() { QIODevice::close(); }

qint64 ReplacingFile::writeData(const char* data, qint64 size) {
    if (!temporary_ || !error_.isEmpty()) return -1;
    buffer_.append(data, size);
    if (buffer_.size() >= BufferBytes && !Flush()) return -1;
    return size;
}

bool ReplacingFile::Flush() {
    for (qsizetype done = 0; done < buffer_.size();) {
        const ssize_t n = ::write(temporary_->fd, buffer_.constData() + done, std::size_t(buffer_.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return FailWithErrno(n < 0 ? errno : EIO);
        done += n;
    }
    buffer_.clear();
    return true;
}

bool ReplacingFile::commit() {
    if (!error_.isEmpty()) return false;
    if (!temporary_) return Fail(QStringLiteral("файл не открыт"));
    if (!Flush()) return false;
    int& fd = temporary_->fd;
    // Some filesystems report a full disk only when the data are flushed.
    if (::fsync(fd) != 0) return FailWithErrno(errno);
    struct stat old {};
    if (::stat(finalName_.constData(), &old) == 0 && S_ISREG(old.st_mode)) {
        // Owner and group first, as a change of owner may clear mode bits.
        // Only root may give a file away; anyone may give it a group of theirs.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) (void)::fchown(fd, uid_t(-1), old.st_gid);
        if (::fchmod(fd, old.st_mode & 0777) != 0) return FailWithErrno(errno);
    } else if (::fchmod(fd, 0666 & ~CurrentUmask()) != 0) {
        return FailWithErrno(errno);
    }
    // The name must still be the file written: something put in its place
    // (a link planted by another user of the folder) is never moved over
    // the final file, nor removed.
    struct stat written {}, named {};
    if (::fstat(fd, &written) != 0) return FailWithErrno(errno);
    if (::lstat(temporary_->name.constData(), &named) != 0 || named.st_dev != written.st_dev ||
        named.st_ino != written.st_ino) {
        const QString shown = QFile::decodeName(temporary_->name);
        temporary_->removedOnInterrupt.reset();
        temporary_->name.clear();
        return Fail(QStringLiteral("временный файл %1 подменен").arg(shown));
    }
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return FailWithErrno(errno);
    if (::rename(temporary_->name.constData(), finalName_.constData()) != 0) return FailWithErrno(errno);
    temporary_.reset();
    SyncFolder(FolderOf(finalName_));
    QIODevice::close();
    return true;
}

void ReplacingFile::cancel() {
    Discard();
    QIODevice::close();
}

void ReplacingFile::Discard() {
    if (!temporary_) return;
    if (temporary_->fd >= 0) ::close(temporary_->fd);
    if (!temporary_->name.isEmpty()) ::unlink(temporary_->name.constData());
    temporary_.reset();
    buffer_.clear();
}

bool ReplacingFile::Fail(const QString& reason) {
    if (error_.isEmpty()) error_ = QStringLiteral("Не удалось записать файл %1: %2").arg(path_, reason);
    setErrorString(error_);
    Discard();
    return false;
}

bool ReplacingFile::FailWithErrno(int code) { return Fail(SystemReasonText(code)); }

bool ReplaceFileContents(const QString& path, const QByteArray& bytes, QString* error) {
    ReplacingFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!written && error) *error = file.error();
    return written;
}
