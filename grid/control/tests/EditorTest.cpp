// The in-cell editor as the user meets it: placed over the clicked cell with
// its text, colours and font; typing written through at once; the arrow keys;
// the digits-only filter; mouse positions in the control's coordinates.
#include "ControlFixture.h"
#include "WarningCollector.h"

#include <ControlHost/OleColor.h>
#include <ControlHost/PropertyBag.h>

#include <QKeyEvent>
#include <QScrollBar>

#include <functional>

namespace {

class EditorTest : public ControlFixture {
protected:
    void SetUp() override {
        ControlFixture::SetUp();
        fill(6, 5);
        grid->setTextEdit(true);
    }
    void type(const QString& keys) { QTest::keyClicks(editor(), keys); }
    void key(Qt::Key k) { QTest::keyClick(editor(), k); }
    QPoint current() const { return {grid->Row(), grid->Col()}; }
};

TEST_F(EditorTest, AClickPlacesTheEditorOverTheCellWithItsTextColoursAndFont) {
    grid->Cells(2, 3).setBackColor(ControlHost::OleRgb(255, 255, 192));
    grid->Cells(2, 3).setFontBold(true);
    grid->Cells(2, 3).setFontItalic(true);
    grid->Cells(2, 3).setFontName("DejaVu Serif");
    grid->Cells(2, 3).setFontSize(12);
    grid->Cells(2, 3).setFontUnderline(true);
    grid->Cells(2, 3).setFontStrikeThrough(true);
    grid->Cells(1, 1);
    click(2, 3);
    ASSERT_TRUE(editorShown());
    EXPECT_TRUE(editor()->hasFocus());
    EXPECT_EQ(current(), QPoint(2, 3));
    EXPECT_EQ(editor()->text(), "2,3");
    EXPECT_EQ(editor()->cursorPosition(), 0);
    EXPECT_FALSE(editor()->hasSelectedText());

    // 30 twips (2 px) in from the left and right edges, 60 twips short at the bottom.
    Cells1& cell = grid->Cells(2, 3);
    EXPECT_EQ(editor()->geometry(), QRect(cell.Left() / 15 + 2, cell.Top() / 15, cell.Width() / 15 - 4, cell.Height() / 15 - 4));

    EXPECT_EQ(editor()->palette().color(QPalette::Base), QColor(255, 255, 192));
    EXPECT_EQ(editor()->palette().color(QPalette::Text), ControlHost::ColorFromOle(grid->ForeColor()));
    const QFont font = editor()->font();
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(font.underline());
    EXPECT_TRUE(font.strikeOut());
    EXPECT_EQ(font.family(), "DejaVu Serif");
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 12.0);

    // A cell without its own colours shows the grid's.
    click(3, 1);
    EXPECT_EQ(editor()->palette().color(QPalette::Base), ControlHost::ColorFromOle(grid->BackColor()));
    EXPECT_FALSE(editor()->font().bold());
}

TEST_F(EditorTest, EveryKeystrokeIsWrittenIntoTheCell) {
    grid->setTextMatrix(2, 2, "");
    click(2, 2);
    type("1");
    EXPECT_EQ(grid->TextMatrix(2, 2), "1");
    type("2");
    EXPECT_EQ(grid->TextMatrix(2, 2), "12");
    key(Qt::Key_Backspace);
    EXPECT_EQ(grid->TextMatrix(2, 2), "1");
    // Enter and Escape mean nothing to the editor: it stays, the text too.
    key(Qt::Key_Return);
    key(Qt::Key_Escape);
    EXPECT_TRUE(editorShown());
    EXPECT_EQ(grid->TextMatrix(2, 2), "1");
}

