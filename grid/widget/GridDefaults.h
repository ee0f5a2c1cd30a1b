#pragma once
// The colours of a freshly made grid, which are also the values a saved form
// leaves out.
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
}  // namespace GridDefaults
