// The grid widget's members: current cell and block with their events, texts,
// structure, sorting, geometry and scrolling, formats and the errors.
#include "ExpectVbError.h"
#include "FlexGrid.h"
#include "GridTestApp.h"

#include <ControlHost/OleColor.h>
#include <PavoraCore/VbError.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Each case starts from a new default FlexGrid, sized so that geometry and scrolling have a fixed
// viewport. The events list collects signal names in the order the grid emits them.
class GridTest : public ::testing::Test {
protected:
    void SetUp() override {
        // GridTestApp is called before any widget is made.
        GridTestApp();
        grid = std::make_unique<FlexGrid>();
        grid->resize(400, 200);
    }
    // Records the order of the selection events.
    void recordEvents() {
        // Only cases that call this connect the handlers. The handlers append synchronously, so a
        // list read right after an assignment holds what that assignment raised.
        QObject::connect(grid.get(), &FlexGrid::LeaveCell, [this] { events.push_back("LeaveCell"); });
        QObject::connect(grid.get(), &FlexGrid::EnterCell, [this] { events.push_back("EnterCell"); });
        QObject::connect(grid.get(), &FlexGrid::RowColChange, [this] { events.push_back("RowColChange"); });
        QObject::connect(grid.get(), &FlexGrid::SelChange, [this] { events.push_back("SelChange"); });
        QObject::connect(grid.get(), &FlexGrid::Scroll, [this] { events.push_back("Scroll"); });
    }
    // Rows x cols grid, cell (r, c) holding "r,c".
    void fill(int rows, int cols) {
        // Rows and Cols are set before any text is written, because TextMatrix refuses cells
        // outside the current size.
        grid->setRows(rows);
        grid->setCols(cols);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) grid->setTextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
    }
    std::vector<QString> column(int c) const {
        std::vector<QString> out;
        for (int r = 0; r < grid->Rows(); ++r) out.push_back(grid->TextMatrix(r, c));
        return out;
    }
    // Every cell's text, row by row.
    std::vector<QString> allTexts() const {
        std::vector<QString> out;
        for (int r = 0; r < grid->Rows(); ++r)
            for (int c = 0; c < grid->Cols(); ++c) out.push_back(grid->TextMatrix(r, c));
        return out;
    }
    std::unique_ptr<FlexGrid> grid;
    std::vector<std::string> events;
};

TEST_F(GridTest, DefaultsAreTwoByTwoWithOneFixedRowAndColumn) {
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->Cols(), 2);
    EXPECT_EQ(grid->FixedRows(), 1);
    EXPECT_EQ(grid->FixedCols(), 1);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(grid->BackColorFixed(), ControlHost::SysButtonFace);
    EXPECT_EQ(grid->GridColor(), 0xC0C0C0u);
    EXPECT_EQ(grid->HighLight(), GridSettings::flexHighlightAlways);
}

TEST_F(GridTest, RowAndColAssignmentsRaiseEventsInOrderBeforeReturning) {
    fill(10, 5);
    recordEvents();
    struct Case {
        std::function<void()> assign;
        std::vector<std::string> expected;
    };
    // Traced from Row 1, Col 1. Moving to row 3 gives all four events, and setting the same row
    // again reports only RowColChange. Extending to RowSel 6 changes only the block, and repeating
    // it raises nothing. setCol(1) keeps the cell but collapses the block 3..6 to one row, hence
    // SelChange. Column 0 is a fixed cell, yet it is entered like any other.
    const std::vector<Case> cases = {
        {[&] { grid->setRow(3); }, {"LeaveCell", "EnterCell", "RowColChange", "SelChange"}},
        {[&] { grid->setRow(3); }, {"RowColChange"}},  // same cell: still reported
        {[&] { grid->setRowSel(6); }, {"SelChange"}},
        {[&] { grid->setRowSel(6); }, {}},
        {[&] { grid->setCol(1); }, {"RowColChange", "SelChange"}},  // collapses the block
        {[&] { grid->setCol(0); }, {"LeaveCell", "EnterCell", "RowColChange", "SelChange"}},  // a fixed cell
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        events.clear();
        cases[i].assign();
        EXPECT_EQ(events, cases[i].expected) << "case " << i;
    }
    // The last setCol left a one-cell block at (3, 0), so RowSel and ColSel follow the current
    // cell.
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->Col(), 0);
    EXPECT_EQ(grid->RowSel(), 3);
    EXPECT_EQ(grid->ColSel(), 0);

    // A handler already sees the new current cell and a collapsed block.
    grid->setRowSel(8);
    int seenRow = -1, seenRowSel = -1;
    QObject::connect(grid.get(), &FlexGrid::RowColChange, [&] {
        seenRow = grid->Row();
        seenRowSel = grid->RowSel();
    });
    // The block 3..8 is collapsed before RowColChange fires, so the handler reads both Row and
    // RowSel as 5.
    grid->setRow(5);
    EXPECT_EQ(seenRow, 5);
    EXPECT_EQ(seenRowSel, 5);
}

