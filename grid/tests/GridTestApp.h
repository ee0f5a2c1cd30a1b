#pragma once
// The grid tests run inside one QApplication, created by testsupport/QtTestMain.cpp
// before any test and destroyed before the program's static objects.
#include <QApplication>

inline QApplication& GridTestApp() { return *static_cast<QApplication*>(QApplication::instance()); }