TEST_F(EditorTest, NumberFormatAcceptsDigitsThePointAndControlKeysOnly) {
    struct Case {
        const char* typed;
        const char* cell;
    };
    const Case cases[] = {{"1,5", "15"}, {"1.5", "1.5"}, {"-2 e", "2"}, {"7a8", "78"}};
    grid->setFormatString(Cellaro::vbNumber);
    QList<qint16> seen;
    QObject::connect(grid, &Cellaro::KeyPress, [&](qint16& KeyAscii) { seen << KeyAscii; });
    for (const Case& c : cases) {
        grid->setTextMatrix(2, 2, "");
        click(2, 2);
        type(QString::fromLatin1(c.typed));
        EXPECT_EQ(grid->TextMatrix(2, 2), c.cell) << c.typed;
    }
    seen.clear();
    key(Qt::Key_Backspace);
    key(Qt::Key_Return);
    type(",");
    EXPECT_EQ(seen, (QList<qint16>{8, 13, 0}));  // the host sees a refused character as 0
    EXPECT_EQ(grid->TextMatrix(2, 2), "7");

    grid->setFormatString(Cellaro::vbString);
    type(",x");
    EXPECT_EQ(grid->TextMatrix(2, 2), "7,x");
}

TEST_F(EditorTest, DeleteIsAKeyNotACharacterAlsoForTheNumberFilter) {
    grid->setFormatString(Cellaro::vbNumber);
    QList<qint16> pressed;
    QObject::connect(grid, &Cellaro::KeyPress, [&](qint16& KeyAscii) { pressed << KeyAscii; });
    grid->setTextMatrix(2, 2, "1234");
    click(2, 2);
    editor()->setCursorPosition(1);
    key(Qt::Key_Delete);
    // As the X server delivers it: the key with the text DEL.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    QApplication::sendEvent(editor(), &press);
    EXPECT_EQ(grid->TextMatrix(2, 2), "14");
    EXPECT_TRUE(pressed.isEmpty()) << pressed.size();
}

TEST_F(EditorTest, TheHostsKeyPressCanSwallowOrChangeCharacters) {
    QObject::connect(grid, &Cellaro::KeyPress, [](qint16& KeyAscii) {
        if (KeyAscii == 'a') KeyAscii = 'b';
        else if (KeyAscii != 'b') KeyAscii = 0;
    });
    grid->setTextMatrix(2, 2, "");
    click(2, 2);
    type("xaya");
    EXPECT_EQ(grid->TextMatrix(2, 2), "bb");
}

TEST_F(EditorTest, AnErrorInAHostsHandlerOfAUserActionEndsOnlyThatHandler) {
    QObject::connect(grid, &Cellaro::KeyDown, [](qint16&, qint16&) { throw VbError(VbError::InvalidCall, "host"); });
    QObject::connect(grid, &Cellaro::MouseDown, [](qint16&, qint16&, float&, float&) {
        throw VbError(VbError::InvalidCall, "host");
    });
    grid->setTextMatrix(2, 2, "");
    click(2, 2);
    ASSERT_TRUE(editorShown());
    WarningCollector warnings;  // each failure is reported, not dropped
    type("12");
    key(Qt::Key_Down);
    EXPECT_EQ(grid->TextMatrix(2, 2), "12");
    EXPECT_EQ(current(), QPoint(3, 2));
    QTest::mouseClick(editor(), Qt::LeftButton);
    EXPECT_TRUE(editorShown());
    EXPECT_EQ(warnings.lines().filter("host's KeyDown handler failed with error 5").size(), 3);
    EXPECT_EQ(warnings.lines().filter("host's MouseDown handler failed with error 5").size(), 1);
}

