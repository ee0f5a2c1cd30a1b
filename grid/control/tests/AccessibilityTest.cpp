// The grid control as assistive tools see it through Qt's accessibility: a
// table named as the host named the control, whose cells, headers and
// selection are the grid's, whose focused cell follows the current cell, and
// whose objects stay safe to ask while the grid changes or goes away.
#include "ControlFixture.h"

#include <QAccessible>
#include <QPointer>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>

namespace {

// Accessibility events while a test runs: Qt sends them only while
// accessibility is active, which a screen reader otherwise makes it.
struct SentEvent {
    QAccessible::Event type;
    int child;
    // The focused cell, read while the event is delivered, as a screen
    // reader's bridge reads it.
    int row = -1, col = -1;
    QString text;
};
std::vector<SentEvent>* sentEvents = nullptr;

void RecordEvent(QAccessibleEvent* event) {
    if (!sentEvents) return;
    SentEvent sent{event->type(), event->child()};
    // An event about a child stands for that child.
    if (event->type() == QAccessible::Focus && event->child() >= 0)
        if (QAccessibleInterface* cell = event->accessibleInterface(); cell && cell->tableCellInterface()) {
                sent.row = cell->tableCellInterface()->rowIndex();
                sent.col = cell->tableCellInterface()->columnIndex();
                sent.text = cell->text(QAccessible::Name);
        }
    sentEvents->push_back(sent);
}

class AccessibilityTest : public ControlFixture {
protected:
    void SetUp() override {
        ControlFixture::SetUp();
        QAccessible::setActive(true);
        sentEvents = &events_;
        previousHandler_ = QAccessible::installUpdateHandler(RecordEvent);
    }
    void TearDown() override {
        QAccessible::installUpdateHandler(previousHandler_);
        sentEvents = nullptr;
        QAccessible::setActive(false);
    }

    QAccessibleInterface* table() const { return QAccessible::queryAccessibleInterface(widget()); }
    QAccessibleTableInterface* tableOf() const { return table()->tableInterface(); }
    QAccessibleInterface* cell(int r, int c) const { return tableOf()->cellAt(r, c); }

    // The last focus event that named a cell.
    std::optional<SentEvent> lastCellFocus() const {
        for (auto it = events_.rbegin(); it != events_.rend(); ++it)
            if (it->type == QAccessible::Focus && it->row >= 0) return *it;
        return std::nullopt;
    }

    std::vector<SentEvent> events_;
    QAccessible::UpdateHandler previousHandler_ = nullptr;
};

TEST_F(AccessibilityTest, TheFocusedObjectIsATableNamedAsTheControl) {
    grid->setAccessibleName(QStringLiteral("График платежей"));
    grid->setAccessibleDescription(QStringLiteral("Месяц за месяцем"));
    grid->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), widget());
    QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->role(), QAccessible::Table);
    EXPECT_NE(focused->tableInterface(), nullptr);
    EXPECT_EQ(focused->text(QAccessible::Name), QStringLiteral("График платежей"));
    EXPECT_EQ(focused->text(QAccessible::Description), QStringLiteral("Месяц за месяцем"));
    EXPECT_TRUE(focused->state().focused);
    // A name given to the grid itself wins.
    widget()->setAccessibleName(QStringLiteral("Своё имя"));
    EXPECT_EQ(focused->text(QAccessible::Name), QStringLiteral("Своё имя"));
}

