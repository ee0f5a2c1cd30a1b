// Keyboard and mouse on the grid widget: navigation keys, Shift extending the
// block, by-reference key and mouse arguments, clicks on cells and headers.
#include "FlexGrid.h"
#include "GridTestApp.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

class GridInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        GridTestApp();
        // The 400 by 200 size keeps most of the 100 rows and 20 columns off screen, so the paging,
        // scrolling and visibility checks below have something to do. The last row is 99 and the
        // last column is 19, and row 0 and column 0 act as headers.
        grid.resize(400, 200);
        grid.setRows(100);
        grid.setCols(20);
        grid.show();
        grid.setFocus();
    }
    // Centre of cell (r, c) in viewport pixels, from the widget's own twips.
    QPoint centre(int r, int c) {
        const QPoint origin = grid.viewport()->pos();
        // Positions and sizes come back in twips and are divided by 15 to get pixels. Subtracting
        // the viewport's position turns widget pixels into viewport pixels. For example, ColPos
        // 1200 and ColWidth 900 give (1200 + 450) / 15 = 110, minus the viewport's x.
        return QPoint((grid.ColPos(c) + grid.ColWidth(c) / 2) / 15, (grid.RowPos(r) + grid.RowHeight(r) / 2) / 15) -
               origin;
    }
    FlexGrid grid;
};

TEST_F(GridInputTest, NavigationKeysMoveTheCurrentCellOrExtendTheBlock) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        // rowSel and colSel give the far corner of the block. They equal row and col when nothing
        // is extended.
        int row, col, rowSel, colSel;
    };
    // Each step starts where the previous one ended.
    const Case cases[] = {
        {Qt::Key_Down, Qt::NoModifier, 2, 1, 2, 1},
        {Qt::Key_Right, Qt::NoModifier, 2, 2, 2, 2},
        {Qt::Key_Left, Qt::NoModifier, 2, 1, 2, 1},
        {Qt::Key_Left, Qt::NoModifier, 2, 1, 2, 1},   // never onto the fixed column
        {Qt::Key_Up, Qt::NoModifier, 1, 1, 1, 1},
        {Qt::Key_Up, Qt::NoModifier, 1, 1, 1, 1},     // never onto the fixed row
        {Qt::Key_Down, Qt::ShiftModifier, 1, 1, 2, 1},
        {Qt::Key_Right, Qt::ShiftModifier, 1, 1, 2, 2},
        {Qt::Key_End, Qt::NoModifier, 1, 19, 1, 19},
        {Qt::Key_Home, Qt::NoModifier, 1, 1, 1, 1},
        {Qt::Key_End, Qt::ControlModifier, 99, 19, 99, 19},
        {Qt::Key_Home, Qt::ControlModifier, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        QTest::keyClick(&grid, c.key, c.mods);
        // Streaming the key code labels a failure with the step that caused it, because every step
        // shares one loop body.
        EXPECT_EQ(grid.Row(), c.row) << c.key;
        EXPECT_EQ(grid.Col(), c.col) << c.key;
        EXPECT_EQ(grid.RowSel(), c.rowSel) << c.key;
        EXPECT_EQ(grid.ColSel(), c.colSel) << c.key;
    }
    // This starts from the top-left cell left by the Ctrl+Home case. A page must pass row 5 and
    // leave the new current row on screen.
    QTest::keyClick(&grid, Qt::Key_PageDown);
    EXPECT_GT(grid.Row(), 5);
    EXPECT_TRUE(grid.RowIsVisible(grid.Row()));
    // Ctrl+End has to scroll far enough that both the last row and the last column can be seen.
    QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_TRUE(grid.RowIsVisible(99));
    EXPECT_TRUE(grid.ColIsVisible(19));
}

