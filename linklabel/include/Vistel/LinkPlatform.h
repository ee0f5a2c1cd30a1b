#pragma once
// The two desktop services the link label needs: opening a link target (a web
// address in the browser, a "mailto:" address in the mail program) and the
// pointer position on the screen. Both default to the desktop
// (QDesktopServices::openUrl, QCursor::pos) and can be replaced, for example
// by a host that routes links itself or by tests that must not start a browser.
#include <Vistel/Export.h>

#include <QPoint>
#include <QString>
#include <functional>

namespace VistelPlatform {

// Opens the target; returns whether the desktop accepted it.
using Launcher = std::function<bool(const QString& target)>;
// The pointer position in screen coordinates.
using PointerPosition = std::function<QPoint()>;

// Install a replacement; an empty function restores the desktop's own.
// Each returns the one it replaces (empty when that was the desktop's).
VISTEL_EXPORT Launcher SetLauncher(Launcher launcher);
VISTEL_EXPORT PointerPosition SetPointerPosition(PointerPosition provider);

// Opens `target` through the current launcher. The outcome is not shown to
// the user; a failed launch is written as one line to the diagnostic output.
VISTEL_EXPORT bool ExecuteLink(const QString& target);

// The pointer position through the current provider.
VISTEL_EXPORT QPoint CursorPosition();

}  // namespace VistelPlatform
