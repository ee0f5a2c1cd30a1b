/*
 * Turns key, mouse and wheel events on a FlexGrid into moves of the current cell and block, border
 * drags that resize columns and rows, and scrolling, and raises the grid's key and mouse signals.
 * The handlers share the grid's State: each mouse event updates mouseRow and mouseCol, a press
 * sets drag, dragIndex and dragOrigin for the moves that follow, and the release clears drag.
 * Moves of the cell or block go through moveCurrent or moveSelEnd under a StructureHold. A double
 * click sets suppressClick so the next release raises no Click.
 */
#include "GridInput.h"

#include "FlexGridState.h"
#include <ControlHost/EventArguments.h>

#include <ControlHost/Twips.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

constexpr int BorderGrip = 3;  // pixels either side of a border that start a resize

// X and Y of a viewport point in twips relative to the widget.
void TwipsOf(const FlexGrid& grid, QPointF pos, float* x, float* y) {
    // pos is in viewport coordinates; adding the viewport's offset within the widget makes it
    // widget-relative before each pixel is scaled by TwipsPerPixel.
    const QPointF w = pos + QPointF(grid.viewport()->pos());
    *x = float(w.x() * ControlHost::TwipsPerPixel);
    *y = float(w.y() * ControlHost::TwipsPerPixel);
}

}  // namespace

// Starts from the current cell, or from the block's far corner (rowSel, colSel) when extending,
// applies the key's step, then clamps to the scrollable cells. Returns true for every navigation
// key even when nothing can move, so the key counts as handled.
bool GridInput::navigate(FlexGrid& g, short key, bool extend, bool ctrl) {
    FlexGrid::State& s = *g.d;
    const int rows = s.store.rows(), cols = s.store.cols();
    int r = extend ? s.rowSel : s.row;
    int c = extend ? s.colSel : s.col;
    // Whole rows of the view below the fixed rows, for Page Up/Down.
    const int page = std::max(1, (g.viewport()->height() - s.fixedHeight()) / std::max(1, s.defaultRowHeight));
    using namespace ControlHost;
    switch (key) {
    case vbKeyLeft: c = c - 1; break;
    case vbKeyRight: c = c + 1; break;
    case vbKeyUp: r = r - 1; break;
    case vbKeyDown: r = r + 1; break;
    // Example: a 300-pixel view with 20 pixels of fixed rows and a default row height of 20 gives
    // a page of 14 rows; rows with their own height don't change the step.
    case vbKeyPageUp: r = r - page; break;
    case vbKeyPageDown: r = r + page; break;
    case vbKeyHome: c = s.fixedCols; if (ctrl) r = s.fixedRows; break;
    case vbKeyEnd: c = cols - 1; if (ctrl) r = rows - 1; break;
    default: return false;
    }
    if (rows <= s.fixedRows || cols <= s.fixedCols) return true;  // nothing to move onto
    FlexGrid::State::StructureHold hold(s);  // (r, c) stays a cell through the events of the move
    // Clamping after the step keeps any move past an edge on the nearest scrollable cell: Up from
    // the first scrollable row stays there instead of entering the fixed rows.
    r = std::clamp(r, s.fixedRows, rows - 1);
    c = std::clamp(c, s.fixedCols, cols - 1);
    if (extend)
        g.moveSelEnd(r, c);
    else
        g.moveCurrent(r, c, false);
    g.ensureVisible(r, c);
    return true;
}

// KeyDown is raised before any navigation. A single typed character that fits a positive short,
// printable or a control character below 32, then raises KeyPress. A key with a code that neither
// navigates nor types is ignored so it reaches the parent; a key with code 0 is always accepted.
void GridInput::keyPress(FlexGrid& g, QKeyEvent* e) {
    short keyCode = ControlHost::KeyCodeFromQt(e->key());
    short shift = ControlHost::ShiftFromQt(e->modifiers());
    emit g.KeyDown(keyCode, shift);
    bool handled = keyCode != 0 && navigate(g, keyCode, (shift & GridSettings::vbShiftMask) != 0,
                                            (shift & GridSettings::vbCtrlMask) != 0);
    const QString text = e->text();
    if (text.size() == 1 && text[0].unicode() <= 0x7FFF && (text[0].isPrint() || text[0].unicode() < 32)) {
        short keyAscii = short(text[0].unicode());
        emit g.KeyPress(keyAscii);
        handled = true;
    }
    if (handled || keyCode == 0)
        e->accept();
    else
        e->ignore();  // Tab and the like go on to the parent
}

void GridInput::keyRelease(FlexGrid& g, QKeyEvent* e) {
    short keyCode = ControlHost::KeyCodeFromQt(e->key());
    short shift = ControlHost::ShiftFromQt(e->modifiers());
    emit g.KeyUp(keyCode, shift);
    e->accept();
}

