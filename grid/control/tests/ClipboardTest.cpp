// Clipboard transfer on the real (in-process) system clipboard: the copy's
// table text, the paste's line handling, growth of a one-cell selection within
// the grid, the errors, the control's Clip, and round trips with texts shaped
// as a spreadsheet writes and reads them.
#include "ControlFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QRegularExpression>


namespace {

QClipboard* Clipboard() { return QGuiApplication::clipboard(); }

class ClipboardTest : public ControlFixture {
protected:
    void SetUp() override {
        ControlFixture::SetUp();
        fill(6, 5);  // texts "r,c"; one fixed row and column
    }

    // The grid's texts, row by row, cells split by "|".
    QStringList texts() const {
        QStringList rows;
        for (int r = 0; r < grid->Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid->Cols(); ++c) cells << grid->TextMatrix(r, c);
            rows << cells.join('|');
        }
        return rows;
    }
    void setTexts(int row, int col, const QList<QStringList>& rows) {
        for (int i = 0; i < rows.size(); ++i)
            for (int j = 0; j < rows[i].size(); ++j) grid->setTextMatrix(row + i, col + j, rows[i][j]);
    }
    // Pastes `text` with a one-cell selection at (row, col).
    void pasteAt(int row, int col, const QString& text) {
        Clipboard()->setText(text);
        grid->setRow(row);
        grid->setCol(col);
        grid->Selection().PasteFromClipboard();
    }
    QString block() const {
        return QStringLiteral("(%1,%2)-(%3,%4)").arg(grid->Row()).arg(grid->Col()).arg(grid->RowSel()).arg(grid->ColSel());
    }
};

// What a spreadsheet makes of a clipboard table: rows split at CR LF (one
// final CR LF ends the last row), cells at Tab.
QList<QStringList> SpreadsheetCells(QString text) {
    if (text.endsWith("\r\n")) text.chop(2);
    QList<QStringList> rows;
    for (const QString& line : text.split("\r\n")) rows << line.split('\t');
    return rows;
}

