#pragma once
// `orvel [--settings PATH]`: the calculator's windows. Two further options
// drive a run without a user, for screenshots and end-to-end tests:
// `--click NAME` (repeatable) clicks the named button once the main window
// is shown, in the order given, and `--screenshot FILE` then saves a picture
// of the window opened last (the main window when no other is open) and ends
// the program without saving the settings. `--hover NAME@X,Y` (repeatable),
// after the clicks, moves the mouse over the named control to that point in
// its pixels, as for a chart's hover box in a picture.

#include "CommandLineHelp.h"

#include <QStringList>

struct WindowOptions {
    QString settingsPath;  // empty: the default settings file
    QStringList clicks;
    QStringList hovers;  // NAME@X,Y
    QString screenshot;
};

// Reads the options; false with `error` set for an unknown option or a
// missing value.
bool ParseWindowOptions(const QStringList& args, WindowOptions& options, QString& error);

// The window's usage and options, for `orvel --help`.
CommandHelp WindowCommandHelp();

// Runs the windows until the program ends; returns the exit status.
int RunWindowMode(int& argc, char** argv, const WindowOptions& options);
