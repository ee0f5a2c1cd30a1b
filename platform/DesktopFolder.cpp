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