TEST_F(ClipboardTest, CopyWritesTheBlockAsATable) {
    struct Case {
        const char* what;
        int row1, col1, row2, col2;
        QList<QStringList> cells;  // written at (row1, col1) first
        QString expected;
    };
    const Case cases[] = {
        {"2 x 3", 1, 1, 2, 3, {{"a", "b", "c"}, {"d", "e", "f"}}, "a\tb\tc\r\nd\te\tf"},
        {"one cell", 2, 2, 2, 2, {{"x"}}, "x"},
        {"one empty cell", 2, 2, 2, 2, {{""}}, ""},
        {"trailing spaces of the last cell go", 1, 1, 2, 2, {{"a ", "b"}, {"c", "d  "}}, "a \tb\r\nc\td"},
        {"empty last cells keep their Tabs", 1, 1, 2, 3, {{"a", "", ""}, {"d", "", ""}}, "a\t\t\r\nd\t\t"},
        {"spaces before empty last cells stay", 1, 1, 1, 3, {{"a ", "", ""}}, "a \t\t"},
        {"a last cell of spaces only", 1, 1, 1, 2, {{"a", "   "}}, "a\t"},
        {"fixed cells when included", 0, 0, 1, 1, {}, "0,0\t0,1\r\n1,0\t1,1"},
        {"a block given from its right end: empty rows", 1, 3, 3, 1, {}, "\r\n\r\n"},
        {"one row given from its right end", 2, 4, 2, 1, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fill(6, 5);
        setTexts(c.row1, c.col1, c.cells);
        grid->SelectRC(c.row1, c.col1, c.row2, c.col2);
        grid->Selection().CopyToClipboard();
        EXPECT_EQ(Clipboard()->text(), c.expected);
        EXPECT_EQ(block(), QStringLiteral("(%1,%2)-(%3,%4)").arg(c.row1).arg(c.col1).arg(c.row2).arg(c.col2));
    }
}

TEST_F(ClipboardTest, CopyOfABlockGivenFromItsLowerEndFailsBeforeTouchingTheClipboard) {
    Clipboard()->setText("kept");
    struct Block {
        int row1, col1, row2, col2;
    };
    for (const Block b : {Block{3, 1, 1, 2}, Block{2, 2, 1, 2}, Block{3, 3, 1, 1}}) {
        grid->SelectRC(b.row1, b.col1, b.row2, b.col2);
        EXPECT_TRUE(ExpectVbError(5, [&] { grid->Selection().CopyToClipboard(); }));
        EXPECT_EQ(Clipboard()->text(), "kept");
    }
}

TEST_F(ClipboardTest, CopyHoldsLongTextsAndManyCells) {
    // One text longer than several buffer extensions, and a block whose text
    // outgrows the first buffer many times over.
    const QString longText = QString(25000, 'y') + "z";
    grid->setTextMatrix(1, 1, longText);
    grid->SelectRC(1, 1, 1, 2);
    grid->Selection().CopyToClipboard();
    EXPECT_EQ(Clipboard()->text(), longText + "\t1,2");

    grid->setRows(3001);
    grid->setCols(4);
    QString expected;
    for (int r = 1; r <= 3000; ++r) {
        for (int c = 1; c <= 3; ++c) {
            const QString text = QStringLiteral("%1-%2 ").arg(r).arg(c);
            grid->setTextMatrix(r, c, text);
            expected += text + (c < 3 ? "\t" : "");
        }
        if (r < 3000) expected += "\r\n";
    }
    expected.chop(1);  // the last cell's trailing space
    grid->SelectRC(1, 1, 3000, 3);
    grid->Selection().CopyToClipboard();
    EXPECT_EQ(Clipboard()->text(), expected);
}

TEST_F(ClipboardTest, PasteAtOneCellFillsTheTableAndSelectsIt) {
    struct Written {
        int row, col;
        QString text;
    };
    struct Case {
        const char* what;
        int row, col;
        QString text;
        QList<Written> written;  // every other cell keeps its text "r,c"
        QString block;
    };
    const Case cases[] = {
        {"2 x 2 with a final CR LF", 1, 1, "a\tb\r\nc\td\r\n", {{1, 1, "a"}, {1, 2, "b"}, {2, 1, "c"}, {2, 2, "d"}}, "(1,1)-(2,2)"},
        {"one row", 2, 1, "a\tb\tc", {{2, 1, "a"}, {2, 2, "b"}, {2, 3, "c"}}, "(2,1)-(2,3)"},
        {"one character", 3, 2, "q", {{3, 2, "q"}}, "(3,2)-(3,2)"},
        {"5 rows at the second-to-last row", 4, 1, "a\r\nb\r\nc\r\nd\r\ne", {{4, 1, "a"}, {5, 1, "b"}}, "(4,1)-(5,1)"},
        {"columns beyond the last one", 1, 3, "a\tb\tc\td", {{1, 3, "a"}, {1, 4, "b"}}, "(1,3)-(1,4)"},
        {"columns counted in the first row only", 1, 1, "a\tb\r\nc\td\te\r\nf",
         {{1, 1, "a"}, {1, 2, "b"}, {2, 1, "c"}, {2, 2, "d"}, {3, 1, "f"}}, "(1,1)-(3,2)"},
        {"a CR takes whatever follows it", 1, 1, "ab\rcd\ref", {{1, 1, "ab"}, {2, 1, "d"}, {3, 1, "f"}}, "(1,1)-(3,1)"},
        {"an empty row between", 1, 2, "a\r\n\r\nb", {{1, 2, "a"}, {2, 2, ""}, {3, 2, "b"}}, "(1,2)-(3,2)"},
        {"a lone CR LF empties the cell", 2, 2, "\r\n", {{2, 2, ""}}, "(2,2)-(2,2)"},
        {"fixed cells are written too", 0, 0, "A\tB", {{0, 0, "A"}, {0, 1, "B"}}, "(0,0)-(0,1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fill(6, 5);
        QStringList expected = texts();
        for (const Written& w : c.written) {
            QStringList cells = expected[w.row].split('|');
            cells[w.col] = w.text;
            expected[w.row] = cells.join('|');
        }
        pasteAt(c.row, c.col, c.text);
        EXPECT_EQ(texts(), expected);
        EXPECT_EQ(block(), c.block);
        EXPECT_EQ(grid->Text(), grid->TextMatrix(c.row, c.col));  // the editor took the current cell's text
        EXPECT_EQ(grid->Rows(), 6);
        EXPECT_EQ(grid->Cols(), 5);
    }
}

TEST_F(ClipboardTest, PasteIntoALargerSelectionKeepsItsSize) {
    grid->SelectRC(1, 1, 2, 2);
    Clipboard()->setText("a\tb\tc\r\nd\te\tf\r\ng\th\ti\r\n");
    grid->Selection().PasteFromClipboard();
    EXPECT_EQ(texts(), QStringList({"0,0|0,1|0,2|0,3|0,4", "1,0|a|b|1,3|1,4", "2,0|d|e|2,3|2,4", "3,0|3,1|3,2|3,3|3,4",
                                    "4,0|4,1|4,2|4,3|4,4", "5,0|5,1|5,2|5,3|5,4"}));
    EXPECT_EQ(block(), "(1,1)-(2,2)");

    // A smaller table leaves the rest of the block as it was.
    grid->SelectRC(3, 1, 4, 3);
    Clipboard()->setText("x");
    grid->Selection().PasteFromClipboard();
    EXPECT_EQ(texts().mid(3, 2), QStringList({"3,0|x|3,2|3,3|3,4", "4,0|4,1|4,2|4,3|4,4"}));
    EXPECT_EQ(block(), "(3,1)-(4,3)");
}

TEST_F(ClipboardTest, PasteWithoutTextChangesNothing) {
    const QStringList before = texts();
    grid->setRow(2);
    grid->setCol(2);
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    Clipboard()->setImage(picture);
    grid->Selection().PasteFromClipboard();
    Clipboard()->clear();
    grid->Selection().PasteFromClipboard();
    Clipboard()->setText("");
    grid->Selection().PasteFromClipboard();
    auto* html = new QMimeData;
    html->setHtml("<b>a</b>");
    Clipboard()->setMimeData(html);
    grid->Selection().PasteFromClipboard();
    EXPECT_EQ(texts(), before);
    EXPECT_EQ(block(), "(2,2)-(2,2)");
}

TEST_F(ClipboardTest, PasteOfATextEndingInALoneCrFailsBeforeTouchingTheGrid) {
    const QStringList before = texts();
    for (const QString text : {"a\tb\r", "\r", "a\r\nb\r", "a\r\n\r"}) {
        SCOPED_TRACE(text.toStdString());
        grid->setRow(1);
        grid->setCol(1);
        Clipboard()->setText(text);
        EXPECT_TRUE(ExpectVbError(5, [&] { grid->Selection().PasteFromClipboard(); }));
        EXPECT_EQ(texts(), before);
        EXPECT_EQ(block(), "(1,1)-(1,1)");
    }
    // A CR that another CR follows takes that one as its line feed.
    pasteAt(1, 1, "a\r\r");
    EXPECT_EQ(grid->TextMatrix(1, 1), "a");
}

TEST_F(ClipboardTest, ClipReadsAndFillsTheBlockInTheWidgetsForm) {
    grid->SelectRC(1, 1, 2, 2);
    grid->setClip("a\tb\rc\td");
    EXPECT_EQ(grid->Clip(), "a\tb\rc\td");
    EXPECT_EQ(texts().mid(1, 2), QStringList({"1,0|a|b|1,3|1,4", "2,0|c|d|2,3|2,4"}));
    EXPECT_EQ(block(), "(1,1)-(2,2)");  // the selection stays
    EXPECT_EQ(grid->Text(), "a");
    EXPECT_EQ(changed, QStringList({"Clip"}));

    // No line-feed handling: an LF is part of the cell's text.
    grid->setClip("x\r\ny");
    EXPECT_EQ(grid->TextMatrix(2, 1), "\ny");
    // A shorter text leaves the rest of the block; a longer one is cut.
    grid->setClip("p");
    EXPECT_EQ(grid->Clip(), "p\tb\r\ny\td");
    grid->setClip("1\t2\t3\r4\t5\t6\r7");
    EXPECT_EQ(grid->Clip(), "1\t2\r4\t5");
    EXPECT_EQ(grid->TextMatrix(1, 3), "1,3");
    EXPECT_EQ(grid->TextMatrix(3, 1), "3,1");
}

// A table copied from a spreadsheet: CR LF after every row (the last one
// too), Tab between cells, empty cells as nothing between two Tabs.
TEST_F(ClipboardTest, ATableFromASpreadsheetPastesIntoTheRightCells) {
    fill(8, 6);
    const QString sheet = "Месяц\tПлатёж\tДолг\r\n1\t1 234,56\t98 765,44\r\n2\t\t97 530,88\r\n3\t1 234,56\t\r\n";
    pasteAt(2, 2, sheet);
    const QList<QStringList> expected = {{"Месяц", "Платёж", "Долг"},
                                         {"1", "1 234,56", "98 765,44"},
                                         {"2", "", "97 530,88"},
                                         {"3", "1 234,56", ""}};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_EQ(grid->TextMatrix(2 + i, 2 + j), expected[i][j]) << i << "," << j;
    EXPECT_EQ(block(), "(2,2)-(5,4)");
    EXPECT_EQ(grid->TextMatrix(6, 2), "6,2");
    EXPECT_EQ(grid->TextMatrix(2, 5), "2,5");
}

// A block copied here reads in a spreadsheet as the same table, and pastes
// back here unchanged.
TEST_F(ClipboardTest, ABlockCopiedHereIsATableForASpreadsheetAndForTheGrid) {
    fill(8, 6);
    const QList<QStringList> table = {{"Месяц", "Платёж", "Долг"},
                                      {"1", "1 234,56", ""},
                                      {"", "", ""},
                                      {"3", "", "0,00"}};
    setTexts(1, 1, table);
    grid->SelectRC(1, 1, 4, 3);
    grid->Selection().CopyToClipboard();
    const QString text = Clipboard()->text();
    EXPECT_FALSE(text.contains(QRegularExpression("\r(?!\n)|(?<!\r)\n")));  // every line break a CR LF
    EXPECT_EQ(SpreadsheetCells(text), table);

    grid->EndSelect();
    pasteAt(4, 3, text);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_EQ(grid->TextMatrix(4 + i, 3 + j), table[i][j]) << i << "," << j;
    EXPECT_EQ(block(), "(4,3)-(7,5)");
}

// The paste as first described, written out literally and without any
// bound: the whole text read, one character removed after every CR, then the
// block filled from its lines. `rows` are the grid's texts as texts() gives
// them; false for error 5.
bool LiteralPaste(QString t, QStringList& rows, int row, int col, int& rowSel, int& colSel) {
    if (t.isEmpty()) return true;
    if (t.endsWith("\r\n")) t.chop(2);
    qsizetype firstLineEnd = -1, rowsExtra = 0;
    for (qsizetype i = 0; (i = t.indexOf('\r', i)) >= 0; ++i) {
        if (i + 1 >= t.size()) return false;
        t.remove(i + 1, 1);
        if (firstLineEnd < 0) firstLineEnd = i;
        ++rowsExtra;
    }
    const qsizetype colsExtra = t.left(firstLineEnd < 0 ? t.size() : firstLineEnd).count('\t');
    const int cols = int(rows[0].count('|')) + 1;
    if (row == rowSel && col == colSel) {
        rowSel = int(std::min<qsizetype>(row + rowsExtra, rows.size() - 1));
        colSel = int(std::min<qsizetype>(col + colsExtra, cols - 1));
    }
    QStringList lines = t.split('\r');
    if (lines.size() > 1 && lines.back().isEmpty()) lines.removeLast();
    const int top = std::min(row, rowSel), left = std::min(col, colSel);
    const int height = std::abs(rowSel - row) + 1, width = std::abs(colSel - col) + 1;
    for (int i = 0; i < std::min<qsizetype>(height, lines.size()); ++i) {
        const QStringList cells = lines[i].split('\t');
        QStringList gridRow = rows[top + i].split('|');
        for (int j = 0; j < std::min<qsizetype>(width, cells.size()); ++j) gridRow[left + j] = cells[j];
        rows[top + i] = gridRow.join('|');
    }
    return true;
}

// The paste reads no further than the block or the grid's edge: every text
// of up to five characters from "a", Tab, CR and LF, pasted at one cell near
// the corner and into a block given from its lower right end, must do what
// reading the whole text does.
TEST_F(ClipboardTest, PasteReadingOnlyWhatTheBlockHoldsMatchesReadingEverything) {
    QStringList candidates{QString()};
    for (int length = 1, from = 0; length <= 5; ++length) {
        const qsizetype to = candidates.size();
        for (qsizetype k = from; k < to; ++k)
            for (const QChar c : {QChar('a'), QChar('\t'), QChar('\r'), QChar('\n')}) candidates << candidates[k] + c;
        from = int(to);
    }
    const struct {
        int row, col, rowSel, colSel;
    } blocks[] = {{4, 3, 4, 3}, {3, 3, 2, 2}, {5, 0, 5, 0}};
    for (const auto& b : blocks) {
        for (const QString& text : candidates) {
            fill(6, 4);
            QStringList expected = texts();
            int rowSel = b.rowSel, colSel = b.colSel;
            const bool pastes = LiteralPaste(text, expected, b.row, b.col, rowSel, colSel);
            grid->SelectRC(b.row, b.col, b.rowSel, b.colSel);
            Clipboard()->setText(text);
            const std::optional<std::int32_t> error = VbErrorNumber([&] { grid->Selection().PasteFromClipboard(); });
            const QString shown = QString(text).replace('\r', "\\r").replace('\n', "\\n").replace('\t', "\\t");
            ASSERT_EQ(error, pastes ? std::nullopt : std::optional<std::int32_t>(5)) << shown.toStdString();
            ASSERT_EQ(texts(), expected) << shown.toStdString();
            ASSERT_EQ(block(), QStringLiteral("(%1,%2)-(%3,%4)").arg(b.row).arg(b.col).arg(rowSel).arg(colSel))
                << shown.toStdString();
        }
    }
}

// The control's Clip, too, looks only at the lines and cells of the block.
TEST_F(ClipboardTest, ClipBeyondTheBlockIsIgnoredHoweverItEnds) {
    const struct {
        QString clip;
        QStringList rows;  // rows 1 and 2 afterwards
    } cases[] = {
        {"a\tb\tc\rd\te\tf\rg", {"1,0|a|b|1,3|1,4", "2,0|d|e|2,3|2,4"}},
        {"a\r", {"1,0|a|1,2|1,3|1,4", "2,0|2,1|2,2|2,3|2,4"}},
        {"a\r\r", {"1,0|a|1,2|1,3|1,4", "2,0||2,2|2,3|2,4"}},
        {"\r", {"1,0||1,2|1,3|1,4", "2,0|2,1|2,2|2,3|2,4"}},
        {"", {"1,0||1,2|1,3|1,4", "2,0|2,1|2,2|2,3|2,4"}},
        {"\t\tx\r\t", {"1,0|||1,3|1,4", "2,0|||2,3|2,4"}},
        {"a" + QString(100000, '\t') + "\rb\r" + QString(100000, '\r'), {"1,0|a||1,3|1,4", "2,0|b|2,2|2,3|2,4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip.left(20).toStdString());
        fill(6, 5);
        grid->SelectRC(1, 1, 2, 2);
        grid->setClip(c.clip);
        EXPECT_EQ(texts().mid(1, 2), c.rows);
    }
}

}  // namespace
