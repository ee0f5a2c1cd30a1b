#pragma once
// Keyboard and mouse of a FlexGrid: raises the key and mouse events with their
// by-reference arguments, moves the current cell and the block, resizes
// columns and rows by their borders, scrolls with the wheel.
#include "FlexGrid.h"

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

class GridInput {
public:
    static void keyPress(FlexGrid& grid, QKeyEvent* event);
    static void keyRelease(FlexGrid& grid, QKeyEvent* event);
    static void mousePress(FlexGrid& grid, QMouseEvent* event);
    static void mouseMove(FlexGrid& grid, QMouseEvent* event);
    static void mouseRelease(FlexGrid& grid, QMouseEvent* event);
    static void mouseDoubleClick(FlexGrid& grid, QMouseEvent* event);
    static void wheel(FlexGrid& grid, QWheelEvent* event);

private:
    // Moves the current cell (or, with `extend`, the far corner of the block)
    // for a navigation key; false for any other key.
    static bool navigate(FlexGrid& grid, short keyCode, bool extend, bool ctrl);
    // What a drag on a border of the fixed area resizes.
    enum ResizeKind { ResizeColumn = 1, ResizeRow = 2 };
    // The column or row whose border lies under a point of
    // the fixed area, when user resizing allows it.
    static bool resizeTarget(const FlexGrid& grid, QPoint pos, ResizeKind* kind, int* index);
};
