// The control's member surface: notifications, Variant indexes, the members
// that do more than hand on to the widget, the data-column arrays, block
// selection, the right mouse button, the custom sort, the about window.
#include "ControlFixture.h"
#include "WarningCollector.h"

#include <ControlHost/PropertyBag.h>

#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <functional>
#include <stdexcept>
#include <limits>

namespace {

using CoreTest = ControlFixture;

// Each property let must raise PropertyChanged exactly once, carrying its own name; the method
// calls at the end must raise it not at all.
TEST_F(CoreTest, EveryLetNotifiesOnceWithItsNameAndMethodsDoNot) {
    grid->ReadProperties(ControlHost::PropertyBag());  // sizes the data-column arrays
    fill(6, 5);
    QPixmap icon(8, 8);
    icon.fill(Qt::red);
    // Each entry pairs a let with the one name it must report, and each value differs from the
    // state that fill and ReadProperties leave, so every let is a real change. The "DataColSize"
    // and "DataColName" lets depend on the ReadProperties call above.
    const std::vector<std::pair<QString, std::function<void()>>> lets = {
        {"TextEdit", [&] { grid->setTextEdit(true); }},
        {"SelStart", [&] { grid->setSelStart(1); }},
        {"SelLength", [&] { grid->setSelLength(1); }},
        {"SelText", [&] { grid->setSelText("x"); }},
        {"Text", [&] { grid->setText("t"); }},
        {"TextMatrix", [&] { grid->setTextMatrix(2, 2, "m"); }},
        {"Cols", [&] { grid->setCols(6); }},
        {"Col", [&] { grid->setCol(2); }},
        {"Rows", [&] { grid->setRows(7); }},
        {"Row", [&] { grid->setRow(2); }},
        {"BackColor", [&] { grid->setBackColor(0xFF); }},
        {"BackColorBkg", [&] { grid->setBackColorBkg(0xFF); }},
        {"BackColorFixed", [&] { grid->setBackColorFixed(0xFF); }},
        {"BackColorSel", [&] { grid->setBackColorSel(0xFF); }},
        {"ForeColor", [&] { grid->setForeColor(0xFF); }},
        {"ForeColorFixed", [&] { grid->setForeColorFixed(0xFF); }},
        {"ForeColorSel", [&] { grid->setForeColorSel(0xFF); }},
        {"GridColor", [&] { grid->setGridColor(0xFF); }},
        {"GridColorFixed", [&] { grid->setGridColorFixed(0xFF); }},
        {"FixedCols", [&] { grid->setFixedCols(1); }},
        {"FixedRows", [&] { grid->setFixedRows(1); }},
        {"GridLines", [&] { grid->setGridLines(Cellaro::flexGridRaised); }},
        {"GridLinesFixed", [&] { grid->setGridLinesFixed(Cellaro::flexGridNone); }},
        {"GridLineWidth", [&] { grid->setGridLineWidth(2); }},
        {"PictureType", [&] { grid->setPictureType(Cellaro::flexPictureMonochrome); }},
        {"TextStyle", [&] { grid->setTextStyle(Cellaro::flexTextRaised); }},
        {"TextStyleFixed", [&] { grid->setTextStyleFixed(Cellaro::flexTextInset); }},
        {"AllowBigSelection", [&] { grid->setAllowBigSelection(false); }},
        {"Appearance", [&] { grid->setAppearance(Cellaro::flexFlat); }},
        {"BorderStyle", [&] { grid->setBorderStyle(Cellaro::flexBorderNone); }},
        {"Enabled", [&] { grid->setEnabled(true); }},
        {"HighLight", [&] { grid->setHighLight(Cellaro::flexHighlightNever); }},
        {"MouseIcon", [&] { grid->setMouseIcon(icon); }},
        {"MousePointer", [&] { grid->setMousePointer(Cellaro::flexCross); }},
        {"SelectionMode", [&] { grid->setSelectionMode(Cellaro::flexSelectionByRow); }},
        {"AllowUserResizing", [&] { grid->setAllowUserResizing(Cellaro::flexResizeBoth); }},
        {"ColAlignment", [&] { grid->setColAlignment(1, 4); }},
        {"ColData", [&] { grid->setColData(1, 5); }},
        {"ColPosition", [&] { grid->setColPosition(1, 2); }},
        {"ColSel", [&] { grid->setColSel(3); }},
        {"ColWidth", [&] { grid->setColWidth(1, 1500); }},
        {"FixedAlignment", [&] { grid->setFixedAlignment(1, 4); }},
        {"Font", [&] { grid->setFont(QFont("DejaVu Sans", 12)); }},
        {"LeftCol", [&] { grid->setLeftCol(1); }},
        {"RowData", [&] { grid->setRowData(1, 5); }},
        {"RowHeight", [&] { grid->setRowHeight(1, 600); }},
        {"RowPosition", [&] { grid->setRowPosition(1, 2); }},
        {"RowSel", [&] { grid->setRowSel(3); }},
        {"TextArray", [&] { grid->setTextArray(8, "a"); }},
        {"TopRow", [&] { grid->setTopRow(1); }},
        {"Sort", [&] { grid->setSort(Cellaro::flexSortGenericAscending); }},
        {"Scroll", [&] { grid->setScroll(true); }},
        {"MaxLength", [&] { grid->setMaxLength(10); }},
        {"FormatString", [&] { grid->setFormatString(Cellaro::vbNumber); }},
        {"DataColSize", [&] { grid->setDataColSize(1, 30); }},
        {"DataColName", [&] { grid->setDataColName(1, "Сумма"); }},
        {"MouseRowColChange", [&] { grid->setMouseRowColChange(Cellaro::vbMouseBothButton); }},
    };
    // changed is cleared before each let, so an extra or misnamed notification shows against that
    // let alone.
    for (const auto& [name, let] : lets) {
        changed.clear();
        let();
        EXPECT_EQ(changed, QStringList{name});
    }
    // These members change the grid's content or selection without letting a property. Cells and
    // Selection return objects whose setText writes cells, and that must stay silent too.
    changed.clear();
    grid->AddItem("a\tb");
    grid->AddItem("c", 1);
    grid->RemoveItem(1);
    grid->Refresh();
    grid->Cells(2, 2).setText("c");
    grid->Selection().setText("s");
    grid->SelectRC(1, 1, 2, 2);
    grid->EndSelect();
    grid->Clear();
    EXPECT_TRUE(changed.isEmpty()) << changed.join(',').toStdString();
}

// Variant row and column indexes go through whole-number conversion: banker's rounding, text in
// the locale's number format, and VbError numbers for values that cannot be used.
TEST_F(CoreTest, IndexVariantsConvertByTheWholeNumberRules) {
    fill(5, 5);
    // Worked: 1.5 rounds to 2 and 2.5 rounds to 2, both to the even neighbour. The text "3,5"
    // reads as 3.5 and rounds to 4.
    EXPECT_EQ(grid->TextMatrix(1.5, 1), "2,1");            // halves to even
    EXPECT_EQ(grid->TextMatrix(2.5, QString("3")), "2,3");
    EXPECT_EQ(grid->TextMatrix(QString("3,5"), 1), "4,1");  // texts read with the decimal comma
    struct Bad {
        QVariant row, col;
        int number;
    };
    // Each case names the VbError number that setTextMatrix must throw. The cases cover
    // non-numeric text, a type with no number conversion, 1e10 (too large for a whole-number
    // index), and row 99 and column -1 (both outside a 5 x 5 grid).
    const Bad bad[] = {{QString("abc"), 1, VbError::TypeMismatch},
                       {1, QVariant::fromValue(QSize(1, 1)), VbError::TypeMismatch},
                       {1e10, 1, VbError::Overflow},
                       {99, 1, VbError::SubscriptOutOfRange},
                       {1, -1, VbError::SubscriptOutOfRange}};
    for (const Bad& b : bad)
        EXPECT_TRUE(ExpectVbError(b.number, [&] { grid->setTextMatrix(b.row, b.col, "x"); }))
            << b.row.toString().toStdString() << ", " << b.col.toString().toStdString();
    // No refused let may notify, so PropertyChanged comes only after the indexes have converted
    // and passed the bounds check.
    EXPECT_TRUE(changed.isEmpty());
    // Cells moves the row before it reads a bad column.
    grid->setRow(1);
    // The row index 3 converts and is applied before the column text "x" fails. The row therefore
    // ends at 3, while the column stays at 1.
    EXPECT_THROW(grid->Cells(3, QString("x")), VbError);
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->Col(), 1);
}

