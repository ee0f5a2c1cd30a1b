#pragma once
// Forms store the classic "MS Sans Serif"; on Linux it maps to an installed
// sans-serif face with Cyrillic letters at the same size.
#include <ControlHost/Export.h>
#include <QFont>

namespace ControlHost {

// Registers the substitutions with Qt; safe to call any number of times.
CONTROLHOST_EXPORT void InstallFontSubstitutions();

// A font as a form stores it: face name and size in points.
CONTROLHOST_EXPORT QFont FormFont(const QString& name = QStringLiteral("MS Sans Serif"), double pointSize = 8.25,
                                  bool bold = false);

}  // namespace ControlHost
