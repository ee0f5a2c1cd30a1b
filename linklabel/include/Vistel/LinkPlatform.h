#pragma once
/// @namespace VistelPlatform
/// The two desktop services the link label needs: opening a link target (a web
/// address in the browser, a "mailto:" address in the mail program) and the
/// pointer position on the screen. Both default to the desktop
/// (QDesktopServices::openUrl, QCursor::pos) and can be replaced, for example
/// by a host that routes links itself or by tests that must not start a browser.
#include <Vistel/Export.h>

#include <QPoint>
#include <QString>
#include <functional>

namespace VistelPlatform {

/// A replacement for the launch: opens `target` (the Execute text as it
/// stands) and returns whether it was opened.
using Launcher = std::function<bool(const QString& target)>;
/// A replacement for the pointer position: the pointer in screen coordinates
/// (pixels, as QCursor::pos gives them).
using PointerPosition = std::function<QPoint()>;

///@{
/// Install a replacement for the whole process: SetLauncher the launch,
/// SetPointerPosition the pointer position. An empty function restores the
/// desktop's own. Each returns the one it replaces (empty when that was the
/// desktop's), so that a test can put it back. Not guarded by a lock: call
/// them on the thread that runs the controls.
VISTEL_EXPORT Launcher SetLauncher(Launcher launcher);
VISTEL_EXPORT PointerPosition SetPointerPosition(PointerPosition provider);
///@}

/// The desktop's own launch, which ExecuteLink uses while no replacement is
/// installed and which a replacement may wrap (say, to tell the user when it
/// fails): takes a text with a scheme ("http://...", "mailto:...") as it is
/// and reads a bare address ("www.example.ru") as a browser's address bar
/// does; an empty or blank target is not opened. Returns whether the desktop
/// opened it. Never throws.
VISTEL_EXPORT bool OpenOnDesktop(const QString& target);

/// Opens `target` through the current launcher and returns whether it was
/// opened. The desktop's own launch takes a text with a scheme ("http://...",
/// "mailto:...") as it is and reads a bare address ("www.example.ru") as a
/// browser's address bar does; an empty or blank target is not opened. The
/// outcome is not shown to the user; a failed launch is written as one
/// qWarning line naming the target. Never throws (unless a replacement does).
VISTEL_EXPORT bool ExecuteLink(const QString& target);

/// The pointer position in screen coordinates through the current provider
/// (QCursor::pos when none is installed).
VISTEL_EXPORT QPoint CursorPosition();

}  // namespace VistelPlatform