// Turning TextEdit on does not show the editor by itself; only a later mouse press on a cell opens
// it. Turning it off hides it at once, and later clicks then only move the current cell.
TEST_F(CoreTest, TextEditShowsTheEditorOnlyAtTheNextPressAndHidesItAtOnce) {
    fill(5, 5);
    grid->setTextEdit(true);
    EXPECT_FALSE(editorShown());
    click(2, 2);
    EXPECT_TRUE(editorShown());
    EXPECT_EQ(grid->Text(), "2,2");
    grid->setTextEdit(false);
    EXPECT_FALSE(editorShown());
    click(3, 3);
    EXPECT_FALSE(editorShown());
    EXPECT_EQ(grid->Row(), 3);
}

// Text reads and writes through the editor for the current cell. TextMatrix and TextArray write
// other cells without disturbing that editor.
TEST_F(CoreTest, TextAndTextMatrixKeepTheEditorOnTheCurrentCell) {
    fill(5, 5);
    grid->Cells(2, 2);
    grid->setText("neu");
    EXPECT_EQ(grid->TextMatrix(2, 2), "neu");  // the editor writes through, hidden or not
    EXPECT_FALSE(editorShown());

    grid->setTextMatrix(3, 3, "other");
    EXPECT_EQ(grid->TextMatrix(3, 3), "other");
    EXPECT_EQ(grid->TextMatrix(2, 2), "neu");
    EXPECT_EQ(grid->Text(), "neu");

    // TextArray numbers cells row by row with Cols per row. Worked: with 5 columns, 3 * 5 + 4 = 19
    // is row 3, column 4.
    grid->setTextArray(3 * 5 + 4, "by number");
    EXPECT_EQ(grid->TextMatrix(3, 4), "by number");
    EXPECT_EQ(grid->Text(), "neu");

    // A fixed current cell takes no text from the editor.
    grid->Cells(0, 1);
    // On a fixed cell the editor holds the new text, so Text reads "header?", but the cell's own
    // text is left unchanged.
    grid->setText("header?");
    EXPECT_EQ(grid->TextMatrix(0, 1), "0,1");
    EXPECT_EQ(grid->Text(), "header?");
}

