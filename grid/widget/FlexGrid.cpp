// FlexGrid: structure, current cell and block, view, texts, rows and columns.
// Look and behaviour settings are in FlexGridLook.cpp, the current cell's
// format in CellFormatting.cpp, painting in GridPainter.cpp and keyboard and
// mouse in GridInput.cpp.
#include "FlexGrid.h"

#include "FlexGridState.h"
#include "GridAccessible.h"
#include "GridInput.h"
#include "GridPainter.h"
#include "RowSort.h"

#include <ControlHost/FontMapping.h>
#include <ControlHost/Twips.h>
#include <PavoraCore/VbError.h>

#include <QFontMetrics>
#include <QScrollBar>
#include <QStringList>

#include <limits>

namespace {

// Upper bound of the cell count, so that a mistaken size is refused with an
// error instead of exhausting memory.
constexpr qint64 MaxCells = 50'000'000;

// Never returns; every check in this file throws before any state changes.
[[noreturn]] void Throw(int number, const QString& text) { throw VbError(number, text.toStdString()); }

// A position in pixels as twips; one that does not fit a Long is an overflow.
qint32 PositionTwips(qint64 pixels) {
    // Multiplied in 64 bits, so the product itself cannot wrap before the Long range check.
    const qint64 twips = pixels * ControlHost::TwipsPerPixel;
    if (twips < std::numeric_limits<qint32>::min() || twips > std::numeric_limits<qint32>::max())
        Throw(VbError::Overflow, QStringLiteral("Переполнение: позиция %1 пикселей вне диапазона твипов").arg(pixels));
    return qint32(twips);
}

}  // namespace

// The store gets its 2x2 size before setFont, because setFont runs structureChanged, which clamps
// the current cell against the store. setFont here is FlexGrid's own, so the default row height
// follows the form font.
FlexGrid::FlexGrid(QWidget* parent) : QAbstractScrollArea(parent), d(std::make_unique<State>()) {
    ControlHost::InstallFontSubstitutions();
    GridAccessibility::InstallFactory();
    d->store.resize(2, 2);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    // Qt does not clear the viewport before a paint event, so each paint must cover all of the
    // area it updates.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(ControlHost::FormFont());
    applyFrame();
    updateScrollBars();
}

FlexGrid::~FlexGrid() = default;

const CellStore& FlexGrid::store() const { return d->store; }

QSize FlexGrid::sizeHint() const { return QSize(320, 160); }

// ---- Checks ------------------------------------------------------------------

#define CHECK_ROW(r)                                                                                    \
    do {                                                                                                \
        if ((r) < 0 || (r) >= d->store.rows())                                                          \
            Throw(VbError::SubscriptOutOfRange,                                                         \
                  QStringLiteral("Недопустимый номер строки: %1 (строки 0..%2)").arg(r).arg(d->store.rows() - 1)); \
    } while (0)
#define CHECK_COL(c)                                                                                    \
    do {                                                                                                \
        if ((c) < 0 || (c) >= d->store.cols())                                                          \
            Throw(VbError::SubscriptOutOfRange,                                                         \
                  QStringLiteral("Недопустимый номер столбца: %1 (столбцы 0..%2)").arg(c).arg(d->store.cols() - 1)); \
    } while (0)

// ---- Size and structure --------------------------------------------------------

qint32 FlexGrid::Rows() const { return d->store.rows(); }
qint32 FlexGrid::Cols() const { return d->store.cols(); }
qint32 FlexGrid::FixedRows() const { return d->fixedRows; }
qint32 FlexGrid::FixedCols() const { return d->fixedCols; }

// The product is taken in 64 bits: 100000 rows by 100000 columns is 10^10 cells and is refused,
// not wrapped.
bool FlexGrid::FitsCellLimit(qint64 rows, qint64 cols) { return rows * cols <= MaxCells; }

