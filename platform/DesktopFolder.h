#pragma once
// The user's desktop folder, where the schedules are exported.

#include <QString>

// The XDG desktop folder when it exists, else the home folder. Empty when
// neither is a folder other than the filesystem root (HOME unset or "/"), so
// that no caller ever writes its files into the root; a folder is judged by
// its canonical path, so "$HOME/../../.." or a link to "/" is the root too.
//
// The desktop folder is XDG_DESKTOP_DIR of $XDG_CONFIG_HOME/user-dirs.dirs
// (~/.config/user-dirs.dirs by default), "$HOME/Desktop" without one. That
// file is read here, and only when it is a regular file of at most 64 KiB:
// a pipe put there would make a reader wait for ever.
QString DesktopFolder();

// The file of that name in the desktop folder. Empty, with `error` set, when
// there is no desktop or home folder to write it to.
QString DesktopFilePath(const char* fileName, QString* error = nullptr);
