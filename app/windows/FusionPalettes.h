#pragma once
// Fusion's two palettes: the light one of Qt's Fusion style, and the dark
// one that Qt 6.5 and later give Fusion under a desktop's dark colour
// scheme (Qt 6.4 has none of its own). The calculator's colours are checked
// against both, and `orvel --palette dark` shows the windows under the dark
// one.
#include <QPalette>

QPalette FusionLightPalette();
QPalette FusionDarkPalette();