void FlexGrid::setRows(qint32 New_Rows) {
    checkStructureFree("Rows");
    if (New_Rows < 1 || New_Rows < d->fixedRows)
        Throw(VbError::InvalidCall, QStringLiteral("Недопустимое число строк: %1 (не меньше 1 и не меньше FixedRows = %2)")
                                        .arg(New_Rows).arg(d->fixedRows));
    if (!FitsCellLimit(New_Rows, d->store.cols()))
        Throw(VbError::InvalidCall, QStringLiteral("Слишком много ячеек: %1 строк").arg(New_Rows));
    // An unchanged count returns after the checks, with no repaint and no events.
    if (New_Rows == d->store.rows()) return;
    d->store.resize(New_Rows, d->store.cols());
    structureChanged();
}

void FlexGrid::setCols(qint32 New_Cols) {
    checkStructureFree("Cols");
    if (New_Cols < 1 || New_Cols < d->fixedCols)
        Throw(VbError::InvalidCall, QStringLiteral("Недопустимое число столбцов: %1 (не меньше 1 и не меньше FixedCols = %2)")
                                        .arg(New_Cols).arg(d->fixedCols));
    if (!FitsCellLimit(d->store.rows(), New_Cols))
        Throw(VbError::InvalidCall, QStringLiteral("Слишком много ячеек: %1 столбцов").arg(New_Cols));
    if (New_Cols == d->store.cols()) return;
    d->store.resize(d->store.rows(), New_Cols);
    structureChanged();
}

void FlexGrid::setFixedRows(qint32 New_FixedRows) {
    checkStructureFree("FixedRows");
    if (New_FixedRows < 0 || New_FixedRows > d->store.rows())
        Throw(VbError::InvalidCall, QStringLiteral("Недопустимое значение FixedRows: %1 (0..%2)")
                                        .arg(New_FixedRows).arg(d->store.rows()));
    // A view that starts at the first scrollable row keeps doing so.
    const bool unscrolled = d->topRow == d->fixedRows;
    d->fixedRows = New_FixedRows;
    // Example: FixedRows 1 and TopRow 1, then FixedRows 3: TopRow becomes 3; scrolled to 5, it
    // stays 5; with FixedRows 7, TopRow rises to 7.
    d->topRow = unscrolled ? d->fixedRows : std::max(d->topRow, d->fixedRows);
    structureChanged();
}

void FlexGrid::setFixedCols(qint32 New_FixedCols) {
    checkStructureFree("FixedCols");
    if (New_FixedCols < 0 || New_FixedCols > d->store.cols())
        Throw(VbError::InvalidCall, QStringLiteral("Недопустимое значение FixedCols: %1 (0..%2)")
                                        .arg(New_FixedCols).arg(d->store.cols()));
    // A view that starts at the first scrollable column keeps doing so.
    const bool unscrolled = d->leftCol == d->fixedCols;
    d->fixedCols = New_FixedCols;
    d->leftCol = unscrolled ? d->fixedCols : std::max(d->leftCol, d->fixedCols);
    structureChanged();
}

void FlexGrid::checkStructureFree(const char* member) const {
    // While structureHeld is positive, as during the holds in moveCurrent and setSort, every
    // structural setter throws instead of changing rows or columns under a running handler.
    if (d->structureHeld > 0)
        Throw(VbError::InvalidCall,
              QStringLiteral("%1 нельзя менять из обработчика события, пока сетка работает со своими строками")
                  .arg(QLatin1String(member)));
}

// Keeps the current cell, the block and the view inside a changed structure;
// a current cell that had to move is reported like any other move.
void FlexGrid::structureChanged() {
    // Clamping comes first so the scroll bars, the repaint and the accessibility notice all see a
    // valid current cell.
    clampCurrent();
    updateScrollBars();
    repaintAll();
    GridAccessibility::StructureChanged(*this);
}

void FlexGrid::clampCurrent() {
    const int lastRow = d->store.rows() - 1, lastCol = d->store.cols() - 1;
    const int r = std::min(d->row, lastRow), c = std::min(d->col, lastCol);
    // The block's far corner is clamped quietly, with no SelChange of its own, while a current
    // cell that has to move goes through moveCurrent with byCode false. Example: 5 rows and Row 4,
    // then Rows = 3: Row becomes 2.
    d->rowSel = std::min(d->rowSel, lastRow);
    d->colSel = std::min(d->colSel, lastCol);
    if (r != d->row || c != d->col) moveCurrent(r, c, false);
}