// The 200 x 60 grid is far larger than the 700 x 480 form, so row 150 and column 55 start off
// screen. Without Scroll, moving there leaves TopRow and LeftCol at 1.
TEST_F(CoreTest, RowAndColLetsBringTheCellIntoViewOnlyWithScroll) {
    fill(200, 60);
    grid->setCol(55);
    EXPECT_EQ(grid->LeftCol(), 1);
    EXPECT_FALSE(grid->ColIsVisible(55));
    grid->setRow(150);
    EXPECT_EQ(grid->TopRow(), 1);

    // With Scroll on, each way of moving the current cell scrolls it into view: setCol, setRow and
    // Cells alike.
    grid->setScroll(true);
    grid->setCol(50);
    EXPECT_TRUE(grid->ColIsVisible(50));
    EXPECT_GT(grid->LeftCol(), 1);
    grid->setRow(120);
    EXPECT_TRUE(grid->RowIsVisible(120));
    grid->Cells(5, 2);
    EXPECT_TRUE(grid->RowIsVisible(5));
    EXPECT_TRUE(grid->ColIsVisible(2));
}

// Cells sets the row and the column one after another and raises RowColChange after each. A
// handler reading Row and Col sees 2 and 3 on the last call.
TEST_F(CoreTest, CellsMovesTheCurrentCellAndTheHostSeesRowColChange) {
    fill(5, 5);
    int rowSeen = -1, colSeen = -1;
    QObject::connect(grid, &Cellaro::RowColChange, [&] {
        rowSeen = grid->Row();
        colSeen = grid->Col();
    });
    // Cells returns a reference to one shared object that follows the current cell, as the address
    // check at the end shows.
    Cells1& cell = grid->Cells(2, 3);
    EXPECT_EQ(events.size(), 2);  // one for the row, one for the column
    EXPECT_EQ(rowSeen, 2);
    EXPECT_EQ(colSeen, 3);
    EXPECT_EQ(cell.Text(), "2,3");
    EXPECT_EQ(&cell, &grid->Cells(1, 1));
}

