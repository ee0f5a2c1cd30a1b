#include <Vistel/LinkPlatform.h>

#include <QCursor>
#include <QDesktopServices>
#include <QUrl>
#include <QtDebug>

namespace VistelPlatform {

namespace {

Launcher& CurrentLauncher() {
    static Launcher launcher;
    return launcher;
}

PointerPosition& CurrentPointerPosition() {
    static PointerPosition provider;
    return provider;
}

}  // namespace

// A text with a scheme ("http://...", "mailto:...") is taken as it is; a bare
// address such as "www.example.ru" is read the way a browser's address bar
// reads it.
bool OpenOnDesktop(const QString& target) {
    const QString text = target.trimmed();
    if (text.isEmpty()) return false;
    QUrl url(text, QUrl::TolerantMode);
    if (url.scheme().isEmpty()) url = QUrl::fromUserInput(text);
    if (!url.isValid()) return false;
    return QDesktopServices::openUrl(url);
}

Launcher SetLauncher(Launcher launcher) {
    Launcher previous = std::move(CurrentLauncher());
    CurrentLauncher() = std::move(launcher);
    return previous;
}

PointerPosition SetPointerPosition(PointerPosition provider) {
    PointerPosition previous = std::move(CurrentPointerPosition());
    CurrentPointerPosition() = std::move(provider);
    return previous;
}

bool ExecuteLink(const QString& target) {
    const Launcher& launcher = CurrentLauncher();
    const bool opened = launcher ? launcher(target) : OpenOnDesktop(target);
    if (!opened) qWarning("Vistel: the desktop could not open the link target \"%s\"", qUtf8Printable(target));
    return opened;
}

QPoint CursorPosition() {
    const PointerPosition& provider = CurrentPointerPosition();
    return provider ? provider() : QCursor::pos();
}

}  // namespace VistelPlatform
