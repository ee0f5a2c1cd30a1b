#include <ControlHost/Twips.h>

#include <cmath>

namespace ControlHost {

int PixelsFromTwips(qint64 twips) { return int(std::llround(double(twips) / TwipsPerPixel)); }

qint32 TwipsFromPixels(int pixels) { return qint32(pixels) * TwipsPerPixel; }

}  // namespace ControlHost
