#pragma once
// The settings of a freshly made grid, which are also the values a saved form
// leaves out: the widget starts from them and the control's persistence
// writes and reads against them.
#include <Cellaro/GridSettings.h>
#include <ControlHost/OleColor.h>

namespace GridDefaults {
constexpr quint32 BackColor = ControlHost::SysWindowBackground;
constexpr quint32 BackColorBkg = 0x808080u;  // dark grey beyond the last cell
constexpr quint32 BackColorFixed = ControlHost::SysButtonFace;
constexpr quint32 BackColorSel = ControlHost::SysHighlight;
constexpr quint32 ForeColor = ControlHost::SysWindowText;
constexpr quint32 ForeColorFixed = ControlHost::SysButtonText;
constexpr quint32 ForeColorSel = ControlHost::SysHighlightText;
constexpr quint32 GridColor = 0xC0C0C0u;  // light grey
constexpr quint32 GridColorFixed = 0u;    // black

constexpr qint32 FixedRows = 1, FixedCols = 1;
constexpr qint32 GridLines = GridSettings::flexGridFlat;
constexpr qint32 GridLinesFixed = GridSettings::flexGridInset;
constexpr short GridLineWidth = 1;
constexpr qint32 TextStyle = GridSettings::flexTextFlat, TextStyleFixed = GridSettings::flexTextFlat;
constexpr qint32 PictureType = GridSettings::flexPictureColor;
constexpr qint32 HighLight = GridSettings::flexHighlightAlways;
constexpr qint32 Appearance = GridSettings::flex3D;
constexpr qint32 BorderStyle = GridSettings::flexBorderSingle;
constexpr qint32 MousePointer = GridSettings::flexDefault;
constexpr qint32 SelectionMode = GridSettings::flexSelectionFree;
constexpr qint32 AllowUserResizing = GridSettings::flexResizeNone;
constexpr bool AllowBigSelection = true;
}  // namespace GridDefaults