TEST_F(EditorTest, ArrowKeysMoveTheEditorBetweenCells) {
    QList<qint16> keyDowns;
    QObject::connect(grid, &Cellaro::KeyDown, [&](qint16& KeyCode, qint16&) {
        keyDowns << KeyCode;
        KeyCode = 0;  // has no effect on the editor
    });
    grid->setTextMatrix(2, 2, "abc");
    click(2, 2);
    struct Step {
        Qt::Key key;
        int caretBefore;  // -1: leave it
        QPoint cell;
        int caretAfter;
    };
    const Step steps[] = {
        {Qt::Key_Left, 2, {2, 2}, 1},    // inside the text: the caret moves
        {Qt::Key_Left, 0, {2, 1}, 0},    // at the start: one cell left
        {Qt::Key_Left, 0, {2, 1}, 0},    // the first data column: nothing
        {Qt::Key_Right, 1, {2, 1}, 2},   // inside the text
        {Qt::Key_Right, 3, {2, 2}, 0},   // at the end ("2,1" has 3 characters)
        {Qt::Key_Up, 2, {1, 2}, 0},
        {Qt::Key_Up, 2, {1, 2}, 0},      // the first data row: placed anew, caret at 0
        {Qt::Key_Down, -1, {2, 2}, 0},
        {Qt::Key_Down, -1, {3, 2}, 0},
        {Qt::Key_Down, -1, {4, 2}, 0},
        {Qt::Key_Down, -1, {5, 2}, 0},
        {Qt::Key_Down, -1, {5, 2}, 0},   // the last row
    };
    for (const Step& s : steps) {
        if (s.caretBefore >= 0) editor()->setCursorPosition(s.caretBefore);
        key(s.key);
        EXPECT_EQ(current(), s.cell) << s.key << " from caret " << s.caretBefore;
        EXPECT_EQ(editor()->cursorPosition(), s.caretAfter) << s.key;
        EXPECT_TRUE(editorShown());
        EXPECT_EQ(grid->Text(), grid->TextMatrix(s.cell.x(), s.cell.y()));
    }
    // Every key reached the host as it arrived.
    ASSERT_EQ(keyDowns.size(), int(std::size(steps)));
    for (int i = 0; i < keyDowns.size(); ++i)
        EXPECT_EQ(keyDowns[i], qint16(37 + (steps[i].key - Qt::Key_Left))) << i;
    EXPECT_EQ(grid->TextMatrix(2, 2), "abc");  // moving never changed a text

    // Right at the end of the last column keeps the editor where it is.
    grid->setTextMatrix(5, 4, "z");
    click(5, 4);
    editor()->setCursorPosition(1);
    key(Qt::Key_Right);
    EXPECT_EQ(current(), QPoint(5, 4));
    EXPECT_EQ(editor()->cursorPosition(), 1);
}

TEST_F(EditorTest, MovingPastTheVisibleCellsScrollsAndKeepsTheEditorOverTheCell) {
    fill(200, 30);
    grid->setTextEdit(true);
    click(2, 2);
    for (int i = 0; i < 40; ++i) key(Qt::Key_Down);
    for (int i = 0; i < 20; ++i) {
        editor()->setCursorPosition(editor()->text().size());
        key(Qt::Key_Right);
    }
    QTest::qWait(50);
    ASSERT_EQ(current(), QPoint(42, 22));
    EXPECT_TRUE(editorShown());
    EXPECT_TRUE(editor()->hasFocus());
    EXPECT_TRUE(grid->RowIsVisible(42));
    EXPECT_TRUE(grid->ColIsVisible(22));
    EXPECT_EQ(editor()->x(), (grid->ColPos(22) + 30) / 15);
    EXPECT_EQ(editor()->y(), grid->RowPos(42) / 15);
}

TEST_F(EditorTest, RowAndColLetsHideTheEditorCellsDoesNot) {
    click(2, 2);
    grid->Cells(3, 3);
    EXPECT_TRUE(editorShown());
    // Focus is in the editor, not the grid: the editor stays, its text follows
    // (caret at the start) and typing goes into the new current cell.
    EXPECT_EQ(grid->Text(), "3,3");
    type("+");
    EXPECT_EQ(grid->TextMatrix(3, 3), "+3,3");
    EXPECT_EQ(grid->TextMatrix(2, 2), "2,2");
    grid->setRow(4);
    EXPECT_FALSE(editorShown());
    EXPECT_TRUE(widget()->hasFocus());  // the keyboard is the grid's again
    click(2, 2);
    grid->setCol(1);
    EXPECT_FALSE(editorShown());
    EXPECT_TRUE(widget()->hasFocus());
}