TEST_F(AccessibilityTest, RowsColumnsTextsAndHeadersAreTheGrids) {
    struct Case {
        int fixedRows, fixedCols;
    };
    for (const Case k : {Case{1, 1}, Case{0, 0}, Case{2, 1}, Case{1, 2}}) {
        SCOPED_TRACE(testing::Message() << "fixed " << k.fixedRows << "x" << k.fixedCols);
        fill(5, 4);
        grid->setFixedRows(k.fixedRows);
        grid->setFixedCols(k.fixedCols);
        QAccessibleTableInterface* t = tableOf();
        ASSERT_EQ(t->rowCount(), grid->Rows());
        ASSERT_EQ(t->columnCount(), grid->Cols());
        EXPECT_EQ(table()->childCount(), grid->Rows() * grid->Cols());
        EXPECT_EQ(t->cellAt(grid->Rows(), 0), nullptr);
        EXPECT_EQ(t->cellAt(0, grid->Cols()), nullptr);
        EXPECT_EQ(t->cellAt(-1, 0), nullptr);
        for (int r = 0; r < grid->Rows(); ++r)
            for (int c = 0; c < grid->Cols(); ++c) {
                QAccessibleInterface* x = t->cellAt(r, c);
                ASSERT_NE(x, nullptr);
                EXPECT_EQ(x->text(QAccessible::Name), grid->TextMatrix(r, c));
                const QAccessible::Role role = r < k.fixedRows   ? QAccessible::ColumnHeader
                                               : c < k.fixedCols ? QAccessible::RowHeader
                                                                 : QAccessible::Cell;
                EXPECT_EQ(x->role(), role) << r << "," << c;
                EXPECT_EQ(x->tableCellInterface()->rowIndex(), r);
                EXPECT_EQ(x->tableCellInterface()->columnIndex(), c);
                EXPECT_EQ(x->parent(), table());
                // The table's children are its cells, row by row.
                const int index = table()->indexOfChild(x);
                EXPECT_EQ(index, r * grid->Cols() + c);
                EXPECT_EQ(table()->child(index), x);
                // A scrollable cell's headers are the fixed cells of its
                // column and row.
                QStringList columnHeaders, rowHeaders;
                for (QAccessibleInterface* h : x->tableCellInterface()->columnHeaderCells())
                    columnHeaders << h->text(QAccessible::Name);
                for (QAccessibleInterface* h : x->tableCellInterface()->rowHeaderCells())
                    rowHeaders << h->text(QAccessible::Name);
                QStringList expectedColumn, expectedRow;
                if (r >= k.fixedRows && c >= k.fixedCols) {
                    for (int h = 0; h < k.fixedRows; ++h) expectedColumn << grid->TextMatrix(h, c);
                    for (int h = 0; h < k.fixedCols; ++h) expectedRow << grid->TextMatrix(r, h);
                }
                EXPECT_EQ(columnHeaders, expectedColumn) << r << "," << c;
                EXPECT_EQ(rowHeaders, expectedRow) << r << "," << c;
            }
        // A cell's text follows the grid's.
        grid->setTextMatrix(3, 2, QStringLiteral("новое"));
        EXPECT_EQ(t->cellAt(3, 2)->text(QAccessible::Name), QStringLiteral("новое"));
    }
}

// A grid without fixed columns names its rows by the first column, so that a
// schedule's cell says which month and which column it is.
TEST_F(AccessibilityTest, ACellSaysItsRowAndColumn) {
    grid->setRows(9);
    grid->setCols(3);
    grid->setFixedCols(0);
    grid->setTextMatrix(0, 0, QStringLiteral("Месяц"));
    grid->setTextMatrix(0, 1, QStringLiteral("Платеж"));
    grid->setTextMatrix(7, 0, QStringLiteral("7"));
    grid->setTextMatrix(7, 1, QStringLiteral("8884,88"));
    EXPECT_EQ(cell(7, 1)->text(QAccessible::Name), QStringLiteral("8884,88"));
    EXPECT_EQ(cell(7, 1)->text(QAccessible::Description), QStringLiteral("Месяц 7, Платеж"));
    EXPECT_EQ(cell(7, 0)->text(QAccessible::Description), QStringLiteral("Месяц"));
    EXPECT_EQ(cell(0, 1)->text(QAccessible::Description), QString());
    EXPECT_EQ(tableOf()->rowDescription(7), QStringLiteral("Месяц 7"));
    EXPECT_EQ(tableOf()->columnDescription(1), QStringLiteral("Платеж"));
    // With a fixed column, that column names the rows.
    grid->setFixedCols(1);
    grid->setTextMatrix(7, 2, QStringLiteral("100,00"));
    EXPECT_EQ(cell(7, 2)->text(QAccessible::Description), QStringLiteral("Месяц 7"));
}

// With TextEdit on the editor over the current cell takes the focus: it
// carries the table's name and the cell's row and column.
TEST_F(AccessibilityTest, TheInCellEditorIsNamedAsTheTableAndItsCell) {
    grid->setAccessibleName(QStringLiteral("Досрочные платежи"));
    fill(5, 4);
    grid->setTextEdit(true);
    click(3, 2);
    ASSERT_TRUE(editorShown());
    ASSERT_EQ(QApplication::focusWidget(), editor());
    QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(editor());
    EXPECT_EQ(edit->text(QAccessible::Name), QStringLiteral("Досрочные платежи"));
    EXPECT_EQ(edit->text(QAccessible::Description), QStringLiteral("0,0 3,0, 0,2"));
    EXPECT_EQ(edit->text(QAccessible::Description), cell(3, 2)->text(QAccessible::Description));
    QTest::keyClick(editor(), Qt::Key_Down);  // the editor moves on with the cell
    EXPECT_EQ(grid->Row(), 4);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(editor())->text(QAccessible::Description),
              cell(4, 2)->text(QAccessible::Description));
}

