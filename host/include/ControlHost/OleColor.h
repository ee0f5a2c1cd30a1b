#pragma once
// Colours as the forms store them: 32-bit values in blue-green-red byte order
// (&HFF0000 is pure blue). A value with the top bit set, &H80000000 plus an
// index, names a system colour, which the desktop's palette resolves.
#include <ControlHost/Export.h>
#include <QColor>
#include <QPalette>

namespace ControlHost {

constexpr quint32 SystemColorFlag = 0x80000000u;

// Common system colours, by their stored values.
constexpr quint32 SysWindowBackground = 0x80000005u;
constexpr quint32 SysWindowText = 0x80000008u;
constexpr quint32 SysHighlight = 0x8000000Du;
constexpr quint32 SysHighlightText = 0x8000000Eu;
constexpr quint32 SysButtonFace = 0x8000000Fu;
constexpr quint32 SysButtonShadow = 0x80000010u;
constexpr quint32 SysGrayText = 0x80000011u;
constexpr quint32 SysButtonText = 0x80000012u;
constexpr quint32 SysAppWorkspace = 0x8000000Cu;

inline bool IsSystemColor(quint32 value) { return (value & SystemColorFlag) != 0; }

// Resolves a stored colour; system colours come from `palette` (the
// application's palette when none is given). An unknown system index gives
// the window text colour.
CONTROLHOST_EXPORT QColor ColorFromOle(quint32 value);
CONTROLHOST_EXPORT QColor ColorFromOle(quint32 value, const QPalette& palette);

// The stored form of a plain colour (alpha is dropped).
CONTROLHOST_EXPORT quint32 OleFromColor(const QColor& color);

// Builds the stored form from red, green and blue components.
constexpr quint32 OleRgb(quint8 red, quint8 green, quint8 blue) {
    return quint32(red) | (quint32(green) << 8) | (quint32(blue) << 16);
}

}  // namespace ControlHost
