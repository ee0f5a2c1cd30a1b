#pragma once
// The design-time settings of the schedule windows' grids, as their forms
// store them: read-only cells, 7 columns without a fixed column, whole-row
// selection in light yellow, flat, the forms' font.

#include <ControlHost/PropertyBag.h>

ControlHost::PropertyBag ScheduleGridSettings();