// ---- Current cell and block ------------------------------------------------------

qint32 FlexGrid::Row() const { return d->row; }
qint32 FlexGrid::Col() const { return d->col; }
qint32 FlexGrid::RowSel() const { return d->rowSel; }
qint32 FlexGrid::ColSel() const { return d->colSel; }

void FlexGrid::setRow(qint32 New_Row) {
    CHECK_ROW(New_Row);
    moveCurrent(New_Row, d->col, true);
}

void FlexGrid::setCol(qint32 New_Col) {
    CHECK_COL(New_Col);
    moveCurrent(d->row, New_Col, true);
}

void FlexGrid::setRowSel(qint32 New_RowSel) {
    CHECK_ROW(New_RowSel);
    moveSelEnd(New_RowSel, d->colSel);
}

void FlexGrid::setColSel(qint32 New_ColSel) {
    CHECK_COL(New_ColSel);
    moveSelEnd(d->rowSel, New_ColSel);
}

void FlexGrid::moveCurrent(int r, int c, bool byCode) {
    // (r, c) must stay a cell while the handlers of these events run.
    State::StructureHold hold(*d);
    // selChanged also holds when the cell stays but the block had been extended, since the move
    // collapses the block onto the cell.
    const bool moved = r != d->row || c != d->col;
    const bool selChanged = r != d->rowSel || c != d->colSel || moved;
    // LeaveCell fires before the fields change, so its handlers still see the old cell.
    if (moved) emit LeaveCell();
    d->row = d->rowSel = r;
    d->col = d->colSel = c;
    repaintAll();
    // Told before the host's handlers run, which may move the cell again
    // (and tell it again).
    if (moved) GridAccessibility::CurrentCellMoved(*this);
    if (selChanged) GridAccessibility::SelectionChanged(*this);
    if (moved) emit EnterCell();
    // A code assignment fires RowColChange even to the cell it is already on; a clamp fires it
    // only when the cell moved.
    if (moved || byCode) emit RowColChange();
    if (selChanged) emit SelChange();
}

void FlexGrid::moveSelEnd(int rowSel, int colSel) {
    // Only the block's far corner moves; the current cell stays, and an unchanged corner fires
    // nothing.
    if (rowSel == d->rowSel && colSel == d->colSel) return;
    d->rowSel = rowSel;
    d->colSel = colSel;
    repaintAll();
    GridAccessibility::SelectionChanged(*this);
    emit SelChange();
}

// ---- View --------------------------------------------------------------------------

qint32 FlexGrid::TopRow() const { return d->topRow; }
qint32 FlexGrid::LeftCol() const { return d->leftCol; }

void FlexGrid::setTopRow(qint32 New_TopRow) {
    // setView may clamp further to the scroll range, so TopRow can read back smaller than the
    // value set.
    if (New_TopRow < d->fixedRows || New_TopRow >= d->store.rows())
        Throw(VbError::SubscriptOutOfRange, QStringLiteral("Недопустимое значение TopRow: %1 (%2..%3)")
                                                .arg(New_TopRow).arg(d->fixedRows).arg(d->store.rows() - 1));
    setView(New_TopRow, d->leftCol);
}

void FlexGrid::setLeftCol(qint32 New_LeftCol) {
    if (New_LeftCol < d->fixedCols || New_LeftCol >= d->store.cols())
        Throw(VbError::SubscriptOutOfRange, QStringLiteral("Недопустимое значение LeftCol: %1 (%2..%3)")
                                                .arg(New_LeftCol).arg(d->fixedCols).arg(d->store.cols() - 1));
    setView(d->topRow, New_LeftCol);
}