// Connecting a handler after the control is built is enough to receive cell events.
TEST_F(CoreTest, CellEventsReachAHostThatListens) {
    fill(5, 5);
    grid->Cells(1, 1);
    QStringList seen;
    QObject::connect(grid, &Cellaro::LeaveCell, [&] { seen << "LeaveCell"; });
    QObject::connect(grid, &Cellaro::EnterCell, [&] { seen << "EnterCell"; });
    QObject::connect(grid, &Cellaro::SelChange, [&] { seen << "SelChange"; });
    QObject::connect(grid, &Cellaro::RowColChange, [&] { seen << "RowColChange"; });
    grid->setRow(2);
    // Moving by setRow raises the events in this order: LeaveCell on the old cell, EnterCell on
    // the new one, RowColChange, then SelChange.
    EXPECT_EQ(seen, (QStringList{"LeaveCell", "EnterCell", "RowColChange", "SelChange"}));
    seen.clear();
    click(3, 3);
    EXPECT_TRUE(seen.contains("EnterCell"));
    EXPECT_TRUE(seen.contains("RowColChange"));
}

// PropertyChanged may reach the host from inside a Qt event (a change made
// through QWidget): what its handler throws stays out of the event loop too.
TEST_F(CoreTest, AnExceptionInAPropertyChangedHandlerIsReportedAndTheChangeMade) {
    // This handler throws for every PropertyChanged, so both changes below must each add one
    // warning line and still take effect.
    QObject::connect(grid, &Cellaro::PropertyChanged, [] { throw std::runtime_error("host bug"); });
    WarningCollector warnings;
    // The QWidget path raises PropertyChanged from within Qt's event handling, where an escaping
    // exception would leave the event loop.
    EXPECT_NO_THROW(static_cast<QWidget*>(grid)->setEnabled(false));
    EXPECT_NO_THROW(grid->setRows(4));
    EXPECT_FALSE(grid->Enabled());
    EXPECT_EQ(grid->Rows(), 4);
    const QStringList& lines = warnings.lines();
    ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
    for (const QString& line : lines) EXPECT_TRUE(line.contains("PropertyChanged") && line.contains("host bug"));
}

// Whatever a host's handler throws ends that handler with a warning line;
// the action that raised the event goes on as without the handler.
TEST_F(CoreTest, AnyExceptionInAHostsHandlerEndsOnlyThatHandlerAndIsReported) {
    // Column 1 of rows 1 to 4 gets the letters b, c, d, e. These are what the Compare handler
    // below sorts.
    fill(6, 5);
    for (int r = 1; r <= 4; ++r) grid->setTextMatrix(r, 1, QString(QChar(char16_t('a' + r))));
    grid->Cells(1, 1);
    WarningCollector warnings;
    const auto fail = [] { throw VbError(VbError::InvalidCall, "host"); };
    const auto failOtherwise = [] { throw std::runtime_error("host bug"); };
    // Each of these signals has no arguments, so one member-pointer loop can connect the same
    // throwing handler to all four.
    for (void (Cellaro::*event)() : {&Cellaro::RowColChange, &Cellaro::EnterCell, &Cellaro::LeaveCell, &Cellaro::SelChange})
        QObject::connect(grid, event, fail);
    QObject::connect(grid, &Cellaro::Click, failOtherwise);
    QObject::connect(grid, &Cellaro::KeyDown, [&](qint16&, qint16&) { failOtherwise(); });
    QObject::connect(grid, &Cellaro::KeyPress, [&](qint16&) { fail(); });
    QObject::connect(grid, &Cellaro::MouseUp, [&](qint16&, qint16&, float&, float&) { failOtherwise(); });
    // The answer is given before the handler fails: the sort uses it.
    QObject::connect(grid, &Cellaro::Compare, [&](qint32 Row1, qint32 Row2, qint16& Cmp) {
        // Negating QString::compare gives a descending order. The handler sets Cmp before it
        // throws, so the sort still has its answer.
        Cmp = qint16(-QString::compare(grid->TextMatrix(Row1, 1), grid->TextMatrix(Row2, 1)));
        failOtherwise();
    });

    click(3, 3);
    EXPECT_EQ(QPoint(grid->Row(), grid->Col()), QPoint(3, 3));
    // Down moves from (3, 3) to (4, 3) despite the KeyDown handler throwing. The KeyPress for "a"
    // fails in its handler and does not move the cell.
    QTest::keyClick(widget(), Qt::Key_Down);
    QTest::keyClicks(widget(), "a");
    EXPECT_EQ(QPoint(grid->Row(), grid->Col()), QPoint(4, 3));
    grid->setTextEdit(true);
    click(2, 2);
    ASSERT_TRUE(editorShown());
    // Down pressed in the editor moves the current cell to (3, 2) and reloads the editor with that
    // cell's text.
    QTest::keyClick(editor(), Qt::Key_Down);
    EXPECT_EQ(QPoint(grid->Row(), grid->Col()), QPoint(3, 2));
    EXPECT_EQ(grid->Text(), "3,2");
    grid->Cells(2, 3);
    EXPECT_EQ(QPoint(grid->Row(), grid->Col()), QPoint(2, 3));
    grid->SelectRC(1, 1, 4, 1);
    grid->setSort(Cellaro::flexSortCustom);
    // The sort of rows 1 to 4 ends descending even though every Compare call threw. Worked: row 1
    // gets 'f' - 1 = 'e' and row 4 gets 'b'.
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(grid->TextMatrix(r, 1), QString(QChar(char16_t('f' - r)))) << r;

    const QStringList& lines = warnings.lines();
    for (const char* event : {"RowColChange", "EnterCell", "LeaveCell", "SelChange", "Click", "KeyDown", "KeyPress",
                              "MouseUp", "Compare"})
        EXPECT_FALSE(lines.filter(QStringLiteral("host's %1 handler").arg(QLatin1String(event))).isEmpty()) << event;
    // A VbError thrown by a handler shows in its warning line as its number and message, and any
    // other exception shows as its what() text.
    EXPECT_FALSE(lines.filter("error 5: host").isEmpty());
    EXPECT_FALSE(lines.filter("host bug").isEmpty());
}