TEST_F(AccessibilityTest, EveryMoveOfTheCurrentCellFocusesItsCell) {
    fill(60, 6);
    grid->setFocus();
    ASSERT_TRUE(widget()->hasFocus());
    struct Step {
        const char* what;
        std::function<void()> act;
    };
    const Step steps[] = {
        {"Down", [&] { QTest::keyClick(widget(), Qt::Key_Down); }},
        {"Right", [&] { QTest::keyClick(widget(), Qt::Key_Right); }},
        {"Page Down", [&] { QTest::keyClick(widget(), Qt::Key_PageDown); }},
        {"End", [&] { QTest::keyClick(widget(), Qt::Key_End); }},
        {"Ctrl+End", [&] { QTest::keyClick(widget(), Qt::Key_End, Qt::ControlModifier); }},
        {"Ctrl+Home", [&] { QTest::keyClick(widget(), Qt::Key_Home, Qt::ControlModifier); }},
        {"click", [&] { click(3, 4); }},
        {"Row by code", [&] { grid->setRow(5); }},
    };
    int lastRow = grid->Row(), lastCol = grid->Col();
    for (const Step& step : steps) {
        events_.clear();
        step.act();
        ASSERT_FALSE(grid->Row() == lastRow && grid->Col() == lastCol) << step.what << " did not move";
        lastRow = grid->Row();
        lastCol = grid->Col();
        const std::optional<SentEvent> focus = lastCellFocus();
        ASSERT_TRUE(focus) << step.what;
        EXPECT_EQ(focus->row, grid->Row()) << step.what;
        EXPECT_EQ(focus->col, grid->Col()) << step.what;
        EXPECT_EQ(focus->text, grid->TextMatrix(grid->Row(), grid->Col())) << step.what;
        QAccessibleInterface* focused = table()->focusChild();
        ASSERT_NE(focused, nullptr) << step.what;
        EXPECT_EQ(focused, cell(grid->Row(), grid->Col())) << step.what;
        EXPECT_TRUE(focused->state().focused) << step.what;
    }
    // A cell that stays put is not announced again; a grid without the
    // focus announces nothing.
    events_.clear();
    QTest::keyClick(widget(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(widget(), Qt::Key_Up);
    EXPECT_EQ(std::count_if(events_.begin(), events_.end(), [](const SentEvent& e) { return e.type == QAccessible::Focus; }), 1);
    widget()->clearFocus();
    events_.clear();
    grid->setRow(9);
    EXPECT_FALSE(lastCellFocus());
    EXPECT_EQ(table()->focusChild(), nullptr);
}

TEST_F(AccessibilityTest, TheSelectedBlockIsTheSelectedCells) {
    struct Case {
        GridSettings::SelectionModeSettings mode;
        int row, col, rowSel, colSel;
        // The selected rectangle of cells (fixed row and column 0 excluded).
        int top, bottom, left, right;
        QList<int> rows, cols;
    };
    const Case cases[] = {
        {GridSettings::flexSelectionFree, 2, 3, 4, 1, 2, 4, 1, 3, {}, {}},
        {GridSettings::flexSelectionFree, 3, 2, 3, 2, 3, 3, 2, 2, {}, {}},  // the current cell alone
        {GridSettings::flexSelectionFree, 1, 1, 5, 4, 1, 5, 1, 4, {1, 2, 3, 4, 5}, {1, 2, 3, 4}},
        {GridSettings::flexSelectionByRow, 2, 3, 3, 3, 2, 3, 1, 4, {2, 3}, {}},
        {GridSettings::flexSelectionByColumn, 2, 3, 2, 4, 1, 5, 3, 4, {}, {3, 4}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << k.mode << " " << k.row << "," << k.col << " to " << k.rowSel
                                        << "," << k.colSel);
        fill(6, 5);
        grid->setSelectionMode(k.mode);
        grid->setRow(k.row);
        grid->setCol(k.col);
        grid->setRowSel(k.rowSel);
        grid->setColSel(k.colSel);
        QAccessibleTableInterface* t = tableOf();
        std::set<std::pair<int, int>> expected, seen;
        for (int r = k.top; r <= k.bottom; ++r)
            for (int c = k.left; c <= k.right; ++c) expected.insert({r, c});
        for (QAccessibleInterface* x : t->selectedCells())
            seen.insert({x->tableCellInterface()->rowIndex(), x->tableCellInterface()->columnIndex()});
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(t->selectedCellCount(), int(expected.size()));
        for (int r = 0; r < grid->Rows(); ++r)
            for (int c = 0; c < grid->Cols(); ++c) {
                EXPECT_EQ(cell(r, c)->tableCellInterface()->isSelected(), expected.count({r, c}) == 1) << r << "," << c;
                EXPECT_EQ(cell(r, c)->state().selected, expected.count({r, c}) == 1) << r << "," << c;
            }
        EXPECT_EQ(t->selectedRows(), k.rows);
        EXPECT_EQ(t->selectedColumns(), k.cols);
        EXPECT_EQ(t->selectedRowCount(), k.rows.size());
        EXPECT_EQ(t->selectedColumnCount(), k.cols.size());
    }
    // Extending the block is told as a change of the selection.
    events_.clear();
    grid->setRowSel(1);
    EXPECT_TRUE(std::any_of(events_.begin(), events_.end(),
                            [](const SentEvent& e) { return e.type == QAccessible::SelectionWithin; }));
}

// An assistive tool keeps ids; they must lead to a valid object or to none,
// never to freed memory, whatever happened to the grid in between.
TEST_F(AccessibilityTest, CellsStaySafeWhenTheGridShrinksOrGoesAway) {
    fill(10, 5);
    const QAccessible::Id tableId = QAccessible::uniqueId(table());
    const QAccessible::Id kept = QAccessible::uniqueId(cell(2, 1));
    const QAccessible::Id pastRows = QAccessible::uniqueId(cell(8, 1));
    const QAccessible::Id pastCols = QAccessible::uniqueId(cell(2, 4));
    grid->setRows(4);
    grid->setCols(3);
    EXPECT_EQ(tableOf()->rowCount(), 4);
    EXPECT_EQ(tableOf()->columnCount(), 3);
    EXPECT_EQ(table()->childCount(), 12);
    EXPECT_EQ(tableOf()->cellAt(8, 1), nullptr);
    for (const QAccessible::Id gone : {pastRows, pastCols}) {
        QAccessibleInterface* x = QAccessible::accessibleInterface(gone);
        EXPECT_TRUE(!x || !x->isValid());
    }
    QAccessibleInterface* stays = QAccessible::accessibleInterface(kept);
    ASSERT_NE(stays, nullptr);
    EXPECT_TRUE(stays->isValid());
    EXPECT_EQ(stays->text(QAccessible::Name), QStringLiteral("2,1"));
    // Rows that come back are new, empty cells.
    grid->setRows(10);
    EXPECT_EQ(cell(8, 1)->text(QAccessible::Name), QString());

    delete grid;
    grid = nullptr;
    EXPECT_EQ(QAccessible::accessibleInterface(tableId), nullptr);
    EXPECT_EQ(QAccessible::accessibleInterface(kept), nullptr);
}

// A host's handler that moves the current cell again, or shrinks the grid
// after a click, while the grid is telling assistive tools about the first
// move: the last word is the cell the user ends on, and every cell reached
// through the events is one the grid has.
TEST_F(AccessibilityTest, AHandlerChangingTheGridDuringAnEventLeavesTheTableTrue) {
    fill(20, 5);
    grid->setFocus();
    QObject::connect(grid, &Cellaro::RowColChange, [this] {
        if (grid->Row() == 4) grid->setRow(12);
    });
    QObject::connect(grid, &Cellaro::Click, [this] { grid->setRows(3); });
    QTest::keyClick(widget(), Qt::Key_Down);
    QTest::keyClick(widget(), Qt::Key_Down);
    QTest::keyClick(widget(), Qt::Key_Down);
    ASSERT_EQ(grid->Row(), 12);
    ASSERT_TRUE(lastCellFocus());
    EXPECT_EQ(lastCellFocus()->row, 12);
    EXPECT_EQ(table()->focusChild(), cell(12, 1));

    events_.clear();
    QTest::keyClick(widget(), Qt::Key_Home, Qt::ControlModifier);
    click(6, 3);
    EXPECT_EQ(grid->Rows(), 3);
    EXPECT_EQ(tableOf()->rowCount(), 3);
    // The click's cell, then the cell the shrinking grid moved the current
    // cell onto.
    std::vector<int> focusedRows;
    for (const SentEvent& e : events_)
        if (e.type == QAccessible::Focus && e.row >= 0) focusedRows.push_back(e.row);
    EXPECT_EQ(focusedRows, (std::vector<int>{1, 6, 2}));
    QAccessibleInterface* focused = table()->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->tableCellInterface()->rowIndex(), grid->Row());
    EXPECT_TRUE(focused->isValid());
}

}  // namespace
