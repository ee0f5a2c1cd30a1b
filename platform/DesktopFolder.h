#pragma once
// The user's desktop folder, where the schedules are exported.

#include <QString>

// The XDG desktop folder when it exists, else the home folder.
QString DesktopFolder();
