#pragma once
// `orvel [--settings PATH]`: the calculator's windows. Further options drive
// a run without a user, for screenshots and end-to-end tests: `--click NAME`
// (repeatable) clicks the named button once the main window is shown, in the
// order given; `--prepay MONTH:AMOUNT[:term|payment][:monthly]` (repeatable)
// then gives the schedule windows the clicks opened these prepayments, as
// «Применить» of their prepayment form would; `--hover NAME@X,Y`
// (repeatable), after the clicks and prepayments, moves the mouse over the
// named control to that point in its pixels, as for a chart's hover box in a
// picture; `--popup NAME` then opens the named control's popup (a field's
// context menu, a date picker's calendar); `--palette light|dark` shows the
// windows under Fusion's light or dark palette instead of the desktop's; and
// `--screenshot FILE` saves a
// picture of the window opened last (the main window when no other is open)
// with the popup over it, and ends the program without saving the settings.

#include "CommandLineHelp.h"
#include "Prepayment.h"

#include <QStringList>

#include <vector>

class QApplication;

struct WindowOptions {
    QString settingsPath;  // empty: the default settings file
    QStringList clicks;
    QStringList hovers;  // NAME@X,Y
    QString popup;  // empty: none
    QString palette;  // "light", "dark", or empty: the desktop's
    std::vector<Prepayment> prepayments;
    QString screenshot;
};

// Reads the options; false with `error` set for an unknown option or a
// missing value.
bool ParseWindowOptions(const QStringList& args, WindowOptions& options, QString& error);

// The window's usage and options, for `orvel --help`.
CommandHelp WindowCommandHelp();

// What the program sets on its application before any window: its names,
// the forms' fonts, and Russian for Qt's own texts whatever the locale.
void PrepareWindowApplication(QApplication& app);

// Runs the windows until the program ends; returns the exit status.
int RunWindowMode(int& argc, char** argv, const WindowOptions& options);
