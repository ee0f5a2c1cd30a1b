#pragma once
// The user's desktop folder, where the schedules are exported.

#include <QString>

// The XDG desktop folder when it exists, else the home folder. Empty when
// neither is a folder other than the filesystem root (HOME unset or "/"), so
// that no caller ever writes its files into the root.
QString DesktopFolder();