// A Compare handler that resized the grid would leave the sort reordering
// rows that no longer exist; the resize is refused (5) and the sort finishes.
TEST_F(CoreTest, ACompareHandlerCannotResizeTheGridWhileItSorts) {
    // Column 1 holds "r,1" for rows 1 to 29. The Compare handler sorts these descending by r and
    // also tries setRows(3) on every call.
    fill(30, 3);
    WarningCollector warnings;
    QObject::connect(grid, &Cellaro::Compare, [&](qint32 Row1, qint32 Row2, qint16& Cmp) {
        const int a = grid->TextMatrix(Row1, 1).section(',', 0, 0).toInt();
        const int b = grid->TextMatrix(Row2, 1).section(',', 0, 0).toInt();
        Cmp = qint16(a > b ? -1 : a < b ? 1 : 0);
        grid->setRows(3);
    });
    grid->setSort(Cellaro::flexSortCustom);
    EXPECT_EQ(grid->Rows(), 30);
    // After the sort, row r holds the former row 30 - r. Worked: row 1 holds "29,2" and row 29
    // holds "1,2", so whole rows moved.
    for (int r = 1; r < 30; ++r) EXPECT_EQ(grid->TextMatrix(r, 2), QStringLiteral("%1,2").arg(30 - r)) << r;
    ASSERT_FALSE(warnings.lines().isEmpty());
    EXPECT_TRUE(warnings.lines().first().contains("error 5")) << warnings.lines().first().toStdString();
}

