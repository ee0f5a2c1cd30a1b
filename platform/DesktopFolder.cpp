#include "DesktopFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
bool UsableFolder(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir() && !QDir(path).isRoot();
}
}  // namespace

QString DesktopFolder() {
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (UsableFolder(desktop)) return desktop;
    // Without HOME, Qt answers the root folder.
    const QString home = QDir::homePath();
    if (UsableFolder(home)) return home;
    return QString();
}

QString DesktopFilePath(const char* fileName, QString* error) {
    const QString folder = DesktopFolder();
    if (folder.isEmpty()) {
        if (error)
            *error = QStringLiteral("Не найдена папка рабочего стола: нет ни папки XDG_DESKTOP_DIR, ни домашней папки "
                                    "(переменная HOME)");
        return QString();
    }
    return QDir(folder).filePath(QString::fromLatin1(fileName));
}