TEST_F(GridTest, RefusedValuesRaiseErrorsAndChangeNothing) {
    fill(5, 4);
    grid->setRow(2);
    grid->setCol(2);
    struct Case {
        const char* what;
        std::function<void()> action;
        int number;
    };
    const std::vector<Case> cases = {
        {"Row past the end", [&] { grid->setRow(5); }, VbError::SubscriptOutOfRange},
        {"Row negative", [&] { grid->setRow(-1); }, VbError::SubscriptOutOfRange},
        {"Col past the end", [&] { grid->setCol(4); }, VbError::SubscriptOutOfRange},
        {"RowSel", [&] { grid->setRowSel(9); }, VbError::SubscriptOutOfRange},
        {"TextMatrix read", [&] { (void)grid->TextMatrix(0, 4); }, VbError::SubscriptOutOfRange},
        {"TextMatrix write", [&] { grid->setTextMatrix(5, 0, "x"); }, VbError::SubscriptOutOfRange},
        // One past the last column: in a middle row and in the last row,
        // where the cell would lie past the end of the store.
        {"TextMatrix write at column Cols", [&] { grid->setTextMatrix(2, 4, "x"); }, VbError::SubscriptOutOfRange},
        {"TextMatrix write at column Cols, last row", [&] { grid->setTextMatrix(4, 4, "x"); }, VbError::SubscriptOutOfRange},
        {"TextArray", [&] { (void)grid->TextArray(20); }, VbError::SubscriptOutOfRange},
        {"TopRow on a fixed row", [&] { grid->setTopRow(0); }, VbError::SubscriptOutOfRange},
        {"Rows below FixedRows", [&] { grid->setRows(0); }, VbError::InvalidCall},
        {"Cols negative", [&] { grid->setCols(-3); }, VbError::InvalidCall},
        {"FixedRows beyond Rows", [&] { grid->setFixedRows(6); }, VbError::InvalidCall},
        {"GridLines", [&] { grid->setGridLines(4); }, VbError::InvalidCall},
        {"HighLight", [&] { grid->setHighLight(-1); }, VbError::InvalidCall},
        {"SelectionMode", [&] { grid->setSelectionMode(3); }, VbError::InvalidCall},
        {"FillStyle", [&] { grid->setFillStyle(2); }, VbError::InvalidCall},
        {"MousePointer", [&] { grid->setMousePointer(16); }, VbError::InvalidCall},
        {"GridLineWidth", [&] { grid->setGridLineWidth(0); }, VbError::InvalidCall},
        {"ColAlignment value", [&] { grid->setColAlignment(1, 10); }, VbError::InvalidCall},
        {"ColAlignment index", [&] { grid->setColAlignment(4, 1); }, VbError::SubscriptOutOfRange},
        {"ColWidth negative", [&] { grid->setColWidth(1, -2); }, VbError::InvalidCall},
        {"RowHeight index", [&] { grid->setRowHeight(7, 300); }, VbError::SubscriptOutOfRange},
        {"CellAlignment", [&] { grid->setCellAlignment(11); }, VbError::InvalidCall},
        {"CellFontSize", [&] { grid->setCellFontSize(0); }, VbError::InvalidCall},
        {"Sort", [&] { grid->setSort(10); }, VbError::InvalidCall},
        {"AddItem index", [&] { grid->AddItem("a", 7); }, VbError::SubscriptOutOfRange},
        {"RemoveItem index", [&] { grid->RemoveItem(5); }, VbError::SubscriptOutOfRange},
        {"RowPosition target", [&] { grid->setRowPosition(1, 5); }, VbError::SubscriptOutOfRange},
        {"ColPosition source", [&] { grid->setColPosition(-1, 1); }, VbError::SubscriptOutOfRange},
        {"too many cells", [&] { grid->setRows(2'000'000'000); }, VbError::InvalidCall},
    };
    // A block from (2, 2) to (4, 3) is selected and its Clip kept, so every case can check that
    // neither the block nor its texts moved.
    const QString before = [&] {
        grid->setRowSel(4);
        grid->setColSel(3);
        const QString clip = grid->Clip();
        return clip;
    }();
    const std::vector<QString> textsBefore = allTexts();
    // After each refused call the size, the current cell, the block and all texts must be as
    // before.
    for (const auto& c : cases) {
        EXPECT_TRUE(ExpectVbError(c.number, c.action)) << c.what;
        EXPECT_EQ(allTexts(), textsBefore) << c.what;
        EXPECT_EQ(grid->Rows(), 5) << c.what;
        EXPECT_EQ(grid->Cols(), 4) << c.what;
        EXPECT_EQ(grid->Row(), 2) << c.what;
        EXPECT_EQ(grid->Col(), 2) << c.what;
        EXPECT_EQ(grid->Clip(), before) << c.what;
    }
    // The refused setters of enumerations and alignments left these values at their defaults.
    EXPECT_EQ(grid->GridLines(), GridSettings::flexGridFlat);
    EXPECT_EQ(grid->FixedRows(), 1);
    EXPECT_EQ(grid->ColAlignment(1), GridSettings::flexAlignGeneral);
    EXPECT_EQ(grid->CellAlignment(), GridSettings::flexAlignGeneral);
}

TEST_F(GridTest, RowsAndColsGrowEmptyAndShrinkWithTheirTexts) {
    fill(4, 3);
    grid->setRow(3);
    grid->setCol(2);
    recordEvents();
    grid->setRows(6);
    EXPECT_EQ(grid->TextMatrix(3, 2), "3,2");
    EXPECT_EQ(grid->TextMatrix(5, 2), "");
    grid->setRows(2);  // drops rows 2..5; the current cell follows onto the last row
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_TRUE(ExpectVbError(VbError::SubscriptOutOfRange, [&] { (void)grid->TextMatrix(2, 0); }));
    grid->setRows(4);  // rows come back empty: the dropped texts are gone
    EXPECT_EQ(grid->TextMatrix(3, 2), "");
    EXPECT_EQ(grid->TextMatrix(1, 2), "1,2");
    // Shrinking to one column moves the current cell onto column 0. Growing back to three keeps it
    // there, with the new cells empty.
    grid->setCols(1);
    grid->setCols(3);
    EXPECT_EQ(grid->TextMatrix(1, 0), "1,0");
    EXPECT_EQ(grid->TextMatrix(1, 2), "");
    EXPECT_EQ(grid->Col(), 0);
    EXPECT_THAT(events, ::testing::Contains("RowColChange"));
}

// The cell limit that Rows, Cols and AddItem enforce, and that a member
// changing both sizes asks before it changes either: 50 000 000 cells pass,
// one more does not.
TEST_F(GridTest, TheCellLimitIsFiftyMillionCells) {
    // 5 000 x 10 000 is exactly 50 000 000 and passes, while 5 001 x 10 000 is 50 010 000 and
    // fails. A product of two billions, far beyond 32 bits, fails as well.
    EXPECT_TRUE(FlexGrid::FitsCellLimit(50'000'000, 1));
    EXPECT_TRUE(FlexGrid::FitsCellLimit(5'000, 10'000));
    EXPECT_FALSE(FlexGrid::FitsCellLimit(50'000'001, 1));
    EXPECT_FALSE(FlexGrid::FitsCellLimit(5'001, 10'000));
    EXPECT_FALSE(FlexGrid::FitsCellLimit(1'000'000'000, 1'000'000'000));
    // One cell beyond it, on the 2 x 2 grid (a grid at the limit itself
    // would hold 50 000 000 texts).
    EXPECT_TRUE(ExpectVbError(VbError::InvalidCall, [&] { grid->setRows(25'000'001); }));
    EXPECT_TRUE(ExpectVbError(VbError::InvalidCall, [&] { grid->setCols(25'000'001); }));
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->Cols(), 2);
}

TEST_F(GridTest, FixedCellsHoldTextsAndMayBeCurrent) {
    grid->setTextMatrix(0, 0, "corner");
    grid->setTextMatrix(0, 1, "header");
    grid->setRow(0);
    grid->setCol(0);
    EXPECT_EQ(grid->Text(), "corner");
    // TextArray numbers the cells row by row. On two columns, index 1 is (0, 1) and index 3 is (1,
    // 1).
    EXPECT_EQ(grid->TextArray(1), "header");
    grid->setTextArray(3, "data");
    EXPECT_EQ(grid->TextMatrix(1, 1), "data");
}

TEST_F(GridTest, ClipReadsAndFillsTheBlock) {
    fill(5, 4);
    grid->setRow(3);
    grid->setCol(3);
    grid->setRowSel(1);  // a block selected upwards and leftwards reads the same
    grid->setColSel(1);
    // Cells in a row are joined by tabs and rows by a CR, with no CR after the last row.
    EXPECT_EQ(grid->Clip(), "1,1\t1,2\t1,3\r2,1\t2,2\t2,3\r3,1\t3,2\t3,3");

    struct Case {
        QString text;
        std::vector<QString> row1, row2, row3;
    };
    const std::vector<Case> cases = {
        // Short text: cells it does not reach stay.
        {"a\tb\rc", {"a", "b", "1,3"}, {"c", "2,2", "2,3"}, {"3,1", "3,2", "3,3"}},
        // Long text: what lies beyond the block is ignored.
        {"a\tb\tc\td\re\tf\tg\rh\ti\tj\rk\tl", {"a", "b", "c"}, {"e", "f", "g"}, {"h", "i", "j"}},
        // A CR after the last row starts no other row; empty cells are written.
        {"\tx\r", {"", "x", "1,3"}, {"2,1", "2,2", "2,3"}, {"3,1", "3,2", "3,3"}},
        // The empty text is one empty cell: it empties the block's first cell.
        {"", {"", "1,2", "1,3"}, {"2,1", "2,2", "2,3"}, {"3,1", "3,2", "3,3"}},
    };
    for (const auto& c : cases) {
        fill(5, 4);
        grid->setRow(1);
        grid->setCol(1);
        grid->setRowSel(3);
        grid->setColSel(3);
        // Each case fills the block 1..3 x 1..3 from its top-left cell.
        grid->setClip(c.text);
        const std::vector<QString>* expected[] = {&c.row1, &c.row2, &c.row3};
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(grid->TextMatrix(r + 1, k + 1), (*expected[r])[size_t(k)]) << c.text.toStdString();
        // Cells outside the block, below it and to its left, keep their texts.
        EXPECT_EQ(grid->TextMatrix(4, 3), "4,3");
        EXPECT_EQ(grid->TextMatrix(1, 0), "1,0");
    }
}

TEST_F(GridTest, AddItemAndRemoveItem) {
    grid->setCols(3);
    grid->setRows(1);
    // Appended after the fixed row. With three columns, the fourth field is dropped.
    grid->AddItem("a\tb\tc\textra");
    grid->AddItem("x", 1);  // before row 1
    grid->AddItem("", 2);
    // Row by row: the first AddItem made row 1 the a row. Inserting x at 1 pushed it to 2, and the
    // empty item at 2 pushed it to 3.
    EXPECT_EQ(grid->Rows(), 4);
    EXPECT_THAT(column(0), ElementsAre("", "x", "", "a"));
    EXPECT_EQ(grid->TextMatrix(3, 2), "c");
    grid->RemoveItem(1);
    EXPECT_THAT(column(0), ElementsAre("", "", "a"));
    grid->RemoveItem(0);  // a fixed row: the next row takes its place as the fixed one
    // Removing the only fixed row lowers FixedRows by one, to 0.
    EXPECT_EQ(grid->FixedRows(), 0);
    grid->RemoveItem(0);
    EXPECT_EQ(grid->Rows(), 1);
    // Removing the last remaining row is refused with InvalidCall, which keeps Rows at 1.
    EXPECT_TRUE(ExpectVbError(VbError::InvalidCall, [&] { grid->RemoveItem(0); }));
    EXPECT_EQ(grid->TextMatrix(0, 0), "a");
}

// Adding or removing a fixed row keeps a view that starts at the first
// scrollable row doing so, as lowering FixedRows does.
TEST_F(GridTest, AddingOrRemovingAFixedRowKeepsAnUnscrolledViewAtTheFirstScrollableRow) {
    grid->show();
    fill(100, 3);
    recordEvents();
    grid->AddItem("title", 0);  // among the fixed rows: fixed too
    // An item added at row 0 joins the fixed rows. FixedRows grows to 2, and the view's top row
    // follows to 2 without moving the scroll bar.
    EXPECT_EQ(grid->FixedRows(), 2);
    EXPECT_EQ(grid->TopRow(), 2);
    EXPECT_EQ(grid->TextMatrix(2, 0), "1,0");
    EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
    grid->RemoveItem(0);
    grid->RemoveItem(0);  // row "1,0" becomes row 0, no longer under a fixed row
    // The two removals take away both fixed rows, so row 0 is scrollable and the unscrolled view
    // starts there.
    EXPECT_EQ(grid->FixedRows(), 0);
    EXPECT_EQ(grid->TopRow(), 0);
    EXPECT_TRUE(grid->RowIsVisible(0));
    EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
    EXPECT_THAT(events, ::testing::Not(::testing::Contains("Scroll")));  // the view did not move
}

// On a shown grid whose view starts at the first scrollable row, lowering
// FixedRows keeps the view there; a scrolled view stays where it is.
TEST_F(GridTest, LoweringFixedRowsOnAShownUnscrolledGridKeepsTheViewAtTheFirstScrollableRow) {
    fill(40, 3);
    grid->show();
    // Waits until the window is shown, so the view's geometry is settled before FixedRows changes.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
    grid->setFixedRows(3);
    // Raising FixedRows to 3 moves the top of the unscrolled view along with it.
    EXPECT_EQ(grid->TopRow(), 3);
    grid->setFixedRows(1);
    EXPECT_EQ(grid->TopRow(), 1);
    EXPECT_TRUE(grid->RowIsVisible(1));
    // An explicit TopRow makes the view a scrolled one, so lowering FixedRows afterwards leaves
    // TopRow at 10.
    grid->setTopRow(10);
    grid->setFixedRows(2);
    EXPECT_EQ(grid->TopRow(), 10);
}

TEST_F(GridTest, ClearEmptiesTextsAndFormatsButKeepsStructure) {
    fill(3, 3);
    grid->setCellBackColor(0xFF);
    grid->setColWidth(2, 1500);
    // Clear keeps the row count and the column widths, and CellBackColor reads 0 again, as on a
    // cell that was never coloured.
    grid->Clear();
    EXPECT_EQ(grid->Rows(), 3);
    EXPECT_EQ(grid->TextMatrix(0, 0), "");
    EXPECT_EQ(grid->CellBackColor(), 0u);
    EXPECT_EQ(grid->ColWidth(2), 1500);
}

TEST_F(GridTest, SortOrdersTheScrollableRowsByTheSelectedColumns) {
    const std::vector<QString> keys = {"b", "10", "A", "9", "a", "2,5", ""};
    struct Case {
        short mode;
        std::vector<QString> expected;
    };
    // Generic puts the keys that read as numbers first in numeric order (2,5 below 9, 9 below 10),
    // then the empty key, then the texts. Numeric treats every non-number as smaller than any
    // number and keeps those in input order. The string modes compare character by character, so
    // 10 precedes 2,5 and 9. A and a keep their input order in both generic directions.
    const std::vector<Case> cases = {
        {GridSettings::flexSortGenericAscending, {"2,5", "9", "10", "", "A", "a", "b"}},
        {GridSettings::flexSortGenericDescending, {"b", "A", "a", "", "10", "9", "2,5"}},
        {GridSettings::flexSortNumericAscending, {"b", "A", "a", "", "2,5", "9", "10"}},
        {GridSettings::flexSortNumericDescending, {"10", "9", "2,5", "b", "A", "a", ""}},
        {GridSettings::flexSortStringNoCaseAscending, {"", "10", "2,5", "9", "A", "a", "b"}},
        {GridSettings::flexSortStringAscending, {"", "10", "2,5", "9", "A", "a", "b"}},
        {GridSettings::flexSortStringDescending, {"b", "a", "A", "9", "2,5", "10", ""}},
    };
    for (const auto& c : cases) {
        // Rows and Cols are reset for each mode, and every key is written again, so the previous
        // mode's order has no effect.
        grid->setRows(int(keys.size()) + 1);
        grid->setCols(3);
        grid->setTextMatrix(0, 1, "title");
        for (size_t i = 0; i < keys.size(); ++i) {
            grid->setTextMatrix(int(i) + 1, 1, keys[i]);
            grid->setTextMatrix(int(i) + 1, 2, keys[i] + "!");  // rides along with its row
            // RowData holds each row's original key index, which must travel with the row.
            grid->setRowData(int(i) + 1, int(i));
        }
        // Col 1 with a collapsed block makes column 1 the sort key. The fixed title row takes no
        // part.
        grid->setCol(1);
        grid->setSort(c.mode);
        std::vector<QString> sorted = column(1);
        EXPECT_EQ(sorted.front(), "title");
        sorted.erase(sorted.begin());
        EXPECT_EQ(sorted, c.expected) << "mode " << c.mode;
        for (int r = 1; r < grid->Rows(); ++r) {
            EXPECT_EQ(grid->TextMatrix(r, 2), grid->TextMatrix(r, 1) + "!");
            EXPECT_EQ(keys[size_t(grid->RowData(r))], grid->TextMatrix(r, 1));
        }
    }
}

TEST_F(GridTest, SortUsesSecondKeyAndOnlyTheSelectedRows) {
    grid->setCols(3);
    grid->setRows(1);
    for (const char* item : {"\tb\t2", "\ta\t9", "\tb\t1", "\ta\t3", "\tz\t0"}) grid->AddItem(item);
    grid->setRow(1);
    grid->setCol(1);
    // The block of rows 1..4 and columns 1..2 limits the sort. Column 1 is the first key, and
    // column 2 breaks ties.
    grid->setRowSel(4);  // the last row stays where it is
    grid->setColSel(2);
    grid->setSort(GridSettings::flexSortGenericAscending);
    // The keys (b,2) (a,9) (b,1) (a,3) sort to (a,3) (a,9) (b,1) (b,2). Row 5, holding z,0, is
    // outside the block and stays last.
    EXPECT_THAT(column(2), ElementsAre("", "3", "9", "1", "2", "0"));
}

TEST_F(GridTest, CustomSortAsksCompareWithRowNumbers) {
    grid->setCols(2);
    grid->setRows(1);
    for (const char* item : {"\t3", "\t1", "\t2"}) grid->AddItem(item);
    // Orders by the number, largest first, reading the rows the widget names.
    QObject::connect(grid.get(), &FlexGrid::Compare, [&](qint32 row1, qint32 row2, short& cmp) {
        const int a = grid->TextMatrix(row1, 1).toInt(), b = grid->TextMatrix(row2, 1).toInt();
        cmp = short(a > b ? -1 : (a < b ? 1 : 0));
    });
    grid->setSort(GridSettings::flexSortCustom);
    EXPECT_THAT(column(1), ElementsAre("", "3", "2", "1"));
}

// A Compare handler that changes the structure would leave the sort with
// row numbers of a structure that no longer exists (heap use after free):
// every member that changes the structure refuses with 5 while the sort asks.
TEST_F(GridTest, MembersThatChangeTheStructureRefuseWhileTheSortAsksCompare) {
    grid->setCols(3);
    grid->setRows(1);
    // Rows 1..20 receive 20 down to 1, so the custom sort must reverse them and will call Compare.
    for (int i = 20; i > 0; --i) grid->AddItem(QStringLiteral("\t%1\tx").arg(i));
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {"Rows", [&] { grid->setRows(3); }},
        {"Cols", [&] { grid->setCols(1); }},
        {"FixedRows", [&] { grid->setFixedRows(0); }},
        {"FixedCols", [&] { grid->setFixedCols(0); }},
        {"AddItem", [&] { grid->AddItem("x"); }},
        {"RemoveItem", [&] { grid->RemoveItem(5); }},
        {"RowPosition", [&] { grid->setRowPosition(2, 3); }},
        {"ColPosition", [&] { grid->setColPosition(1, 2); }},
        {"Sort", [&] { grid->setSort(GridSettings::flexSortGenericAscending); }},
    };
    std::vector<std::optional<std::int32_t>> numbers;
    QObject::connect(grid.get(), &FlexGrid::Compare, [&](qint32 row1, qint32 row2, short& cmp) {
        // On the first call only, each structural change is tried once and the number of its error
        // is recorded.
        if (numbers.empty())
            for (const Case& c : cases) numbers.push_back(VbErrorNumber(c.change));
        const int a = grid->TextMatrix(row1, 1).toInt(), b = grid->TextMatrix(row2, 1).toInt();
        cmp = short(a < b ? -1 : (a > b ? 1 : 0));
    });
    grid->setSort(GridSettings::flexSortCustom);
    ASSERT_EQ(numbers.size(), cases.size());
    // Every change was refused with InvalidCall, including a nested Sort.
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(numbers[i], VbError::InvalidCall) << cases[i].what;
    EXPECT_EQ(grid->Rows(), 21);
    EXPECT_EQ(grid->Cols(), 3);
    EXPECT_EQ(grid->FixedRows(), 1);
    // The sort still completes in ascending order, with row r holding r.
    for (int r = 1; r < grid->Rows(); ++r) EXPECT_EQ(grid->TextMatrix(r, 1).toInt(), r);
    // After the sort the structure is free again.
    grid->setRows(3);
    EXPECT_EQ(grid->Rows(), 3);
}

// A handler of LeaveCell runs before the widget takes its new current cell:
// removing that cell from under it is refused, and the move completes.
TEST_F(GridTest, MembersThatChangeTheStructureRefuseWhileTheCurrentCellMoves) {
    fill(20, 4);
    std::vector<std::optional<std::int32_t>> numbers;
    QObject::connect(grid.get(), &FlexGrid::LeaveCell,
                     [&] { numbers.push_back(VbErrorNumber([&] { grid->setRows(2); })); });
    QObject::connect(grid.get(), &FlexGrid::RowColChange,
                     [&] { numbers.push_back(VbErrorNumber([&] { grid->setCols(2); })); });
    // setRow(15) raises LeaveCell and RowColChange once each. Both handlers' structural changes
    // are refused, and the move lands on row 15.
    grid->setRow(15);
    EXPECT_THAT(numbers, ElementsAre(VbError::InvalidCall, VbError::InvalidCall));
    EXPECT_EQ(grid->Rows(), 20);
    EXPECT_EQ(grid->Cols(), 4);
    EXPECT_EQ(grid->Row(), 15);
}

TEST_F(GridTest, CustomSortWithAContradictoryCompareKeepsEveryRow) {
    grid->setCols(2);
    grid->setRows(1);
    for (int i = 0; i < 200; ++i) grid->AddItem(QStringLiteral("\t%1").arg(i));
    int calls = 0;
    QObject::connect(grid.get(), &FlexGrid::Compare, [&](qint32, qint32, short& cmp) {
        cmp = short((++calls % 3) - 1);  // answers at random, contradicting itself
    });
    grid->setSort(GridSettings::flexSortCustom);
    std::vector<int> values;
    for (int r = 1; r < grid->Rows(); ++r) values.push_back(grid->TextMatrix(r, 1).toInt());
    // Sorted back, the values must be exactly 0..199, so no row was lost or doubled however
    // Compare contradicted itself.
    std::sort(values.begin(), values.end());
    for (int i = 0; i < 200; ++i) ASSERT_EQ(values[size_t(i)], i);
    // Shows that Compare was really consulted.
    EXPECT_GT(calls, 0);
}

TEST_F(GridTest, ColPositionAndRowPositionMoveTextsFormatsAndSizes) {
    fill(4, 4);
    grid->setColWidth(1, 1500);
    grid->setRow(2);
    grid->setCol(1);
    grid->setCellBackColor(0x00FF00);
    // Column 1 moves to position 3, and columns 2 and 3 shift left by one, so (2, 1) now holds
    // 2,2. The column's width and its coloured cell in row 2 go with it.
    grid->setColPosition(1, 3);
    EXPECT_THAT(column(3), ElementsAre("0,1", "1,1", "2,1", "3,1"));
    EXPECT_EQ(grid->TextMatrix(2, 1), "2,2");
    EXPECT_EQ(grid->ColWidth(3), 1500);
    grid->setCol(3);
    EXPECT_EQ(grid->CellBackColor(), 0x00FF00u);
    // Row 2 moves to the top, and rows 0 and 1 shift down. The coloured cell, now in column 3,
    // lands in row 0.
    grid->setRowPosition(2, 0);
    EXPECT_THAT(column(0), ElementsAre("2,0", "0,0", "1,0", "3,0"));
    grid->setRow(0);
    EXPECT_EQ(grid->CellBackColor(), 0x00FF00u);
}

TEST_F(GridTest, FillStyleDecidesWhetherAFormatReachesTheBlock) {
    fill(5, 5);
    grid->setRow(1);
    grid->setCol(1);
    grid->setRowSel(2);
    grid->setColSel(2);
    grid->setCellBackColor(0x0000FF);  // single: the current cell only
    grid->setFillStyle(GridSettings::flexFillRepeat);
    grid->setCellFontBold(true);  // repeat: the whole block
    grid->setCellAlignment(GridSettings::flexAlignCenterCenter);
    struct Expect {
        int r, c;
        quint32 back;
        bool bold;
        short alignment;
    };
    // Cell (1, 1) has the colour set in single mode. Bold and the alignment, set in repeat mode,
    // reach every cell of the block 1..2 x 1..2. Cell (3, 3) lies outside the block and has none
    // of them.
    for (const Expect& e : {Expect{1, 1, 0x0000FF, true, 4}, Expect{2, 2, 0, true, 4}, Expect{1, 2, 0, true, 4},
                            Expect{3, 3, 0, false, GridSettings::flexAlignGeneral}}) {
        grid->setRow(e.r);
        grid->setCol(e.c);
        EXPECT_EQ(grid->CellBackColor(), e.back) << e.r << "," << e.c;
        EXPECT_EQ(grid->CellFontBold(), e.bold) << e.r << "," << e.c;
        EXPECT_EQ(grid->CellAlignment(), e.alignment) << e.r << "," << e.c;
    }
}

TEST_F(GridTest, CellFormatReadsTheGridsValuesUntilTheCellHasItsOwn) {
    // Before any cell format is set, both colours read 0 and the font name is the grid's own
    // family.
    EXPECT_EQ(grid->CellBackColor(), 0u);
    EXPECT_EQ(grid->CellForeColor(), 0u);
    EXPECT_EQ(grid->CellFontName(), grid->Font().family());
    grid->setCellForeColor(0);  // explicit black still reads 0
    EXPECT_EQ(grid->CellForeColor(), 0u);
    grid->setCellFontName("DejaVu Sans");
    grid->setCellFontSize(12);
    grid->setCellFontItalic(true);
    EXPECT_EQ(grid->CellFontName(), "DejaVu Sans");
    EXPECT_FLOAT_EQ(grid->CellFontSize(), 12);
    EXPECT_TRUE(grid->CellFontItalic());
    EXPECT_FALSE(grid->CellFontUnderline());
    // Column 0 is another cell, with none of the formats set on (1, 1).
    grid->setCol(0);
    EXPECT_FALSE(grid->CellFontItalic());
}

// With Redraw off, changes made by code do not repaint the grid until Redraw
// is switched on again.
TEST_F(GridTest, RedrawOffHoldsRepaintsBack) {
    grid->show();
    fill(20, 5);
    QCoreApplication::processEvents();
    // Counts the paint events that reach the viewport and returns false, so painting itself goes
    // on.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++paints;
            return false;
        }
    } counter;
    grid->viewport()->installEventFilter(&counter);
    // Four kinds of change follow while Redraw is off: a grid colour, a text, a move of the
    // current cell and a cell colour.
    grid->setRedraw(false);
    grid->setBackColor(0x00FFFF);
    grid->setTextMatrix(1, 1, "x");
    grid->setRow(3);
    grid->setCellBackColor(0xFF);
    QCoreApplication::processEvents();
    // The pending events were processed, and not one paint arrived.
    EXPECT_EQ(counter.paints, 0);
    grid->setRedraw(true);
    QCoreApplication::processEvents();
    EXPECT_GE(counter.paints, 1);
}

