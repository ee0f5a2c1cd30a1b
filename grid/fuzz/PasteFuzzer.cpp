// Arbitrary clipboard text pasted into a small grid at an arbitrary block,
// checked against a second grid that is given the expected block and clip
// directly: the paste's line handling written out literally (one character
// removed at a time, as first described) is the reference. Then the text is
// assigned to the control's Clip, and a copy of the block is pasted back onto
// itself: a block of plain texts survives the round trip through the
// clipboard. The grid never grows, and the only error is 5.
#include "FuzzApp.h"

#include <Cellaro/Cellaro.h>

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <cstdint>

namespace {

constexpr int Rows = 6, Cols = 5;
Cellaro* grid = nullptr;
Cellaro* model = nullptr;

struct Reference {
    bool fails = false;
    QString clip;
    qint64 rowsExtra = 0, colsExtra = 0;
};

Reference Failing() {
    Reference ref;
    ref.fails = true;
    return ref;
}

// The line handling step by step: positions count from 1; after every CR the
// next character is removed, whatever it is; none there is error 5.
Reference LiteralLineHandling(QString t) {
    Reference ref;
    if (t.endsWith(u"\r\n")) t.chop(2);
    QString firstLine = t;
    qsizetype i = t.indexOf(u'\r') + 1;
    if (i > 0) {
        if (i + 1 > t.size()) return Failing();
        t.remove(i, 1);  // position i + 1
        firstLine = t.left(i - 1);
        for (;;) {
            ++ref.rowsExtra;
            i = t.indexOf(u'\r', i) + 1;  // the next CR after position i
            if (i == 0) break;
            if (i + 1 > t.size()) return Failing();
            t.remove(i, 1);
        }
    }
    ref.colsExtra = firstLine.count(u'\t');
    ref.clip = t;
    return ref;
}

void Fill(Cellaro& g) {
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c) g.setTextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
}

QStringList Texts(Cellaro& g) {
    QStringList texts;
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c) texts << g.TextMatrix(r, c);
    return texts;
}

bool SameBlock(Cellaro& a, Cellaro& b) {
    return a.Row() == b.Row() && a.Col() == b.Col() && a.RowSel() == b.RowSel() && a.ColSel() == b.ColSel();
}

// Runs the action; true when it completed, false when it raised error 5.
template <class Action>
bool ExpectOnly5(Action action) {
    try {
        action();
        return true;
    } catch (const VbError& e) {
        FUZZ_EXPECT(e.number() == 5);
        return false;
    }
}

bool IsPlain(const QString& text) { return !text.contains(u'\t') && !text.contains(u'\r') && !text.contains(u'\n'); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartFuzzApp(argc, argv);
    grid = new Cellaro;
    model = new Cellaro;
    for (Cellaro* g : {grid, model}) {
        g->setRows(Rows);
        g->setCols(Cols);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    // The first four bytes choose the block; the rest is the clipboard text.
    const int row1 = data[0] % Rows, col1 = data[1] % Cols, row2 = data[2] % Rows, col2 = data[3] % Cols;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 4), qsizetype(size - 4));
    QClipboard* clipboard = QGuiApplication::clipboard();

    // ---- Paste against the reference ----
    Fill(*grid);
    Fill(*model);
    grid->SelectRC(row1, col1, row2, col2);
    model->SelectRC(row1, col1, row2, col2);
    clipboard->setText(text);
    const bool pasted = ExpectOnly5([&] { grid->Selection().PasteFromClipboard(); });
    if (!text.isEmpty()) {
        const Reference ref = LiteralLineHandling(text);
        FUZZ_EXPECT(pasted == !ref.fails);
        if (pasted) {
            qint32 rowSel = row2, colSel = col2;
            if (row1 == row2 && col1 == col2) {
                colSel = qint32(std::min<qint64>(col1 + ref.colsExtra, Cols - 1));
                rowSel = qint32(std::min<qint64>(row1 + ref.rowsExtra, Rows - 1));
            }
            model->SelectRC(row1, col1, rowSel, colSel);
            model->setClip(ref.clip);
        }
    }
    FUZZ_EXPECT(SameBlock(*grid, *model));
    FUZZ_EXPECT(Texts(*grid) == Texts(*model));
    FUZZ_EXPECT(grid->Rows() == Rows && grid->Cols() == Cols);
    if (pasted && !text.isEmpty()) FUZZ_EXPECT(grid->Text() == grid->TextMatrix(grid->Row(), grid->Col()));

    // ---- The control's Clip ----
    grid->SelectRC(row1, col1, row2, col2);
    grid->setClip(text);
    FUZZ_EXPECT(grid->Rows() == Rows && grid->Cols() == Cols);
    FUZZ_EXPECT(grid->Text() == grid->TextMatrix(grid->Row(), grid->Col()));

    // ---- Copy, and the round trip of the block's texts ----
    if (row2 < row1) {  // a block given from its lower end cannot be copied
        clipboard->setText(QStringLiteral("kept"));
        FUZZ_EXPECT(!ExpectOnly5([&] { grid->Selection().CopyToClipboard(); }));
        FUZZ_EXPECT(clipboard->text() == QStringLiteral("kept"));
        return 0;
    }
    grid->Selection().CopyToClipboard();
    if (col2 < col1) return 0;  // copies as empty rows
    QStringList before;
    for (int r = row1; r <= row2; ++r)
        for (int c = col1; c <= col2; ++c) before << grid->TextMatrix(r, c);
    // Texts holding a separator break the table; the copy drops the trailing
    // spaces of the last one.
    if (!std::all_of(before.begin(), before.end(), IsPlain) || before.back().endsWith(u' ')) return 0;
    // Every non-empty text must come back. (A table may leave out empty cells
    // at its end: the final CR LF is dropped.)
    for (int r = row1; r <= row2; ++r)
        for (int c = col1; c <= col2; ++c)
            if (!grid->TextMatrix(r, c).isEmpty()) grid->setTextMatrix(r, c, QStringLiteral("~"));
    grid->Selection().PasteFromClipboard();
    QStringList after;
    for (int r = row1; r <= row2; ++r)
        for (int c = col1; c <= col2; ++c) after << grid->TextMatrix(r, c);
    FUZZ_EXPECT(after == before);
    return 0;
}
