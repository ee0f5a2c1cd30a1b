// The cell and selection objects: always the widget's current cell and block,
// texts through TextMatrix with the editor refreshed, the block walk, the sum.
#include "ControlFixture.h"

#include <ControlHost/OleColor.h>

namespace {

class CellObjectsTest : public ControlFixture {
protected:
    void SetUp() override {
        ControlFixture::SetUp();
        // Every cell starts with the text "r,c" of its own row and column, on a grid of rows 0 to
        // 5 and columns 0 to 4.
        fill(6, 5);
    }
};

TEST_F(CellObjectsTest, TextThroughCellsWritesTheCellAndMakesItCurrent) {
    // Cells collapses the 4 x 4 block to the one addressed cell, so Row/RowSel and Col/ColSel all
    // end on (2,3).
    grid->SelectRC(1, 1, 4, 4);
    grid->Cells(2, 3).setText("x");
    EXPECT_EQ(grid->TextMatrix(2, 3), "x");
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->Col(), 3);
    EXPECT_EQ(grid->RowSel(), 2);
    EXPECT_EQ(grid->ColSel(), 3);
    EXPECT_EQ(grid->Cells(2, 3).Text(), "x");
    EXPECT_EQ(grid->Text(), "x");  // the editor holds it too
}

TEST_F(CellObjectsTest, AKeptReferenceFollowsTheCurrentCell) {
    // The reference holds no position of its own: after setRow(5) the same object reads and writes
    // cell (5,1), and (1,1) keeps its text.
    Cells1& cell = grid->Cells(1, 1);
    grid->setRow(5);
    EXPECT_EQ(cell.Text(), "5,1");
    cell.setText("row five");
    EXPECT_EQ(grid->TextMatrix(5, 1), "row five");
    EXPECT_EQ(grid->TextMatrix(1, 1), "1,1");
}

TEST_F(CellObjectsTest, CellsPastTheLastRowOrColumnFails) {
    struct Case {
        int row, col;
    };
    // Row 6 and column 5 are one past the last index, and -1 is below the first.
    for (const Case c : {Case{6, 0}, Case{-1, 0}, Case{2, 5}})
        EXPECT_TRUE(ExpectVbError(VbError::SubscriptOutOfRange, [&] { grid->Cells(c.row, c.col); }))
            << c.row << "," << c.col;
    // A failing Cells call can still leave the current row moved.
    EXPECT_EQ(grid->Row(), 2);  // the good row of the last case was taken
}

TEST_F(CellObjectsTest, FormatMembersReachTheCurrentCellOnly) {
    Cells1& cell = grid->Cells(2, 2);
    cell.setBackColor(ControlHost::OleRgb(1, 2, 3));
    cell.setForeColor(0xFF);
    cell.setAlignment(Cellaro::flexAlignRightCenter);
    cell.setFontBold(true);
    cell.setTextStyle(Cellaro::flexTextRaised);
    EXPECT_EQ(cell.BackColor(), ControlHost::OleRgb(1, 2, 3));
    EXPECT_EQ(cell.ForeColor(), 0xFFu);
    EXPECT_EQ(cell.Alignment(), Cellaro::flexAlignRightCenter);
    EXPECT_TRUE(cell.FontBold());
    EXPECT_EQ(cell.TextStyle(), Cellaro::flexTextRaised);
    EXPECT_GT(cell.Width(), 0);
    EXPECT_GT(cell.Height(), 0);
    // Moving the current cell makes the same reference show (2,3), which has no colour or bold of
    // its own; no setter sent a property-changed notification.
    grid->Cells(2, 3);
    EXPECT_EQ(cell.BackColor(), 0u);  // no colour of its own
    EXPECT_FALSE(cell.FontBold());
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_THROW(cell.setAlignment(42), VbError);
}

TEST_F(CellObjectsTest, SelectionTextAndSumWalkTheBlock) {
    grid->SelectRC(1, 1, 3, 2);
    // The block is rows 1 to 3 by columns 1 to 2, six cells, and only those change.
    grid->Selection().setText("0");
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 5; ++c) {
            const bool inBlock = r >= 1 && r <= 3 && c >= 1 && c <= 2;
            EXPECT_EQ(grid->TextMatrix(r, c), inBlock ? QString("0") : QStringLiteral("%1,%2").arg(r).arg(c));
        }
    EXPECT_EQ(grid->Selection().Sum(), 0.0);
    // The editor took the current cell's text after the block was written.
    EXPECT_EQ(grid->Text(), "0");

    // Leading numbers 1 + 2.5 + 3 + 0 + 0 + 1 ("1,5" stops at the comma) give 7.5.
    const char* texts[] = {"1", "2.5", "3 apples", "x", "", "1,5"};
    int i = 0;
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 2; ++c) grid->setTextMatrix(r, c, texts[i++]);
    EXPECT_DOUBLE_EQ(grid->Selection().Sum(), 7.5);
    // The walk changed neither the current cell nor the block.
    EXPECT_EQ(QRect(QPoint(grid->Col(), grid->Row()), QPoint(grid->ColSel(), grid->RowSel())), QRect(1, 1, 2, 3));
}

TEST_F(CellObjectsTest, ABlockGivenFromItsLowerRightCornerHasNoCells) {
    // Row 3 above RowSel 1 gives no cells, so the text, the clear and the sum all find nothing to
    // act on.
    grid->SelectRC(3, 2, 1, 1);
    grid->Selection().setText("y");
    grid->Selection().Clear();
    EXPECT_EQ(grid->Selection().Sum(), 0.0);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 5; ++c) EXPECT_EQ(grid->TextMatrix(r, c), QStringLiteral("%1,%2").arg(r).arg(c));
}

TEST_F(CellObjectsTest, ClearEmptiesTextsAndKeepsFormats) {
    // The colour is set before the block is chosen, to show that Clear leaves formats in place.
    grid->Cells(2, 2).setBackColor(0xFF0000);
    grid->SelectRC(1, 1, 2, 3);
    grid->Selection().Clear();
    EXPECT_EQ(grid->TextMatrix(2, 2), "");
    EXPECT_EQ(grid->TextMatrix(1, 3), "");
    EXPECT_EQ(grid->TextMatrix(3, 2), "3,2");
    EXPECT_EQ(grid->Text(), "");
    EXPECT_EQ(grid->Cells(2, 2).BackColor(), 0xFF0000u);
}

TEST_F(CellObjectsTest, FixedCellsInsideTheBlockAreWritten) {
    // The block takes in the fixed row 0 and fixed column 0.
    grid->SelectRC(0, 0, 1, 1);
    grid->Selection().setText("f");
    EXPECT_EQ(grid->TextMatrix(0, 0), "f");
    EXPECT_EQ(grid->TextMatrix(1, 1), "f");
}

TEST_F(CellObjectsTest, ASumPastTheDoubleRangeIsAnOverflow) {
    // 1e308 + 1e308 = 2e308, which is beyond the largest double, about 1.8e308.
    grid->setTextMatrix(1, 1, "1e308");
    grid->setTextMatrix(1, 2, "1e308");
    grid->SelectRC(1, 1, 1, 2);
    EXPECT_TRUE(ExpectVbError(VbError::Overflow, [&] { grid->Selection().Sum(); }));
}

}  // namespace
