#pragma once
/// @file
/// Lengths on forms are twips; on screen they are pixels. 15 twips make one
/// pixel at 96 dpi; Qt scales the pixels for high-dpi screens itself.
#include <ControlHost/Export.h>
#include <QtGlobal>

namespace ControlHost {

/// Twips in one pixel at 96 dpi (1440 twips to the inch).
constexpr int TwipsPerPixel = 15;

/// A length in twips as the nearest whole number of pixels (7 twips are 0
/// pixels, 8 are 1, -8 are -1). Never throws.
CONTROLHOST_EXPORT int PixelsFromTwips(qint64 twips);
/// A length in pixels as twips: exactly 15 times as many, held at the 32-bit
/// limits beyond 143165576 pixels either way.
CONTROLHOST_EXPORT qint32 TwipsFromPixels(int pixels);

}  // namespace ControlHost