// Column borders are tested only over the fixed rows and row borders only over the fixed columns;
// where both apply, as in the corner, a column border wins. The item found a grip's width past the
// point is stepped back by one when it starts within the grip, so the border is the trailing edge
// of the item before it.
bool GridInput::resizeTarget(const FlexGrid& g, QPoint pos, ResizeKind* kind, int* index) {
    const FlexGrid::State& s = *g.d;
    if ((s.allowUserResizing & GridSettings::flexResizeColumns) && pos.y() < s.fixedHeight()) {
        const int c = s.colAt(pos.x() + BorderGrip);
        if (c >= 0) {
            // The border at the right edge of the column left of the grip.
            const int left = c > 0 && s.colX(c) >= pos.x() - BorderGrip ? c - 1 : c;
            // Example: fixed column 0 and column 1, each 100 wide, LeftCol 1, point at x 98:
            // colAt(101) is 1, which starts at 100 within the grip, so left is 0, its edge 100
            // lies 2 pixels away and column 0 is the target.
            const qint64 edge = s.colX(left) + s.colWidth(left);
            // When columns are scrolled off, the column just before LeftCol has its edge exactly
            // at the end of the fixed area, yet it is never a target.
            if (std::abs(edge - pos.x()) <= BorderGrip && (left < s.fixedCols || left >= s.leftCol)) {
                *kind = ResizeColumn;
                *index = left;
                return true;
            }
        }
    }
    if ((s.allowUserResizing & GridSettings::flexResizeRows) && pos.x() < s.fixedWidth()) {
        const int r = s.rowAt(pos.y() + BorderGrip);
        if (r >= 0) {
            const int above = r > 0 && s.rowY(r) >= pos.y() - BorderGrip ? r - 1 : r;
            const qint64 edge = s.rowY(above) + s.rowHeight(above);
            if (std::abs(edge - pos.y()) <= BorderGrip && (above < s.fixedRows || above >= s.topRow)) {
                *kind = ResizeRow;
                *index = above;
                return true;
            }
        }
    }
    return false;
}

void GridInput::mousePress(FlexGrid& g, QMouseEvent* e) {
    FlexGrid::State& s = *g.d;
    const QPoint pos = e->position().toPoint();
    const int r = s.rowAt(pos.y()), c = s.colAt(pos.x());
    s.mouseRow = r;
    s.mouseCol = c;
    const bool shiftKey = e->modifiers() & Qt::ShiftModifier;
    ResizeKind kind = ResizeColumn;
        int index = -1;
    if (e->button() == Qt::LeftButton) {
        const int rows = s.store.rows(), cols = s.store.cols();
        if (resizeTarget(g, pos, &kind, &index)) {
            s.drag = kind == ResizeColumn ? FlexGrid::State::Drag::ResizeCol : FlexGrid::State::Drag::ResizeRow;
            s.dragIndex = index;
            // Each later move sets the size to the pointer's distance from this leading edge:
            // origin 100, pointer at 160, width 60.
            s.dragOrigin = int(kind == ResizeColumn ? s.colX(index) : s.rowY(index));
        } else if (r >= 0 && c >= 0) {
            // (r, c), rows and cols stay valid through the events of the moves.
            FlexGrid::State::StructureHold hold(s);
            const bool fixedRow = r < s.fixedRows, fixedCol = c < s.fixedCols;
            if (!fixedRow && !fixedCol) {
                if (shiftKey)
                    g.moveSelEnd(r, c);
                else
                    g.moveCurrent(r, c, false);
                g.ensureVisible(r, c);
                s.drag = FlexGrid::State::Drag::Select;
            } else if (s.allowBigSelection && rows > s.fixedRows && cols > s.fixedCols) {
                // A header selects its whole column or row; the corner selects everything.
                const int top = fixedRow ? s.fixedRows : r, left = fixedCol ? s.fixedCols : c;
                // Example: in a grid of 10 rows with one fixed row, a press on the header of
                // column 3 makes row 1 of column 3 current and stretches the block to row 9.
                g.moveCurrent(top, left, false);
                g.moveSelEnd(fixedRow ? rows - 1 : r, fixedCol ? cols - 1 : c);
            }
        }
    }
    short button = ControlHost::ButtonsFromQt(e->button());
    short shift = ControlHost::ShiftFromQt(e->modifiers());
    float x = 0, y = 0;
    TwipsOf(g, e->position(), &x, &y);
    emit g.MouseDown(button, shift, x, y);
}

