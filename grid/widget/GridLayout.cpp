// Where rows and columns lie in the viewport: fixed rows/columns at the top
// and left, the scrollable ones from TopRow/LeftCol on. With no size of its
// own anywhere, spans are computed by multiplication; otherwise the walks stay
// within what is visible wherever the caller allows it.
#include "FlexGridState.h"

qint64 FlexGrid::State::rowSpan(int a, int b) const {
    if (b <= a) return 0;
    if (store.customHeights() == 0) return qint64(b - a) * defaultRowHeight;
    qint64 sum = 0;
    for (int r = a; r < b; ++r) sum += rowHeight(r);
    return sum;
}

qint64 FlexGrid::State::colSpan(int a, int b) const {
    if (b <= a) return 0;
    if (store.customWidths() == 0) return qint64(b - a) * defaultColWidth;
    qint64 sum = 0;
    for (int c = a; c < b; ++c) sum += colWidth(c);
    return sum;
}

qint64 FlexGrid::State::rowY(int r) const {
    if (r < fixedRows) return rowSpan(0, r);
    return fixedHeight() + (r >= topRow ? rowSpan(topRow, r) : -rowSpan(r, topRow));
}

qint64 FlexGrid::State::colX(int c) const {
    if (c < fixedCols) return colSpan(0, c);
    return fixedWidth() + (c >= leftCol ? colSpan(leftCol, c) : -colSpan(c, leftCol));
}

int FlexGrid::State::rowAt(int y) const {
    if (y < 0) return -1;
    int acc = 0;
    for (int r = 0; r < fixedRows; ++r) {
        acc += rowHeight(r);
        if (y < acc) return r;
    }
    for (int r = topRow; r < store.rows(); ++r) {
        acc += rowHeight(r);
        if (y < acc) return r;
    }
    return -1;
}

int FlexGrid::State::colAt(int x) const {
    if (x < 0) return -1;
    int acc = 0;
    for (int c = 0; c < fixedCols; ++c) {
        acc += colWidth(c);
        if (x < acc) return c;
    }
    for (int c = leftCol; c < store.cols(); ++c) {
        acc += colWidth(c);
        if (x < acc) return c;
    }
    return -1;
}

namespace {
// Walks back from `last` while the items still fit into `room`; returns the
// first item of that run (at least `first`, at most `last`).
template <class Size>
int FirstFitting(int first, int last, qint64 room, Size size) {
    qint64 acc = 0;
    for (int i = last; i >= first; --i) {
        acc += size(i);
        if (acc > room) return std::min(i + 1, last);
    }
    return first;
}
}  // namespace

int FlexGrid::State::maxTopRow(int viewHeight) const {
    const int rows = store.rows();
    if (rows <= fixedRows) return fixedRows;
    return FirstFitting(fixedRows, rows - 1, qint64(viewHeight) - fixedHeight(),
                        [this](int r) { return rowHeight(r); });
}

int FlexGrid::State::maxLeftCol(int viewWidth) const {
    const int cols = store.cols();
    if (cols <= fixedCols) return fixedCols;
    return FirstFitting(fixedCols, cols - 1, qint64(viewWidth) - fixedWidth(),
                        [this](int c) { return colWidth(c); });
}

int FlexGrid::State::topRowShowing(int r, int viewHeight) const {
    if (r < fixedRows) return topRow;
    if (r <= topRow) return r;
    const qint64 room = qint64(viewHeight) - fixedHeight();
    // Is the row already fully in view? Walk at most a view's worth of rows.
    qint64 acc = 0;
    for (int i = topRow; i <= r; ++i) {
        acc += rowHeight(i);
        if (acc > room) return FirstFitting(topRow, r, room, [this](int k) { return rowHeight(k); });
    }
    return topRow;
}

int FlexGrid::State::leftColShowing(int c, int viewWidth) const {
    if (c < fixedCols) return leftCol;
    if (c <= leftCol) return c;
    const qint64 room = qint64(viewWidth) - fixedWidth();
    qint64 acc = 0;
    for (int i = leftCol; i <= c; ++i) {
        acc += colWidth(i);
        if (acc > room) return FirstFitting(leftCol, c, room, [this](int k) { return colWidth(k); });
    }
    return leftCol;
}

bool FlexGrid::State::inHighlightedBlock(int r, int c) const {
    if (r < fixedRows || c < fixedCols) return false;
    switch (selectionMode) {
    case GridSettings::flexSelectionByRow:
        return r >= selTop() && r <= selBottom();
    case GridSettings::flexSelectionByColumn:
        return c >= selLeft() && c <= selRight();
    default:
        // The current cell itself keeps its own colours inside the block.
        if (r == row && c == col) return false;
        return r >= selTop() && r <= selBottom() && c >= selLeft() && c <= selRight();
    }
}
