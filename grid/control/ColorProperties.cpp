// The grid's nine colours as Qt properties for Designer and .ui forms: a
// QColor to read, a QColor or a stored number to write, and a reset to the
// newly placed colour (a system colour stays one). The members with numbers
// are in Cellaro.cpp; a let with a QColor stores it as a plain colour.
#include "GridDefaults.h"

#include <Cellaro/Cellaro.h>
#include <ControlHost/ColorProperty.h>
#include <ControlHost/OleColor.h>

#define CELLARO_COLOR_PROPERTY(Name)                                                                  \
    void Cellaro::set##Name(const QColor& New_##Name) { set##Name(ControlHost::OleFromColor(New_##Name)); } \
    QVariant Cellaro::Name##Property() const { return ControlHost::ColorPropertyValue(Name()); }       \
    void Cellaro::set##Name##Property(const QVariant& value) {                                        \
        set##Name(ControlHost::StoredColorFromProperty(value));                                       \
    }                                                                                                 \
    void Cellaro::reset##Name() { set##Name(GridDefaults::Name); }

CELLARO_COLOR_PROPERTY(BackColor)
CELLARO_COLOR_PROPERTY(BackColorBkg)
CELLARO_COLOR_PROPERTY(BackColorFixed)
CELLARO_COLOR_PROPERTY(BackColorSel)
CELLARO_COLOR_PROPERTY(ForeColor)
CELLARO_COLOR_PROPERTY(ForeColorFixed)
CELLARO_COLOR_PROPERTY(ForeColorSel)
CELLARO_COLOR_PROPERTY(GridColor)
CELLARO_COLOR_PROPERTY(GridColorFixed)
