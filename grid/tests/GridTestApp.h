#pragma once
// One QApplication for all widget tests of the grid (offscreen platform).
#include <QApplication>

inline QApplication& GridTestApp() {
    static int argc = 1;
    static char name[] = "grid_widget_tests";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}
