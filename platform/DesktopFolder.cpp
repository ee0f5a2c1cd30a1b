#include "DesktopFolder.h"

#include "RegularFile.h"

#include <QDir>
#include <QFileInfo>
#include <QList>

namespace {

// A user-dirs.dirs holds a dozen short lines.
constexpr qint64 MaxUserDirsBytes = 64 * 1024;

bool UsableFolder(const QString& path) {
    if (path.isEmpty()) return false;
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return !canonical.isEmpty() && QFileInfo(canonical).isDir() && !QDir(canonical).isRoot();
}

QString ConfigFolder(const QString& home) {
    const QString configured = qEnvironmentVariable("XDG_CONFIG_HOME");
    // XDG base directories must be absolute: a relative XDG_CONFIG_HOME is
    // ignored, as other XDG programs ignore it.
    return configured.startsWith(u'/') ? configured : home + QStringLiteral("/.config");
}

// The value of XDG_DESKTOP_DIR in the file's shell form: "$HOME/path" or
// "/path" in double quotes, a backslash escaping the next character.
QString DesktopEntry(const QByteArray& bytes, const QString& home) {
    QString value;
    for (const QByteArray& raw : bytes.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (!line.startsWith("XDG_DESKTOP_DIR=")) continue;
        QByteArray quoted = line.mid(int(sizeof "XDG_DESKTOP_DIR=") - 1);
        if (quoted.size() < 2 || !quoted.startsWith('"') || !quoted.endsWith('"')) continue;
        quoted = quoted.mid(1, quoted.size() - 2);
        QByteArray unescaped;
        for (qsizetype i = 0; i < quoted.size(); ++i) {
            if (quoted[i] == '\\' && i + 1 < quoted.size()) ++i;
            unescaped += quoted[i];
        }
        QString path = QString::fromUtf8(unescaped);
        if (path.startsWith(QStringLiteral("$HOME")))
            path = home + path.mid(5);
        else if (!path.startsWith(u'/'))
            continue;
        value = path;  // the last one counts, as for the shell
    }
    return value;
}

}  // namespace

QString DesktopFolder() {
    // Without HOME, Qt answers the root folder.
    const QString home = QDir::homePath();
    const std::optional<QByteArray> userDirs =
        ReadRegularFile(ConfigFolder(home) + QStringLiteral("/user-dirs.dirs"), MaxUserDirsBytes + 1);
    QString desktop;
    if (userDirs && userDirs->size() <= MaxUserDirsBytes) desktop = DesktopEntry(*userDirs, home);
    if (desktop.isEmpty()) desktop = home + QStringLiteral("/Desktop");
    if (UsableFolder(desktop)) return desktop;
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
