#include "ScheduleGridSettings.h"

#include <ControlHost/FontMapping.h>
#include <ControlHost/OleColor.h>

using namespace ControlHost;

PropertyBag ScheduleGridSettings() {
    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("TextEdit"), false);
    bag.WriteProperty(QStringLiteral("Cols"), 7);
    bag.WriteProperty(QStringLiteral("Row"), 1);
    bag.WriteProperty(QStringLiteral("FixedCols"), 0);
    bag.WriteProperty(QStringLiteral("BackColorFixed"), SysButtonFace);
    bag.WriteProperty(QStringLiteral("ForeColorFixed"), SysButtonText);
    bag.WriteProperty(QStringLiteral("BackColorSel"), OleRgb(255, 255, 192));
    // Black, as fixed as the light yellow under it: the highlight text and
    // the window text colours are white in a dark palette, unreadable on
    // light yellow.
    bag.WriteProperty(QStringLiteral("ForeColorSel"), OleRgb(0, 0, 0));
    bag.WriteProperty(QStringLiteral("AllowBigSelection"), false);
    bag.WriteProperty(QStringLiteral("Appearance"), 0);
    bag.WriteProperty(QStringLiteral("SelectionMode"), 1);
    bag.WriteProperty(QStringLiteral("Font"), FormFont());
    return bag;
}
