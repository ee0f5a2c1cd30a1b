#pragma once
// Paints a FlexGrid's viewport from its cell store.
#include "FlexGrid.h"

class QPaintEvent;

class GridPainter {
public:
    static void paint(FlexGrid& grid, QPaintEvent* event);
};