// Moves the view (clamped to the scroll range) and reports a real move.
void FlexGrid::setView(int top, int left) {
    // std::max keeps clamp's low bound at or below its high bound when the scroll range ends
    // before the fixed rows.
    top = std::clamp(top, d->fixedRows, std::max(d->fixedRows, d->maxTopRow(viewport()->height())));
    left = std::clamp(left, d->fixedCols, std::max(d->fixedCols, d->maxLeftCol(viewport()->width())));
    if (top == d->topRow && left == d->leftCol) return;
    d->topRow = top;
    d->leftCol = left;
    updateScrollBars();
    repaintAll();
    emit Scroll();
}

void FlexGrid::updateScrollBars() {
    const int maxTop = std::max(d->fixedRows, d->maxTopRow(viewport()->height()));
    const int maxLeft = std::max(d->fixedCols, d->maxLeftCol(viewport()->width()));
    // syncingBars is set around the range and value calls because they can move a bar and call
    // scrollContentsBy, which would otherwise run setView from inside this update.
    d->syncingBars = true;
    verticalScrollBar()->setRange(0, maxTop - d->fixedRows);
    // The page step is estimated from default sizes: 170 pixels high with 20 fixed and an 18 pixel
    // default row gives 150 / 18 = 8 rows.
    verticalScrollBar()->setPageStep(std::max(1, (viewport()->height() - d->fixedHeight()) / std::max(1, d->defaultRowHeight)));
    horizontalScrollBar()->setRange(0, maxLeft - d->fixedCols);
    horizontalScrollBar()->setPageStep(std::max(1, (viewport()->width() - d->fixedWidth()) / std::max(1, d->defaultColWidth)));
    d->syncingBars = false;
    const int top = std::clamp(d->topRow, d->fixedRows, maxTop);
    const int left = std::clamp(d->leftCol, d->fixedCols, maxLeft);
    d->syncingBars = true;
    verticalScrollBar()->setValue(top - d->fixedRows);
    horizontalScrollBar()->setValue(left - d->fixedCols);
    d->syncingBars = false;
    // A resize that shrinks the scroll range pulls the view back and reports it as a Scroll.
    if (top != d->topRow || left != d->leftCol) {
        d->topRow = top;
        d->leftCol = left;
        repaintAll();
        emit Scroll();
    }
}

void FlexGrid::scrollContentsBy(int, int) {
    if (d->syncingBars) return;
    // Qt's pixel deltas are ignored; the view is rebuilt from the bar values, where 0 means the
    // first scrollable row or column.
    setView(verticalScrollBar()->value() + d->fixedRows, horizontalScrollBar()->value() + d->fixedCols);
}

void FlexGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void FlexGrid::ensureVisible(int r, int c) {
    // The top row and left column that show (r, c) come from State; setView clamps them and emits
    // Scroll only on a real move.
    setView(d->topRowShowing(r, viewport()->height()), d->leftColShowing(c, viewport()->width()));
}

qint32 FlexGrid::ScrollBars() const { return d->scrollBars; }

