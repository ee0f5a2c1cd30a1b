#pragma once
// Lengths on forms are twips; on screen they are pixels. 15 twips make one
// pixel at 96 dpi; Qt scales the pixels for high-dpi screens itself.
#include <ControlHost/Export.h>
#include <QtGlobal>

namespace ControlHost {

constexpr int TwipsPerPixel = 15;

// Nearest whole pixel; halves round away from zero.
CONTROLHOST_EXPORT int PixelsFromTwips(qint64 twips);
CONTROLHOST_EXPORT qint32 TwipsFromPixels(int pixels);

}  // namespace ControlHost