// Whatever hides the editor while the user types in it, the grid takes the
// keyboard back: the user's next key moves the current cell.
TEST_F(EditorTest, HidingTheFocusedEditorGivesTheFocusToTheGrid) {
    fill(200, 5);
    const std::vector<std::pair<const char*, std::function<void()>>> hides = {
        {"Row let", [&] { grid->setRow(5); }},
        {"Col let", [&] { grid->setCol(3); }},
        {"TextEdit False", [&] { grid->setTextEdit(false); }},
        {"scroll", [&] { widget()->verticalScrollBar()->setValue(widget()->verticalScrollBar()->value() + 5); }},
        {"stored settings with TextEdit False",
         [&] {
             ControlHost::PropertyBag bag;
             bag.WriteProperty(QStringLiteral("TextEdit"), false);
             bag.WriteProperty(QStringLiteral("Rows"), 200);
             bag.WriteProperty(QStringLiteral("Cols"), 5);
             grid->ReadProperties(bag);
         }},
    };
    for (const auto& [what, hide] : hides) {
        SCOPED_TRACE(what);
        grid->setTextEdit(true);
        grid->setTopRow(1);
        click(2, 2);
        ASSERT_TRUE(editor()->hasFocus());
        hide();
        EXPECT_FALSE(editorShown());
        EXPECT_TRUE(widget()->hasFocus()) << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nobody");
        const qint32 row = grid->Row();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &form, Qt::Key_Down);
        EXPECT_EQ(grid->Row(), row + 1);
    }
}

TEST_F(EditorTest, TheGridTakingTheFocusHandsItToAShownEditor) {
    click(2, 2);
    widget()->setFocus();
    EXPECT_TRUE(editor()->hasFocus());
    // With the focus on the grid a cell change by code places the editor.
    grid->setTextEdit(false);
    grid->setTextEdit(true);
    widget()->setFocus();
    ASSERT_TRUE(widget()->hasFocus());
    grid->Cells(4, 3);
    EXPECT_TRUE(editorShown());
    EXPECT_EQ(editor()->text(), "4,3");
}

TEST_F(EditorTest, MouseEventsFromTheEditorReportWhatTheGridWouldAtThatPoint) {
    QList<QPointF> positions;
    QObject::connect(grid, &Cellaro::MouseDown, [&](qint16&, qint16&, float& X, float& Y) { positions << QPointF(X, Y); });
    click(3, 2);
    ASSERT_TRUE(editorShown());
    positions.clear();
    const QPoint inEditor(7, 3);
    const QPoint inControl = editor()->mapTo(grid, inEditor);
    QTest::mouseClick(editor(), Qt::LeftButton, Qt::NoModifier, inEditor);
    grid->setTextEdit(false);  // the grid itself at the same point
    QTest::mouseClick(widget()->viewport(), Qt::LeftButton, Qt::NoModifier, widget()->viewport()->mapFrom(grid, inControl));
    ASSERT_EQ(positions.size(), 2);
    EXPECT_EQ(positions[0], QPointF(inControl.x() * 15, inControl.y() * 15));
    EXPECT_EQ(positions[0], positions[1]);
}

TEST_F(EditorTest, AFixedCurrentCellShowsTheEditorButKeepsItsText) {
    grid->setTextEdit(false);
    grid->Cells(0, 2);
    grid->setTextEdit(true);
    widget()->setFocus();
    grid->Cells(0, 2);  // a cell change with the grid focused places the editor
    ASSERT_TRUE(editorShown());
    type("x");
    EXPECT_EQ(grid->Text(), "x0,2");
    EXPECT_EQ(grid->TextMatrix(0, 2), "0,2");
}

TEST_F(EditorTest, MaxLengthLimitsTypingButNeverCutsACellsText) {
    grid->setMaxLength(3);
    grid->Cells(2, 2).setText("a long text");
    EXPECT_EQ(grid->TextMatrix(2, 2), "a long text");
    click(2, 2);
    EXPECT_EQ(grid->TextMatrix(2, 2), "a long text");
    editor()->setCursorPosition(11);
    key(Qt::Key_Backspace);
    EXPECT_EQ(grid->TextMatrix(2, 2), "a long tex");
    grid->setTextMatrix(3, 2, "");
    click(3, 2);
    type("12345");
    EXPECT_EQ(grid->TextMatrix(3, 2), "123");
    EXPECT_THROW(grid->setMaxLength(-1), VbError);

    // SelText set by code is not refused either, shown editor or hidden.
    for (const bool shown : {true, false}) {
        if (!shown) grid->setRow(4);
        grid->setText("ab");
        grid->setSelStart(2);
        grid->setSelText("cdef");
        EXPECT_EQ(grid->Text(), "abcdef") << shown;
        EXPECT_EQ(grid->TextMatrix(grid->Row(), 2), "abcdef") << shown;
    }
}