TEST_F(GridTest, SizesAreTwipsAndCellBoxIsRelativeToTheWidget) {
    // No border, so cell positions count from the widget's edge with nothing added in front.
    grid->setBorderStyle(GridSettings::flexBorderNone);
    fill(5, 4);
    grid->setColWidth(0, 600);
    grid->setColWidth(1, 1200);
    grid->setRowHeight(0, 300);
    grid->setRowHeight(1, 450);
    grid->setRow(2);
    grid->setCol(2);
    // Column 2 starts after columns 0 and 1: 600 + 1200 = 1800 twips. Row 2 starts after rows of
    // 300 and 450: 750 twips.
    EXPECT_EQ(grid->CellLeft(), 600 + 1200);
    EXPECT_EQ(grid->CellTop(), 300 + 450);
    EXPECT_EQ(grid->CellWidth(), grid->ColWidth(2));
    EXPECT_EQ(grid->CellHeight(), grid->RowHeight(2));
    EXPECT_EQ(grid->ColPos(1), 600);
    EXPECT_EQ(grid->RowPos(2), 750);
    grid->setColWidth(-1, -1);  // every column back to the default width
    EXPECT_EQ(grid->ColWidth(0), grid->ColWidth(3));
    // Four columns end at index 3.
    EXPECT_TRUE(ExpectVbError(VbError::SubscriptOutOfRange, [&] { (void)grid->ColWidth(4); }));
}

