#include "SameFile.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

// The path that a write to `path` lands on, with every link resolved.
QString Destination(const QString& path) {
    QFileInfo info(path);
    // A write follows a chain of links to its end; the system gives up on
    // loops long before this bound.
    for (int hops = 0; hops < 40 && info.isSymLink(); ++hops) info = QFileInfo(info.symLinkTarget());
    if (info.exists()) return info.canonicalFilePath();
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? info.absoluteFilePath() : folder + QLatin1Char('/') + info.fileName();
}

}  // namespace

bool SameFile(const QString& a, const QString& b) {
    struct stat first {}, second {};
    if (::stat(QFile::encodeName(a).constData(), &first) == 0 && ::stat(QFile::encodeName(b).constData(), &second) == 0)
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    return Destination(a) == Destination(b);
}