// Growing Cols from 4 to 6 renames the last old data column, 3, from its fixed-row header "C". The
// new columns 4 and 5 get default names numbered c - 1 with size 20. Columns 1 and 2 keep their
// names, and column 1 keeps the size 50 it was given.
TEST_F(CoreTest, GrowingColsNamesTheLastOldAndEveryAddedDataColumn) {
    grid->ReadProperties(ControlHost::PropertyBag());
    grid->setCols(4);
    grid->setTextMatrix(0, 1, "A");
    grid->setTextMatrix(0, 2, "B");
    grid->setTextMatrix(0, 3, "C");
    grid->setDataColSize(1, 50);
    grid->setCols(6);
    const QString names[] = {"Поле 0", "Поле 1", "C", "Поле 3", "Поле 4"};
    const qint32 sizes[] = {50, 20, 20, 20, 20};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(grid->DataColName(i + 1), names[i]) << i;
        EXPECT_EQ(grid->DataColSize(i + 1), sizes[i]) << i;
    }
    EXPECT_EQ(grid->DataColName(6), "");  // the arrays run to Cols - 1; the last entry has no column
    EXPECT_THROW(grid->DataColName(7), VbError);
    EXPECT_THROW(grid->DataColName(0), VbError);  // a fixed column

    // Shrinking keeps what survives.
    grid->setCols(3);
    EXPECT_EQ(grid->DataColName(2), "Поле 1");
    EXPECT_EQ(grid->DataColSize(1), 50);
    EXPECT_EQ(grid->DataColName(3), "C");  // an entry past the last data column survives too
    EXPECT_THROW(grid->DataColName(4), VbError);

    // Without a fixed row, row 0 is data: the default names.
    grid->setFixedRows(0);
    grid->setTextMatrix(0, 2, "data");
    grid->setCols(5);
    EXPECT_EQ(grid->DataColName(2), "Поле 1");
    EXPECT_EQ(grid->DataColName(4), "Поле 3");
}

// Growing from a single fixed column, with no data columns at all, gives every added column a
// default name and size 20. It raises a single Cols notification.
TEST_F(CoreTest, GrowingAGridWithoutDataColumnsNamesTheNewOnes) {
    grid->ReadProperties(ControlHost::PropertyBag());
    grid->setCols(1);  // only the fixed column
    changed.clear();
    grid->setCols(3);
    EXPECT_EQ(grid->Cols(), 3);
    EXPECT_EQ(grid->DataColName(1), "Поле 0");
    EXPECT_EQ(grid->DataColName(2), "Поле 1");
    EXPECT_EQ(grid->DataColSize(2), 20);
    EXPECT_EQ(changed, QStringList{"Cols"});
}

// Each refused count must leave Cols at 4 and the data-column entries intact. The smallest qint32
// is refused with Overflow in particular.
TEST_F(CoreTest, RefusedColumnCountsLeaveGridAndArraysAlone) {
    grid->ReadProperties(ControlHost::PropertyBag());
    grid->setCols(4);
    for (qint32 bad : {0, -3, std::numeric_limits<qint32>::min()}) {
        EXPECT_THROW(grid->setCols(bad), VbError) << bad;
        EXPECT_EQ(grid->Cols(), 4);
        EXPECT_EQ(grid->DataColName(3), "Поле 2");
    }
    EXPECT_TRUE(ExpectVbError(VbError::Overflow, [&] { grid->setCols(std::numeric_limits<qint32>::min()); }));
    // changed was not cleared after SetUp, so the one "Cols" comes from the successful setCols(4);
    // no refused let notified.
    EXPECT_TRUE(changed.count("Cols") == 1);  // only the successful let
}

TEST_F(CoreTest, SelectRCMarksABlockAndEndSelectReturns) {
    fill(8, 6);
    // With no SelectRC before it, EndSelect moves the current cell to (0, 0).
    grid->EndSelect();  // before any SelectRC: the cell (0, 0)
    EXPECT_EQ(grid->Row(), 0);
    EXPECT_EQ(grid->Col(), 0);
    grid->Cells(2, 4);
    // SelectRC moves the current cell to the block's first corner (1, 1) and extends the selection
    // to (5, 3).
    grid->SelectRC(1, 1, 5, 3);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(grid->RowSel(), 5);
    EXPECT_EQ(grid->ColSel(), 3);
    // Each EndSelect returns to the cell that was current before SelectRC, (2, 4), and collapses
    // the selection onto it. Running it twice shows that a second call lands on the same cell.
    for (int i = 0; i < 2; ++i) {
        grid->EndSelect();
        EXPECT_EQ(grid->Row(), 2);
        EXPECT_EQ(grid->Col(), 4);
        EXPECT_EQ(grid->RowSel(), 2);
        EXPECT_EQ(grid->ColSel(), 4);
    }
    // A block corner past the last row is refused. Neither SelectRC nor EndSelect ever lets a
    // property.
    EXPECT_THROW(grid->SelectRC(1, 1, 99, 3), VbError);
    EXPECT_TRUE(changed.isEmpty());
}

