#pragma once
// The calculator's windows (plain widgets, not dialogs or main windows) are
// windows to assistive tools, as a dialog is; Qt's own reading of a
// top-level widget calls it a client area. Each window's constructor calls
// this; the first call installs the reading.
void ReportWindowRole();