TEST_F(GridInputTest, KeyHandlersSeeVirtualKeyCodesAndMayCancelTheKey) {
    std::vector<int> downs, presses;
    // Each call is stored as keyCode * 10 + shift, so Down (40) gives 400, Shift (16) with shift 1
    // gives 161, Right (39) with Shift gives 391, and A (65) gives 650.
    QObject::connect(&grid, &FlexGrid::KeyDown, [&](short& keyCode, short& shift) {
        downs.push_back(keyCode * 10 + shift);
        // Setting the by-reference code to 0 cancels the key. That is why the following Down
        // leaves Row at 1.
        if (keyCode == 40) keyCode = 0;  // swallow Down
    });
    // KeyPress gets the character rather than the virtual key. Unshifted A arrives as lowercase
    // 'a', and no other key produces one.
    QObject::connect(&grid, &FlexGrid::KeyPress, [&](short& keyAscii) { presses.push_back(keyAscii); });
    short released = 0;
    // Only the last release is kept, which is A's 65.
    QObject::connect(&grid, &FlexGrid::KeyUp, [&](short& keyCode, short&) { released = keyCode; });
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.Row(), 1);
    QTest::keyClick(&grid, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(grid.ColSel(), 2);
    QTest::keyClick(&grid, Qt::Key_A);
    EXPECT_EQ(downs, (std::vector<int>{400, 161, 391, 650}));  // Shift itself is a key too
    EXPECT_EQ(presses, std::vector<int>{'a'});
    EXPECT_EQ(released, 65);
}

TEST_F(GridInputTest, ClickMakesTheCellCurrentBeforeMouseDownWithTheCellUnderThePointer) {
    int rowInHandler = -1, mouseRow = -1, mouseCol = -1;
    float x = 0, y = 0;
    short button = 0;
    std::vector<std::string> order;
    // The x and y arguments arrive in twips and are relative to the widget, not the viewport.
    QObject::connect(&grid, &FlexGrid::MouseDown, [&](short& b, short&, float& px, float& py) {
        // Reading Row here proves that the current cell has already moved to the clicked cell
        // before MouseDown runs.
        rowInHandler = grid.Row();
        mouseRow = grid.MouseRow();
        mouseCol = grid.MouseCol();
        button = b;
        x = px;
        y = py;
        order.push_back("MouseDown");
    });
    QObject::connect(&grid, &FlexGrid::MouseUp, [&] { order.push_back("MouseUp"); });
    QObject::connect(&grid, &FlexGrid::Click, [&] { order.push_back("Click"); });
    QObject::connect(&grid, &FlexGrid::RowColChange, [&] { order.push_back("RowColChange"); });
    const QPoint p = centre(3, 2);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, p);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_EQ(rowInHandler, 3);
    EXPECT_EQ(mouseRow, 3);
    EXPECT_EQ(mouseCol, 2);
    EXPECT_EQ(button, GridSettings::vbLeftButton);
    // The click point is in viewport pixels, so the viewport offset is added back and the sum is
    // multiplied by 15 to match the twips the handler received.
    EXPECT_FLOAT_EQ(x, float((p.x() + grid.viewport()->x()) * 15));
    EXPECT_FLOAT_EQ(y, float((p.y() + grid.viewport()->y()) * 15));
    // RowColChange comes first because moving the current cell happens before MouseDown.
    EXPECT_EQ(order, (std::vector<std::string>{"RowColChange", "MouseDown", "MouseUp", "Click"}));

    // The right button reports the cell but leaves the current cell alone.
    QTest::mouseClick(grid.viewport(), Qt::RightButton, Qt::NoModifier, centre(5, 4));
    EXPECT_EQ(mouseRow, 5);
    EXPECT_EQ(button, GridSettings::vbRightButton);
    // Row is still 3 from the left click, because the right button only updates MouseRow and
    // MouseCol.
    EXPECT_EQ(grid.Row(), 3);

    // Shift+click extends the block from the current cell.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ShiftModifier, centre(5, 4));
    EXPECT_EQ(grid.Row(), 3);
    // Row stays at the anchor, 3, while RowSel and ColSel take the Shift-clicked cell (5, 4).
    EXPECT_EQ(grid.RowSel(), 5);
    EXPECT_EQ(grid.ColSel(), 4);
}

