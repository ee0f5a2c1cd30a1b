#pragma once
// The walk over the grid widget's selected block that the selection object's
// members share: rows Row..RowSel (read once), for each row columns
// Col..ColSel (read afresh). A block given from its lower or right end has no
// rows or no columns to visit. The current cell and the selection stay.
#include "FlexGrid.h"

template <class Visit, class EndRow>
void WalkBlock(FlexGrid& grid, Visit visit, EndRow endRow) {
    const qint32 lastRow = grid.RowSel();
    for (qint32 r = grid.Row(); r <= lastRow; ++r) {
        const qint32 lastCol = grid.ColSel();
        for (qint32 c = grid.Col(); c <= lastCol; ++c) visit(r, c);
        endRow();
    }
}

template <class Visit>
void WalkBlock(FlexGrid& grid, Visit visit) {
    WalkBlock(grid, visit, [] {});
}