// The drag set by the press decides the work: a resize drag changes the size on every move and
// calls structureChanged, a select drag stretches the block, and with no drag the cursor shows
// whether a border lies under the pointer.
void GridInput::mouseMove(FlexGrid& g, QMouseEvent* e) {
    FlexGrid::State& s = *g.d;
    const QPoint pos = e->position().toPoint();
    const int r = s.rowAt(pos.y()), c = s.colAt(pos.x());
    s.mouseRow = r;
    s.mouseCol = c;
    using Drag = FlexGrid::State::Drag;
    if (s.drag == Drag::ResizeCol) {
        s.store.setColWidth(s.dragIndex, std::max(0, pos.x() - s.dragOrigin));
        g.structureChanged();
    } else if (s.drag == Drag::ResizeRow) {
        s.store.setRowHeight(s.dragIndex, std::max(0, pos.y() - s.dragOrigin));
        g.structureChanged();
    } else if (s.drag == Drag::Select) {
        // Past the edge of the view the block follows the last cell in that
        // direction, scrolling it into view.
        int rr = r, cc = c;
        if (rr < 0) rr = pos.y() < 0 ? s.topRow : s.store.rows() - 1;
        if (cc < 0) cc = pos.x() < 0 ? s.leftCol : s.store.cols() - 1;
        // Past the bottom edge the next row is taken, so ensureVisible brings one more row into
        // view per move; over the fixed rows the row above TopRow is taken, scrolling back.
        if (pos.y() >= g.viewport()->height() && rr < s.store.rows() - 1) rr = rr + 1;
        if (pos.y() < s.fixedHeight() && s.topRow > s.fixedRows) rr = s.topRow - 1;
        if (pos.x() >= g.viewport()->width() && cc < s.store.cols() - 1) cc = cc + 1;
        if (pos.x() < s.fixedWidth() && s.leftCol > s.fixedCols) cc = s.leftCol - 1;
        rr = std::max(rr, s.fixedRows);
        cc = std::max(cc, s.fixedCols);
        FlexGrid::State::StructureHold hold(s);  // (rr, cc) stays a cell through SelChange
        g.moveSelEnd(rr, cc);
        g.ensureVisible(rr, cc);
    } else {
        ResizeKind kind = ResizeColumn;
        int index = -1;
        if (s.allowUserResizing != GridSettings::flexResizeNone && resizeTarget(g, pos, &kind, &index))
            g.viewport()->setCursor(kind == ResizeColumn ? Qt::SplitHCursor : Qt::SplitVCursor);
        else
            g.applyCursor();
    }
    short button = ControlHost::ButtonsFromQt(e->buttons());
    short shift = ControlHost::ShiftFromQt(e->modifiers());
    float x = 0, y = 0;
    TwipsOf(g, e->position(), &x, &y);
    emit g.MouseMove(button, shift, x, y);
}

// The drag ends before MouseUp is raised. Click follows MouseUp for the left button only, and is
// skipped once after a double click, which clears suppressClick.
void GridInput::mouseRelease(FlexGrid& g, QMouseEvent* e) {
    FlexGrid::State& s = *g.d;
    s.drag = FlexGrid::State::Drag::None;
    const QPoint pos = e->position().toPoint();
    s.mouseRow = s.rowAt(pos.y());
    s.mouseCol = s.colAt(pos.x());
    short button = ControlHost::ButtonsFromQt(e->button());
    short shift = ControlHost::ShiftFromQt(e->modifiers());
    float x = 0, y = 0;
    TwipsOf(g, e->position(), &x, &y);
    emit g.MouseUp(button, shift, x, y);
    if (e->button() == Qt::LeftButton) {
        if (s.suppressClick)
            s.suppressClick = false;
        else
            emit g.Click();
    }
}

void GridInput::mouseDoubleClick(FlexGrid& g, QMouseEvent* e) {
    // Only the left button double-clicks; a quick second press of another
    // button is a press like the first.
    if (e->button() != Qt::LeftButton) {
        mousePress(g, e);
        return;
    }
    FlexGrid::State& s = *g.d;
    const QPoint pos = e->position().toPoint();
    s.mouseRow = s.rowAt(pos.y());
    s.mouseCol = s.colAt(pos.x());
    s.suppressClick = true;
    emit g.DblClick();
}

// Each 120 units of angleDelta are one notch: vertical notches scroll three rows; horizontal ones,
// or vertical ones with Shift, one column. Example: one notch away from the user, 120, gives
// TopRow - 3.
void GridInput::wheel(FlexGrid& g, QWheelEvent* e) {
    FlexGrid::State& s = *g.d;
    const QPoint steps = e->angleDelta() / 120;
    const bool sideways = steps.y() == 0 || (e->modifiers() & Qt::ShiftModifier);
    const int amount = steps.y() != 0 ? steps.y() : steps.x();
    if (sideways)
        g.setView(s.topRow, s.leftCol - amount);
    else
        g.setView(s.topRow - 3 * amount, s.leftCol);
    e->accept();
}
