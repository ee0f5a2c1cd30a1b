// The link label's four colours as Qt properties for Designer and .ui forms:
// a QColor to read, a QColor or a stored number to write, and a reset to the
// newly placed colour (a system colour stays one). The members with numbers
// are in Vistel.cpp; a let with a QColor stores it as a plain colour.
#include "VistelPrivate.h"

#include <ControlHost/ColorProperty.h>

#define VISTEL_COLOR_PROPERTY(Name)                                                                  \
    void Vistel::set##Name(const QColor& New_##Name) { set##Name(ControlHost::OleFromColor(New_##Name)); } \
    QVariant Vistel::Name##Property() const { return ControlHost::ColorPropertyValue(Name()); }       \
    void Vistel::set##Name##Property(const QVariant& value) {                                        \
        set##Name(ControlHost::StoredColorFromProperty(value));                                      \
    }                                                                                                \
    void Vistel::reset##Name() { set##Name(VistelDefaults::Name); }

VISTEL_COLOR_PROPERTY(BackColor)
VISTEL_COLOR_PROPERTY(ForeColor)
VISTEL_COLOR_PROPERTY(MouseOverBackColor)
VISTEL_COLOR_PROPERTY(MouseOverForeColor)