TEST_F(CoreTest, RightButtonMovesTheCurrentCellOnlyOverDataCellsWhenAsked) {
    fill(6, 6);
    grid->Cells(1, 1);
    QPoint seenInHandler;
    QObject::connect(grid, &Cellaro::MouseDown, [&](qint16& Button, qint16&, float&, float&) {
        if (Button == Cellaro::vbRightButton) seenInHandler = QPoint(grid->Row(), grid->Col());
    });
    // By default the right button raises MouseDown but leaves the current cell where it was.
    click(3, 3, Qt::RightButton);
    EXPECT_EQ(QPoint(grid->Row(), grid->Col()), QPoint(1, 1));

    // With vbMouseBothButton the right button moves the current cell, but only onto data cells.
    // Clicks on a fixed row or fixed column leave it at (1, 1).
    grid->setMouseRowColChange(Cellaro::vbMouseBothButton);
    click(0, 3, Qt::RightButton);  // a fixed row
    click(3, 0, Qt::RightButton);  // a fixed column
    EXPECT_EQ(QPoint(grid->Row(), grid->Col()), QPoint(1, 1));
    click(3, 4, Qt::RightButton);
    EXPECT_EQ(QPoint(grid->Row(), grid->Col()), QPoint(3, 4));
    // The move happens before MouseDown reaches the host, so the handler already reads (3, 4).
    EXPECT_EQ(seenInHandler, QPoint(3, 4));  // moved before the host's handler ran
}

TEST_F(CoreTest, TheHostsCompareDecidesTheCustomSort) {
    fill(5, 2);
    const QString texts[] = {"b", "d", "a", "c"};
    for (int r = 1; r <= 4; ++r) grid->setTextMatrix(r, 1, texts[r - 1]);
    QObject::connect(grid, &Cellaro::Compare, [&](qint32 Row1, qint32 Row2, qint16& Cmp) {
        const int order = QString::compare(grid->TextMatrix(Row1, 1), grid->TextMatrix(Row2, 1));
        // Cmp is 1 when Row1's text sorts before Row2's, which gives a descending custom sort.
        // Worked: b, d, a, c end as d, c, b, a, that is 'e' - r for row r.
        Cmp = qint16(order < 0 ? 1 : order > 0 ? -1 : 0);  // descending
    });
    grid->SelectRC(1, 1, 4, 1);
    grid->setSort(Cellaro::flexSortCustom);
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(grid->TextMatrix(r, 1), QString(QChar(char16_t('e' - r)))) << r;
}

TEST_F(CoreTest, ScrollingTheGridHidesTheEditorAndRaisesScrollEvent) {
    fill(200, 5);
    int scrolls = 0;
    QObject::connect(grid, &Cellaro::ScrollEvent, [&] { ++scrolls; });
    grid->setTextEdit(true);
    click(2, 2);
    ASSERT_TRUE(editorShown());
    // Scrolling the bar by five steps hides the open editor and raises at least one ScrollEvent.
    // The click that follows opens the editor again, since TextEdit is still on.
    widget()->verticalScrollBar()->setValue(widget()->verticalScrollBar()->value() + 5);
    EXPECT_FALSE(editorShown());
    EXPECT_GE(scrolls, 1);
    click(3, 2);
    EXPECT_TRUE(editorShown());
}