// A position beyond the 32-bit twips range is an overflow error, not a
// wrapped number.
TEST_F(GridTest, PositionsPastTheTwipsRangeRaiseOverflow) {
    grid->show();
    fill(4, 4);
    grid->setFixedRows(2);
    grid->setFixedCols(2);
    for (int i : {0, 1}) {
        // Both fixed columns and both fixed rows get 2 000 000 000 twips.
        grid->setColWidth(i, 2'000'000'000);
        grid->setRowHeight(i, 2'000'000'000);
    }
    // 2 000 000 000 / 15 is 133 333 333 whole pixels, which read back as 133 333 333 x 15 = 1 999
    // 999 995 twips.
    EXPECT_EQ(grid->ColWidth(1), 1'999'999'995);  // whole pixels
    EXPECT_FALSE(grid->grab().isNull());           // such sizes still paint
    EXPECT_EQ(grid->ColPos(1), grid->ColPos(0) + grid->ColWidth(0));
    grid->setRow(3);
    grid->setCol(3);
    // Each of these lies past two widths of 1 999 999 995, which together make 3 999 999 990
    // twips, beyond the largest 32-bit value of 2 147 483 647.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"ColPos", [&] { (void)grid->ColPos(3); }},
        {"RowPos", [&] { (void)grid->RowPos(3); }},
        {"CellLeft", [&] { (void)grid->CellLeft(); }},  // beyond the fixed columns even in view
        {"CellTop", [&] { (void)grid->CellTop(); }},
    };
    for (const auto& [what, read] : cases) EXPECT_TRUE(ExpectVbError(VbError::Overflow, read)) << what;
}

TEST_F(GridTest, ReadingCellTopScrollsTheCurrentCellIntoView) {
    grid->show();
    fill(200, 30);
    recordEvents();
    // Setting Row and Col does not scroll: TopRow is still 1, and row 150 is out of view.
    grid->setRow(150);
    grid->setCol(25);
    EXPECT_EQ(grid->TopRow(), 1);
    EXPECT_FALSE(grid->RowIsVisible(150));
    events.clear();
    // Reading CellTop brings the current cell into view and raises exactly one Scroll.
    const int top = grid->CellTop();
    EXPECT_EQ(events, std::vector<std::string>{"Scroll"});
    EXPECT_TRUE(grid->RowIsVisible(150));
    EXPECT_GT(grid->TopRow(), 1);
    // The cell's bottom lies within the viewport's bottom edge, converted at 15 twips per pixel.
    EXPECT_LT(top + grid->CellHeight(), (grid->viewport()->y() + grid->viewport()->height()) * 15 + 1);
    // Its top lies below the fixed row.
    EXPECT_GE(top, grid->RowPos(0) + grid->RowHeight(0));
    (void)grid->CellLeft();
    EXPECT_TRUE(grid->ColIsVisible(25));
    // Scrolling to column 25 moves column 1 out of view.
    EXPECT_FALSE(grid->ColIsVisible(1));
    EXPECT_TRUE(grid->ColIsVisible(0));  // the fixed column stays in view
    events.clear();
    (void)grid->CellTop();  // already in view: nothing moves
    EXPECT_TRUE(events.empty());
    // Row 3 lies above the scrolled view, so the next CellTop scrolls back until it is the top
    // row.
    grid->setRow(3);
    (void)grid->CellTop();
    EXPECT_EQ(grid->TopRow(), 3);
}

TEST_F(GridTest, TopRowScrollsOnlyWhenItMovesAndStopsAtTheEnd) {
    grid->show();
    fill(100, 3);
    recordEvents();
    grid->setTopRow(40);
    // Setting the same TopRow again moves nothing and raises no second Scroll.
    grid->setTopRow(40);
    EXPECT_EQ(events, std::vector<std::string>{"Scroll"});
    EXPECT_EQ(grid->TopRow(), 40);
    // The scroll bar counts from the first scrollable row, so TopRow 40 below one fixed row is
    // value 39.
    EXPECT_EQ(grid->verticalScrollBar()->value(), 39);
    grid->setTopRow(99);  // clamped so that the last row ends the view
    EXPECT_LT(grid->TopRow(), 99);
    EXPECT_TRUE(grid->RowIsVisible(99));
    EXPECT_FALSE(grid->RowIsVisible(grid->TopRow() - 1));
    grid->verticalScrollBar()->setValue(0);  // the scroll bar moves the view too
    EXPECT_EQ(grid->TopRow(), 1);
    // One Scroll each for TopRow 40, the clamped TopRow and the scroll bar's move to 0.
    EXPECT_EQ(events.size(), 3u);
}

}  // namespace