// A quick second press as the desktop delivers it (press, release, double-click
// press, release): with the left button the second press is the double click;
// with another button it is an ordinary press again.
TEST_F(GridInputTest, DoubleClickSequencePerButton) {
    struct Case {
        Qt::MouseButton button;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {Qt::LeftButton, {"MouseDown", "MouseUp", "Click", "DblClick", "MouseUp"}},
        {Qt::RightButton, {"MouseDown", "MouseUp", "MouseDown", "MouseUp"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.button));
        std::vector<std::string> order;
        // The lambdas capture this iteration's order by reference. Tying them to guard disconnects
        // them when guard is destroyed, so the next case neither sees stale handlers nor writes
        // into a dead vector.
        QObject guard;  // drops the connections at the end of the case
        QObject::connect(&grid, &FlexGrid::MouseDown, &guard, [&] { order.push_back("MouseDown"); });
        QObject::connect(&grid, &FlexGrid::MouseUp, &guard, [&] { order.push_back("MouseUp"); });
        QObject::connect(&grid, &FlexGrid::Click, &guard, [&] { order.push_back("Click"); });
        QObject::connect(&grid, &FlexGrid::DblClick, &guard, [&] { order.push_back("DblClick"); });
        const QPoint p = centre(3, 2);
        QTest::mouseClick(grid.viewport(), c.button, Qt::NoModifier, p);
        QTest::mouseDClick(grid.viewport(), c.button, Qt::NoModifier, p);
        QTest::mouseRelease(grid.viewport(), c.button, Qt::NoModifier, p);
        EXPECT_EQ(order, c.expected);
    }
}

TEST_F(GridInputTest, HeaderClickSelectsTheWholeColumnOrRowOnlyWithBigSelection) {
    // With big selection on by default, a click on the header cell (0, 3) selects column 3 from
    // row 1 through row 99.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, centre(0, 3));
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 3);
    EXPECT_EQ(grid.RowSel(), 99);
    EXPECT_EQ(grid.ColSel(), 3);
    // Clicking the row header (4, 0) selects row 4 across columns 1 through 19.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, centre(4, 0));
    EXPECT_EQ(grid.Row(), 4);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.ColSel(), 19);
    grid.setAllowBigSelection(false);
    // With big selection off, the header click changes nothing, and Col and ColSel keep the values
    // set by the row-header click.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, centre(0, 2));
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.ColSel(), 19);
}

TEST_F(GridInputTest, DraggingSelectsAndDraggingAHeaderBorderResizes) {
    QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::NoModifier, centre(2, 2));
    QTest::mouseMove(grid.viewport(), centre(4, 3));
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, centre(4, 3));
    // Row stays at the press cell, and the move sets the block's far corner to (4, 3).
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.RowSel(), 4);
    EXPECT_EQ(grid.ColSel(), 3);

    grid.setAllowUserResizing(GridSettings::flexResizeColumns);
    const int before = grid.ColWidth(2);
    // The right edge of column 2, converted from twips to viewport pixels, is the border that can
    // be grabbed. Pressing on it in the header row starts a resize instead of a selection.
    const int border = (grid.ColPos(2) + grid.ColWidth(2)) / 15 - grid.viewport()->x();
    const int y = centre(0, 2).y();
    QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(border, y));
    QTest::mouseMove(grid.viewport(), QPoint(border + 20, y));
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(border + 20, y));
    // Dragging the border 20 pixels widens the column by 20 * 15 = 300 twips.
    EXPECT_EQ(grid.ColWidth(2), before + 20 * 15);
}

TEST_F(GridInputTest, WheelScrollsAndRaisesScroll) {
    int scrolls = 0;
    QObject::connect(&grid, &FlexGrid::Scroll, [&] { ++scrolls; });
    // An angle delta of -120 on y is one standard wheel notch toward later rows.
    QWheelEvent down(QPointF(50, 50), grid.viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // The event goes to the viewport, the same widget the mouse tests target. One notch should
    // move TopRow to 4 and raise Scroll exactly once.
    QApplication::sendEvent(grid.viewport(), &down);
    EXPECT_EQ(grid.TopRow(), 4);
    EXPECT_EQ(scrolls, 1);
}

}  // namespace