// Enabled and Font reach the host once, whether set through the control or
// through QWidget's own members; a form that is disabled or given another
// font changes neither property.
TEST_F(CoreTest, EnabledAndFontNotifyOnceOnEveryPath) {
    // The target font differs from the 9-point font set before each case, so every case is a real
    // change.
    QFont other(QStringLiteral("DejaVu Sans"), 13);
    struct Case {
        const char* what;
        std::function<void()> change;
        QString name;
    };
    const std::vector<Case> cases = {
        {"setEnabled", [&] { grid->setEnabled(false); }, "Enabled"},
        {"QWidget::setEnabled", [&] { static_cast<QWidget*>(grid)->setEnabled(false); }, "Enabled"},
        {"setFont", [&] { grid->setFont(other); }, "Font"},
        {"QWidget::setFont", [&] { static_cast<QWidget*>(grid)->setFont(other); }, "Font"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case first restores the enabled state and the 9-point font, then clears changed, so
        // only the case's own change is counted.
        grid->setEnabled(true);
        grid->setFont(QFont(QStringLiteral("Liberation Sans"), 9));
        changed.clear();
        c.change();
        EXPECT_EQ(changed, QStringList{c.name});
    }
    EXPECT_EQ(grid->Font().pointSize(), 13);
    // QFontInfo shows the font the inner grid widget actually resolved, not just the font it was
    // asked for.
    EXPECT_EQ(QFontInfo(widget()->font()).pointSize(), 13);  // the grid shows it

    grid->setEnabled(true);
    changed.clear();
    // Disabling the form or changing its font reaches the inner widget through Qt's propagation,
    // but it is not a property change. Enabled stays true and nothing notifies, even while the
    // widget itself is disabled.
    form.setEnabled(false);
    form.setFont(QFont(QStringLiteral("DejaVu Sans"), 20));
    EXPECT_TRUE(changed.isEmpty()) << changed.join(' ').toStdString();
    EXPECT_TRUE(grid->Enabled());
    EXPECT_FALSE(widget()->isEnabled());
    form.setEnabled(true);
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_TRUE(widget()->isEnabled());

    // Switched off through QWidget while the form is disabled: read at once,
    // reported when the form comes back.
    form.setEnabled(false);
    // The property reads false as soon as it is set. Its notification waits until the form is
    // enabled again, and the widget stays disabled after that.
    static_cast<QWidget*>(grid)->setEnabled(false);
    EXPECT_FALSE(grid->Enabled());
    form.setEnabled(true);
    EXPECT_EQ(changed, QStringList{"Enabled"});
    EXPECT_FALSE(widget()->isEnabled());
}

// Enabled switches both the inner grid widget and the editor.
TEST_F(CoreTest, EnabledCoversBothConstituents) {
    grid->setEnabled(false);
    EXPECT_FALSE(grid->Enabled());
    EXPECT_FALSE(widget()->isEnabled());
    EXPECT_FALSE(editor()->isEnabled());
    grid->setEnabled(true);
    EXPECT_TRUE(grid->Enabled());
    EXPECT_TRUE(widget()->isEnabled());
}

TEST_F(CoreTest, AboutOpensAModalRuledWindowClosedByAClickTwice) {
    int shown = 0;
    QImage picture;
    QStringList texts;
    // The callback holds itself by reference so it can retry every 10 ms until the modal about
    // window appears. Then it records the window, clicks a label, which must keep the window open,
    // and clicks the window's own corner to close it.
    std::function<void()> closeWhenShown = [&] {
        QWidget* window = QApplication::activeModalWidget();
        if (!window) {
            QTimer::singleShot(10, closeWhenShown);
            return;
        }
        ++shown;
        EXPECT_EQ(window->windowTitle(), "Cellaro");
        EXPECT_EQ(window->size(), QSize(282, 151));  // 4230 x 2265 twips
        picture = window->grab().toImage();
        texts.clear();
        for (const QLabel* label : window->findChildren<QLabel*>()) texts << label->text();
        QTest::mouseClick(window->findChild<QLabel*>("Label1"), Qt::LeftButton);  // a label: stays open
        EXPECT_TRUE(window->isVisible());
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    };
    // The timer is started before about() because about() blocks in its modal loop; the callback
    // runs inside that loop. The two rounds show that the window opens and closes again.
    for (int i = 0; i < 2; ++i) {
        QTimer::singleShot(0, closeWhenShown);
        grid->about();
    }
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_FALSE(picture.isNull());
    // Corner (5, 5) is background white. The grey pixels sit at twip positions divided by 15, for
    // example 945 / 15 = 63 and 2250 / 15 = 150.
    EXPECT_EQ(picture.pixelColor(5, 5), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(63, 5), QColor(0xC0, 0xC0, 0xC0));   // x = 945 twips
    EXPECT_EQ(picture.pixelColor(200, 15), QColor(0xC0, 0xC0, 0xC0));  // y = 225 twips
    EXPECT_EQ(picture.pixelColor(200, 150), QColor(0xC0, 0xC0, 0xC0));  // y = 2250 twips
    EXPECT_TRUE(texts.contains("Cellaro"));
    EXPECT_TRUE(texts.contains("Версия 1.0"));
    EXPECT_TRUE(texts.filter("Автор ").size() == 1);
}

}  // namespace
