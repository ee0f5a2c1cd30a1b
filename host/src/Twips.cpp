/*
 * Converts between twips and pixels. Pixels round to the nearest integer with halves away from
 * zero, and twips are computed in 64 bits and clamped to qint32.
 */
#include <ControlHost/Twips.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ControlHost {

int PixelsFromTwips(qint64 twips) { return int(std::llround(double(twips) / TwipsPerPixel)); }

qint32 TwipsFromPixels(int pixels) {
    const qint64 twips = qint64(pixels) * TwipsPerPixel;
    return qint32(std::clamp<qint64>(twips, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

}  // namespace ControlHost
