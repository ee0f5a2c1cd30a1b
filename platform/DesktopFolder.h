#pragma once
// The user's desktop folder, where the schedules are exported.

#include <QString>

// The XDG desktop folder when it exists, else the home folder. Empty when
// neither is a folder other than the filesystem root (HOME unset or "/"), so
// that no caller ever writes its files into the root.
QString DesktopFolder();

// The file of that name in the desktop folder. Empty, with `error` set, when
// there is no desktop or home folder to write it to.
QString DesktopFilePath(const char* fileName, QString* error = nullptr);