void FlexGrid::setScrollBars(qint32 New_ScrollBars) {
    if (New_ScrollBars < GridSettings::flexScrollBarNone || New_ScrollBars > GridSettings::flexScrollBarBoth)
        Throw(VbError::InvalidCall, QStringLiteral("Недопустимое значение ScrollBars: %1 (0..3)").arg(New_ScrollBars));
    d->scrollBars = New_ScrollBars;
    // The horizontal and vertical values are bits, so flexScrollBarBoth turns both on; a bar that
    // is on is shown only as needed.
    setHorizontalScrollBarPolicy((New_ScrollBars & GridSettings::flexScrollBarHorizontal) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy((New_ScrollBars & GridSettings::flexScrollBarVertical) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    updateScrollBars();
}

bool FlexGrid::Redraw() const { return d->redraw; }

void FlexGrid::setRedraw(bool New_Redraw) {
    // While false, repaintAll and updateCell do nothing; turning it on repaints once.
    d->redraw = New_Redraw;
    if (New_Redraw) repaintAll();
}

void FlexGrid::Refresh() {
    updateScrollBars();
    // repaint() paints at once, unlike the queued update of repaintAll.
    viewport()->repaint();
}

// ---- Texts -------------------------------------------------------------------------

QString FlexGrid::TextMatrix(qint32 Row, qint32 Col) const {
    CHECK_ROW(Row);
    CHECK_COL(Col);
    return d->store.text(Row, Col);
}

void FlexGrid::setTextMatrix(qint32 Row, qint32 Col, const QString& New_TextMatrix) {
    CHECK_ROW(Row);
    CHECK_COL(Col);
    d->store.setText(Row, Col, New_TextMatrix);
    updateCell(Row, Col);
}

// Repaints one cell if it is in view; a hidden grid or one with Redraw off
// costs nothing here, so filling a large grid stays cheap.
void FlexGrid::updateCell(int r, int c) {
    // A pending full repaint already covers this cell.
    if (!d->redraw || !isVisible() || d->repaintPending) return;
    // A scrollable row above TopRow or a scrollable column left of LeftCol is off screen.
    if ((r >= d->fixedRows && r < d->topRow) || (c >= d->fixedCols && c < d->leftCol)) return;
    const int h = viewport()->height(), w = viewport()->width();
    // Walk only as far as the view reaches.
    qint64 y = r < d->fixedRows ? d->rowSpan(0, r) : d->fixedHeight();
    if (r >= d->fixedRows)
        for (int i = d->topRow; i < r && y < h; ++i) y += d->rowHeight(i);
    if (y >= h) return;
    qint64 x = c < d->fixedCols ? d->colSpan(0, c) : d->fixedWidth();
    if (c >= d->fixedCols)
        for (int i = d->leftCol; i < c && x < w; ++i) x += d->colWidth(i);
    if (x >= w) return;
    viewport()->update(QRect(int(x), int(y), d->colWidth(c), d->rowHeight(r)));
}

QString FlexGrid::TextArray(qint32 index) const {
    const qint64 count = qint64(d->store.rows()) * d->store.cols();
    if (index < 0 || index >= count)
        Throw(VbError::SubscriptOutOfRange, QStringLiteral("Недопустимый номер ячейки: %1 (0..%2)").arg(index).arg(count - 1));
    // Row-major: with 4 columns, index 9 is row 2, column 1.
    return d->store.text(index / d->store.cols(), index % d->store.cols());
}

void FlexGrid::setTextArray(qint32 index, const QString& New_TextArray) {
    const qint64 count = qint64(d->store.rows()) * d->store.cols();
    if (index < 0 || index >= count)
        Throw(VbError::SubscriptOutOfRange, QStringLiteral("Недопустимый номер ячейки: %1 (0..%2)").arg(index).arg(count - 1));
    setTextMatrix(index / d->store.cols(), index % d->store.cols(), New_TextArray);
}

QString FlexGrid::Text() const { return d->store.text(d->row, d->col); }

void FlexGrid::setText(const QString& New_Text) {
    // Repeat fill writes the whole block and repaints once; otherwise only the current cell is
    // written and repainted.
    if (d->fillStyle == GridSettings::flexFillRepeat) {
        for (int r = d->selTop(); r <= d->selBottom(); ++r)
            for (int c = d->selLeft(); c <= d->selRight(); ++c) d->store.setText(r, c, New_Text);
        repaintAll();
    } else {
        setTextMatrix(d->row, d->col, New_Text);
    }
}

QString FlexGrid::Clip() const {
    // Rows are joined by CR and cells by Tab, with nothing after the last: a 2x2 block a, b / c, d
    // gives a Tab b CR c Tab d.
    QString out;
    for (int r = d->selTop(); r <= d->selBottom(); ++r) {
        if (r > d->selTop()) out += QChar(u'\r');
        for (int c = d->selLeft(); c <= d->selRight(); ++c) {
            if (c > d->selLeft()) out += QChar(u'\t');
            out += d->store.text(r, c);
        }
    }
    return out;
}

void FlexGrid::setClip(const QString& New_Clip) {
    // Lines split on CR, cells on Tab; a CR after the last line ends that
    // line without starting another. Only the lines and cells that the block
    // holds are looked at, so text beyond it costs nothing, however long.
    const QStringView clip(New_Clip);
    const qsizetype size = clip.size();
    const int top = d->selTop(), left = d->selLeft();
    const int height = d->selBottom() - top + 1, width = d->selRight() - left + 1;
    qsizetype at = 0;
    for (int i = 0; i < height; ++i) {
        if (i > 0) {
            const qsizetype cr = clip.indexOf(u'\r', at);
            // A CR that is the last character starts no further line, so the rows below keep their
            // texts.
            if (cr < 0 || cr + 1 >= size) break;
            at = cr + 1;
        }
        for (int j = 0; j < width; ++j) {
            qsizetype end = at;
            while (end < size && clip[end] != u'\t' && clip[end] != u'\r') ++end;
            d->store.setText(top + i, left + j, clip.sliced(at, end - at).toString());
            at = end;
            // A line with fewer cells than the block leaves the rest of that row as it was: in a
            // 2x2 block, x Tab y CR z sets x, y and z and leaves the bottom-right cell unchanged.
            // Extra cells on a line are skipped, because the next line is found by searching for
            // the next CR.
            if (end >= size || clip[end] == u'\r') break;
            ++at;  // past the Tab
        }
    }
    // setClip writes the store directly, with one repaint and no cell events.
    repaintAll();
}

// ---- Rows and columns --------------------------------------------------------------

void FlexGrid::AddItem(const QString& Item, qint32 index) {
    checkStructureFree("AddItem");
    const int rows = d->store.rows();
    // -1 appends after the last row.
    if (index == -1) index = rows;
    if (index < 0 || index > rows)
        Throw(VbError::SubscriptOutOfRange, QStringLiteral("Недопустимый номер строки для AddItem: %1 (0..%2)").arg(index).arg(rows));
    if (!FitsCellLimit(qint64(rows) + 1, d->store.cols()))
        Throw(VbError::InvalidCall, QStringLiteral("Слишком много ячеек"));
    // A view that starts at the first scrollable row keeps doing so.
    const bool unscrolled = d->topRow == d->fixedRows;
    d->store.insertRow(index);
    // Tab-separated pieces fill the columns from 0; pieces beyond the last column are dropped, and
    // missing ones leave their texts empty.
    const QStringList texts = Item.split(u'\t');
    for (int c = 0; c < std::min<qsizetype>(texts.size(), d->store.cols()); ++c) d->store.setText(index, c, texts[c]);
    if (index < d->fixedRows) ++d->fixedRows;  // a row added among the fixed rows is fixed too
    // Example: FixedRows 1, TopRow 1 and AddItem at 0: FixedRows becomes 2 and so does TopRow; a
    // row added at index 1 stays scrollable.
    if (unscrolled) d->topRow = d->fixedRows;
    structureChanged();
}

void FlexGrid::RemoveItem(qint32 index) {
    checkStructureFree("RemoveItem");
    CHECK_ROW(index);
    // RemoveItem never leaves the grid without rows, matching setRows' minimum of 1.
    if (d->store.rows() <= 1) Throw(VbError::InvalidCall, QStringLiteral("Нельзя удалить последнюю строку"));
    const bool unscrolled = d->topRow == d->fixedRows;
    d->store.removeRow(index);
    // Removing a fixed row leaves one fixed row fewer.
    if (index < d->fixedRows) --d->fixedRows;
    // A scrolled view keeps its row, but never past the new last row nor above the fixed rows.
    d->topRow = unscrolled ? d->fixedRows : std::max(d->fixedRows, std::min(d->topRow, d->store.rows() - 1));
    structureChanged();
}

void FlexGrid::Clear() {
    // Rows, columns, sizes and the current cell stay; only texts and cell formats go.
    d->store.clearCells();
    repaintAll();
}

void FlexGrid::setRowPosition(qint32 index, qint32 New_RowPosition) {
    checkStructureFree("RowPosition");
    CHECK_ROW(index);
    CHECK_ROW(New_RowPosition);
    // The row's formats, height and data travel with it; the current cell keeps its index, so it
    // now shows another row.
    d->store.moveRow(index, New_RowPosition);
    repaintAll();
}

void FlexGrid::setColPosition(qint32 index, qint32 New_ColPosition) {
    checkStructureFree("ColPosition");
    CHECK_COL(index);
    CHECK_COL(New_ColPosition);
    d->store.moveCol(index, New_ColPosition);
    repaintAll();
}

void FlexGrid::setSort(short New_Sort) {
    checkStructureFree("Sort");
    if (New_Sort < GridSettings::flexSortNone || New_Sort > GridSettings::flexSortCustom)
        Throw(VbError::InvalidCall, QStringLiteral("Недопустимое значение Sort: %1 (0..9)").arg(New_Sort));
    if (New_Sort == GridSettings::flexSortNone) return;
    // A block of one row sorts every scrollable row instead; the columns selLeft..selRight are
    // passed to SortOrder.
    int first = d->selTop(), last = d->selBottom();
    if (first == last) {
        first = d->fixedRows;
        last = d->store.rows() - 1;
    }
    // The custom comparison emits Compare and returns whatever its handler leaves in cmp, 0 when
    // the handler changes nothing.
    auto custom = [this](int a, int b) {
        short cmp = 0;
        emit Compare(a, b, cmp);
        return int(cmp);
    };
    State::StructureHold hold(*d);  // Compare handlers must not resize the rows being sorted
    const std::vector<int> order = SortOrder(d->store, first, last, d->selLeft(), d->selRight(), New_Sort, custom);
    // An empty order leaves the rows as they are.
    if (!order.empty()) d->store.permuteRows(first, order);
    repaintAll();
}

qint32 FlexGrid::ColWidth(qint32 index) const {
    CHECK_COL(index);
    return ControlHost::TwipsFromPixels(d->colWidth(index));
}

void FlexGrid::setColWidth(qint32 index, qint32 New_ColWidth) {
    // Index -1 sets every column; a width of -1 returns to the default width; other widths are
    // twips, stored as pixels.
    if (index != -1) CHECK_COL(index);
    if (New_ColWidth < -1)
        Throw(VbError::InvalidCall, QStringLiteral("Недопустимая ширина столбца: %1").arg(New_ColWidth));
    const int px = New_ColWidth < 0 ? -1 : ControlHost::PixelsFromTwips(New_ColWidth);
    if (index == -1)
        for (int c = 0; c < d->store.cols(); ++c) d->store.setColWidth(c, px);
    else
        d->store.setColWidth(index, px);
    // Column widths change the scroll range, hence the full structure update.
    structureChanged();
}

qint32 FlexGrid::RowHeight(qint32 index) const {
    CHECK_ROW(index);
    return ControlHost::TwipsFromPixels(d->rowHeight(index));
}

void FlexGrid::setRowHeight(qint32 index, qint32 New_RowHeight) {
    if (index != -1) CHECK_ROW(index);
    if (New_RowHeight < -1)
        Throw(VbError::InvalidCall, QStringLiteral("Недопустимая высота строки: %1").arg(New_RowHeight));
    const int px = New_RowHeight < 0 ? -1 : ControlHost::PixelsFromTwips(New_RowHeight);
    if (index == -1)
        for (int r = 0; r < d->store.rows(); ++r) d->store.setRowHeight(r, px);
    else
        d->store.setRowHeight(index, px);
    structureChanged();
}

qint32 FlexGrid::ColData(qint32 index) const {
    CHECK_COL(index);
    return d->store.col(index).data;
}

void FlexGrid::setColData(qint32 index, qint32 New_ColData) {
    CHECK_COL(index);
    d->store.col(index).data = New_ColData;
}

qint32 FlexGrid::RowData(qint32 index) const {
    CHECK_ROW(index);
    return d->store.row(index).data;
}

void FlexGrid::setRowData(qint32 index, qint32 New_RowData) {
    CHECK_ROW(index);
    d->store.row(index).data = New_RowData;
}

qint32 FlexGrid::ColPos(qint32 index) const {
    CHECK_COL(index);
    // The viewport's offset inside the widget is added, so the position counts from the control's
    // own corner, not the viewport's.
    return PositionTwips(viewport()->x() + d->colX(index));
}

qint32 FlexGrid::RowPos(qint32 index) const {
    CHECK_ROW(index);
    return PositionTwips(viewport()->y() + d->rowY(index));
}

bool FlexGrid::ColIsVisible(qint32 index) const {
    CHECK_COL(index);
    // A column scrolled off to the left, starting past the right edge or of zero width is not
    // visible; one that is partly shown is.
    if (index >= d->fixedCols && index < d->leftCol) return false;
    const qint64 x = d->colX(index);
    return x < viewport()->width() && d->colWidth(index) > 0;
}

bool FlexGrid::RowIsVisible(qint32 index) const {
    CHECK_ROW(index);
    if (index >= d->fixedRows && index < d->topRow) return false;
    const qint64 y = d->rowY(index);
    return y < viewport()->height() && d->rowHeight(index) > 0;
}

qint32 FlexGrid::MouseRow() const { return d->mouseRow; }
qint32 FlexGrid::MouseCol() const { return d->mouseCol; }

// ---- Current cell's box ------------------------------------------------------------

qint32 FlexGrid::CellLeft() {
    // Scrolls the current cell into view first, which can emit Scroll, so this getter is not
    // const.
    ensureVisible(d->row, d->col);
    return PositionTwips(viewport()->x() + d->colX(d->col));
}

qint32 FlexGrid::CellTop() {
    ensureVisible(d->row, d->col);
    return PositionTwips(viewport()->y() + d->rowY(d->row));
}

// Width and height are read without scrolling, so these two stay const.
qint32 FlexGrid::CellWidth() const { return ControlHost::TwipsFromPixels(d->colWidth(d->col)); }
qint32 FlexGrid::CellHeight() const { return ControlHost::TwipsFromPixels(d->rowHeight(d->row)); }

// ---- Font --------------------------------------------------------------------------

QFont FlexGrid::Font() const { return QWidget::font(); }

void FlexGrid::setFont(const QFont& New_Font) {
    QWidget::setFont(New_Font);
    // The viewport gets the font too, since painting happens on it.
    viewport()->setFont(New_Font);
    // The default row height follows the font at 3 pixels over its line height; structureChanged
    // then refits the scroll bars.
    d->defaultRowHeight = QFontMetrics(New_Font).height() + 3;
    structureChanged();
}

// ---- Events --------------------------------------------------------------------------

void FlexGrid::paintEvent(QPaintEvent* event) {
    // Cleared before painting, so a repaintAll from here on queues a new update.
    d->repaintPending = false;
    GridPainter::paint(*this, event);
}

void FlexGrid::repaintAll() {
    // Coalesces requests: one queued viewport update serves every change until the next paint.
    if (!d->redraw || d->repaintPending) return;
    d->repaintPending = true;
    viewport()->update();
}
void FlexGrid::keyPressEvent(QKeyEvent* event) { GridInput::keyPress(*this, event); }
void FlexGrid::keyReleaseEvent(QKeyEvent* event) { GridInput::keyRelease(*this, event); }
void FlexGrid::mousePressEvent(QMouseEvent* event) { GridInput::mousePress(*this, event); }
void FlexGrid::mouseMoveEvent(QMouseEvent* event) { GridInput::mouseMove(*this, event); }
void FlexGrid::mouseReleaseEvent(QMouseEvent* event) { GridInput::mouseRelease(*this, event); }
void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event) { GridInput::mouseDoubleClick(*this, event); }
void FlexGrid::wheelEvent(QWheelEvent* event) { GridInput::wheel(*this, event); }

void FlexGrid::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // Repainted so the grid's look follows the change of focus.
    repaintAll();
    // The grid's focus is its current cell's: a screen reader reads the cell.
    GridAccessibility::CurrentCellMoved(*this);
    emit GotFocus();
}

void FlexGrid::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    repaintAll();
}