TEST_F(EditorTest, SelectionMembersWorkOnTheEditorText) {
    grid->Cells(2, 2);
    grid->setText("abcdef");
    grid->setSelStart(2);
    grid->setSelLength(3);
    EXPECT_EQ(grid->SelText(), "cde");
    grid->setSelText("X");
    EXPECT_EQ(grid->Text(), "abXf");
    EXPECT_EQ(grid->TextMatrix(2, 2), "abXf");
    grid->setSelStart(99);
    EXPECT_EQ(grid->SelStart(), 4);
    EXPECT_THROW(grid->setSelStart(-1), VbError);
    EXPECT_THROW(grid->setSelLength(-1), VbError);
}


// A member that changes texts, or moves rows or columns under the current
// cell, must leave the editor holding the current cell's text, or the next
// keystroke writes the old text (and the key) into the current cell. A shown
// editor also sits over the current cell again, whose box may have moved.
TEST_F(EditorTest, MembersThatChangeTextsOrMoveRowsLeaveTheEditorOnTheCurrentCellsText) {
    struct Case {
        const char* member;
        QPoint start;  // the cell the editor is on before the member
        std::function<void()> run;
        QPoint cell;   // the current cell after it
        const char* text;  // and that cell's text
        bool shown = true;  // false: only with the editor hidden
        std::function<void()> prepare = [] {};  // before the editor goes onto `start`
    };
    // A scrolled view, in which fixing more rows or columns moves the
    // scrollable cells' boxes without moving the view.
    const auto scrolledTo = [&](int rows, int cols, int top, int left) {
        return [=, this] {
            grid->setRows(rows);
            grid->setCols(cols);
            grid->setTextMatrix(top + 2, left + 2, "here");
            grid->setTopRow(top);
            grid->setLeftCol(left);
        };
    };
    const Case cases[] = {
        {"Clear", {2, 2}, [&] { grid->Clear(); }, {2, 2}, ""},
        {"Sort", {2, 4}, [&] { grid->setSort(Cellaro::flexSortNumericAscending); }, {2, 4}, "6"},
        {"AddItem above", {2, 2}, [&] { grid->AddItem("a\tb\tc", 1); }, {2, 2}, "1,2"},
        {"AddItem at the end", {2, 2}, [&] { grid->AddItem("a\tb\tc"); }, {2, 2}, "2,2"},
        {"RemoveItem above", {2, 2}, [&] { grid->RemoveItem(1); }, {2, 2}, "3,2"},
        {"RemoveItem of the current last row", {5, 2}, [&] { grid->RemoveItem(5); }, {4, 2}, "4,2"},
        {"RowPosition", {2, 2}, [&] { grid->setRowPosition(2, 4); }, {2, 2}, "3,2"},
        {"ColPosition", {2, 2}, [&] { grid->setColPosition(2, 3); }, {2, 2}, "2,3"},
        {"Rows below the current row", {4, 2}, [&] { grid->setRows(3); }, {2, 2}, "2,2"},
        {"Cols left of the current column", {2, 4}, [&] { grid->setCols(3); }, {2, 2}, "2,2"},
        {"FixedRows", {22, 3}, [&] { grid->setFixedRows(3); }, {22, 3}, "here", true, scrolledTo(40, 5, 20, 1)},
        {"FixedCols", {3, 12}, [&] { grid->setFixedCols(3); }, {3, 12}, "here", true, scrolledTo(6, 30, 1, 10)},
        {"ColWidth left of the current column", {2, 2}, [&] { grid->setColWidth(1, 1800); }, {2, 2}, "2,2"},
        {"RowHeight above the current row", {2, 2}, [&] { grid->setRowHeight(1, 700); }, {2, 2}, "2,2"},
        {"Font", {2, 2}, [&] { grid->setFont(QFont(QStringLiteral("DejaVu Sans"), 14)); }, {2, 2}, "2,2"},
        {"TextArray", {2, 2}, [&] { grid->setTextArray(2 * 5 + 2, "ta"); }, {2, 2}, "ta"},
        {"TextMatrix", {2, 2}, [&] { grid->setTextMatrix(2, 2, "tm"); }, {2, 2}, "tm"},
        {"Clip", {2, 2}, [&] { grid->setClip("cl"); }, {2, 2}, "cl"},
        {"Selection Clear", {2, 2}, [&] { grid->Selection().Clear(); }, {2, 2}, ""},
        {"Selection Text", {2, 2}, [&] { grid->Selection().setText("st"); }, {2, 2}, "st"},
        {"Cells Text", {2, 2}, [&] { grid->Cells(2, 2).setText("ce"); }, {2, 2}, "ce"},
        // A click never makes a fixed cell current, nor does code show the
        // editor over it without the grid's focus: these with a hidden editor.
        {"DataColName of the current header", {0, 2}, [&] { grid->setDataColName(2, "Сумма"); }, {0, 2}, "Сумма", false},
        // Code that moves the current cell leaves a shown editor where it is
        // (tested above); a hidden one must still follow the cell's text.
        {"Cells", {2, 2}, [&] { grid->Cells(3, 3); }, {3, 3}, "3,3", false},
        {"SelectRC", {2, 2}, [&] { grid->SelectRC(4, 1, 5, 2); }, {4, 1}, "4,1", false},
    };
    grid->ReadProperties(ControlHost::PropertyBag());  // sizes the data-column arrays
    grid->resize(600, 380);  // every cell in view: a scroll would hide the editor
    QLineEdit elsewhere(&form);  // another control of the form, which has the focus while the editor is hidden
    elsewhere.move(0, 400);
    elsewhere.show();
    const QFont startFont = grid->Font();
    for (const bool shown : {true, false}) {
        for (const Case& c : cases) {
            if (shown && !c.shown) continue;
            SCOPED_TRACE(std::string(c.member) + (shown ? ", editor shown" : ", editor hidden"));
            grid->setTextEdit(false);
            grid->setFont(startFont);
            grid->setFixedRows(1);
            grid->setFixedCols(1);
            fill(6, 5);
            for (int r = 1; r < 6; ++r) grid->setTextMatrix(r, 4, QString::number(10 - r));  // 9 8 7 6 5
            grid->setRowHeight(-1, -1);
            grid->setColWidth(-1, -1);
            grid->setRowHeight(3, 600);  // boxes that differ from their neighbours'
            grid->setColWidth(3, 1500);
            grid->setTopRow(1);
            grid->setTextEdit(true);
            c.prepare();
            ASSERT_TRUE(grid->RowIsVisible(c.start.x()) && grid->ColIsVisible(c.start.y()));
            const QString before = grid->TextMatrix(c.start.x(), c.start.y());
            if (shown) {
                click(c.start.x(), c.start.y());
                ASSERT_TRUE(editorShown());
                ASSERT_TRUE(editor()->hasFocus());
            } else {
                elsewhere.setFocus();
                grid->Cells(c.start.x(), c.start.y());
                grid->setText(before);  // the hidden editor holds the cell's text
                ASSERT_FALSE(editorShown());
            }
            ASSERT_EQ(grid->Text(), before);

            c.run();
            const QString text = QString::fromUtf8(c.text);
            ASSERT_EQ(current(), c.cell);
            EXPECT_EQ(grid->TextMatrix(c.cell.x(), c.cell.y()), text);
            EXPECT_EQ(grid->Text(), text);
            EXPECT_EQ(editorShown(), shown);
            const bool fixed = c.cell.x() < grid->FixedRows() || c.cell.y() < grid->FixedCols();
            if (shown) {
                EXPECT_TRUE(editor()->hasFocus());
                EXPECT_EQ(editor()->text(), text);
                const int r = c.cell.x(), col = c.cell.y();
                EXPECT_EQ(editor()->geometry(), QRect((grid->ColPos(col) + 30) / 15, grid->RowPos(r) / 15,
                                                      grid->ColWidth(col) / 15 - 4, grid->RowHeight(r) / 15 - 4));
                QTest::keyClick(editor(), Qt::Key_K);
            } else {
                grid->setSelStart(0);
                grid->setSelText("k");
            }
            EXPECT_EQ(grid->Text(), "k" + text);
            // A fixed cell is never written by the editor.
            EXPECT_EQ(grid->TextMatrix(c.cell.x(), c.cell.y()), fixed ? text : "k" + text);
        }
    }
}

}  // namespace
