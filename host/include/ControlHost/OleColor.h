#pragma once
/// @file
/// Colours as the forms store them: 32-bit values in blue-green-red byte order
/// (&HFF0000 is pure blue). A value with the top bit set, &H80000000 plus an
/// index, names a system colour, which the desktop's palette resolves.
#include <ControlHost/Export.h>
#include <QColor>
#include <QPalette>

namespace ControlHost {

/// The top bit that marks a stored colour as a system colour; the low 16
/// bits then hold the system colour's index.
constexpr quint32 SystemColorFlag = 0x80000000u;

///@{
/// Common system colours, by their stored values, and the palette role (of
/// the active group unless said otherwise) that ColorFromOle reads for each:
/// SysWindowBackground &H80000005 Base, SysWindowText &H80000008 Text,
/// SysHighlight &H8000000D Highlight, SysHighlightText &H8000000E
/// HighlightedText, SysButtonFace &H8000000F Button, SysButtonShadow
/// &H80000010 Dark, SysGrayText &H80000011 the disabled group's WindowText,
/// SysButtonText &H80000012 ButtonText, SysAppWorkspace &H8000000C Dark.
constexpr quint32 SysWindowBackground = 0x80000005u;
constexpr quint32 SysWindowText = 0x80000008u;
constexpr quint32 SysHighlight = 0x8000000Du;
constexpr quint32 SysHighlightText = 0x8000000Eu;
constexpr quint32 SysButtonFace = 0x8000000Fu;
constexpr quint32 SysButtonShadow = 0x80000010u;
constexpr quint32 SysGrayText = 0x80000011u;
constexpr quint32 SysButtonText = 0x80000012u;
constexpr quint32 SysAppWorkspace = 0x8000000Cu;
///@}

/// Whether a stored colour names a system colour (its top bit is set).
inline bool IsSystemColor(quint32 value) { return (value & SystemColorFlag) != 0; }

///@{
/// Resolves a stored colour to the colour on screen. A plain colour takes red
/// from the low byte, green from the next and blue from the third; the top
/// byte's other bits are ignored. A system colour reads the palette role of
/// its index (the low 16 bits; 0 to &H18 are known, as listed above for the
/// named ones) from `palette`, or from the application's palette in the first
/// form; an unknown index gives the palette's window text colour. Never
/// throws.
CONTROLHOST_EXPORT QColor ColorFromOle(quint32 value);
CONTROLHOST_EXPORT QColor ColorFromOle(quint32 value, const QPalette& palette);
///@}

/// The stored form of a colour: its red, green and blue as a plain colour
/// (alpha is dropped; never a system colour).
CONTROLHOST_EXPORT quint32 OleFromColor(const QColor& color);

/// Builds the stored form of a plain colour from red, green and blue
/// components: OleRgb(0, 0, 255) is &HFF0000, blue.
constexpr quint32 OleRgb(quint8 red, quint8 green, quint8 blue) {
    return quint32(red) | (quint32(green) << 8) | (quint32(blue) << 16);
}

}  // namespace ControlHost
