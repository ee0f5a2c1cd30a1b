#pragma once
// Marks the classes and functions that the grid control library exports; the
// library is built with hidden visibility, so everything else (the grid
// widget among it) stays inside.
#define CELLARO_EXPORT __attribute__((visibility("default")))
// Members of exported classes that only the library itself uses.
#define CELLARO_HIDDEN __attribute__((visibility("hidden")))
