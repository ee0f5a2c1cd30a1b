#pragma once
/// @file
/// Forms store the classic "MS Sans Serif"; on Linux it maps to an installed
/// sans-serif face with Cyrillic letters at the same size.
#include <ControlHost/Export.h>
#include <QFont>

namespace ControlHost {

/// Tells Qt to draw "MS Sans Serif", "Microsoft Sans Serif", "Arial" and
/// "Tahoma" with Liberation Sans, or DejaVu Sans where that is missing. A
/// font keeps the face name it was given; only the drawing changes. Safe to
/// call any number of times.
CONTROLHOST_EXPORT void InstallFontSubstitutions();

/// A font as a form stores it: face name, size in points (fractions kept, as
/// the classic 8.25) and bold or regular. The defaults give the forms' usual
/// "MS Sans Serif" 8.25 point regular. Installs the substitutions above first.
CONTROLHOST_EXPORT QFont FormFont(const QString& name = QStringLiteral("MS Sans Serif"), double pointSize = 8.25,
                                  bool bold = false);

}  // namespace ControlHost
