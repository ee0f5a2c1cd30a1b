#pragma once
// What an assistive tool (a screen reader, through Qt's accessibility) sees
// of the grid widget: a table whose cells are the grid's cells, the fixed
// rows and columns as its headers, the current cell as the focused cell and
// the selected block as the selected cells.
//
// The table is the widget's own accessible object, created by a factory that
// FlexGrid installs before its first instance exists. Its cells are small
// objects kept in Qt's accessibility cache (no item objects in the grid) and
// named by position: a cell stays valid while the grid has that row and
// column, answers as an empty, invalid cell once the grid shrinks below it or
// is destroyed, and is dropped from the cache with its table.
//
// The table's name is the widget's accessible name; a grid that is the
// focus proxy of another widget (the grid control that wraps it) takes that
// widget's name and description when it has none of its own, so that the
// object that takes the keyboard focus is the one a host named.
#include <QAccessible>

class FlexGrid;

namespace GridAccessibility {

// Installs the factory that gives every FlexGrid its table (once a process).
void InstallFactory();

// What the widget tells assistive tools, sent only while accessibility is
// active (a tool listens, or a test asked for it):
// the current cell moved: the table's focused child, when the grid has the
// keyboard focus.
void CurrentCellMoved(FlexGrid& grid);
// the selected block changed.
void SelectionChanged(FlexGrid& grid);
// rows or columns came or went: cells past the new edges are dropped.
void StructureChanged(FlexGrid& grid);

// The child index of cell (row, col) in the grid's table: row by row, fixed
// cells included.
int ChildIndex(const FlexGrid& grid, int row, int col);

// The table's name: the grid's accessible name, else that of the widget it
// is the focus proxy of.
QString TableName(const FlexGrid& grid);
// A scrollable cell's row label and column header («Месяц 7, Платеж»);
// empty for a fixed cell.
QString CellDescription(const FlexGrid& grid, int row, int col);

}  // namespace GridAccessibility
