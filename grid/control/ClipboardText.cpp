// Building a clipboard table from a block and reading one back.
#include "ClipboardText.h"

#include <PavoraCore/VbError.h>

#include "BlockWalk.h"

#include <algorithm>
#include <cstring>

namespace {

[[noreturn]] void ThrowInvalidCall() { throw VbError(VbError::InvalidCall, "Недопустимый вызов процедуры или аргумент"); }

// A character buffer written piece by piece. It grows geometrically (and at
// least by the piece), so the number of reallocations grows with the log of
// the text's length, not with the number of cells.
class PieceBuffer {
public:
    explicit PieceBuffer(qsizetype initial) { text_.resize(initial); }

    void put(QStringView piece) {
        reserveFor(piece.size());
        std::memcpy(text_.data() + used_, piece.data(), std::size_t(piece.size()) * sizeof(QChar));
        used_ += piece.size();
    }
    void put(QChar c) {
        reserveFor(1);
        text_.data()[used_++] = c;
    }
    // Steps back over the last character written.
    void unput() { --used_; }
    qsizetype used() const { return used_; }
    QChar at(qsizetype i) const { return text_.at(i); }

    QString take(qsizetype length) {
        text_.truncate(length);
        return std::move(text_);
    }

private:
    void reserveFor(qsizetype more) {
        if (used_ + more > text_.size()) text_.resize(std::max(text_.size() * 2, used_ + more));
    }

    QString text_;
    qsizetype used_ = 0;
};

constexpr qsizetype FirstBufferSize = 10000;

}  // namespace

QString ClipboardTableOfBlock(FlexGrid& grid) {
    PieceBuffer buffer(FirstBufferSize);
    bool rowHasCells = false;
    WalkBlock(
        grid,
        [&](qint32 r, qint32 c) {
            buffer.put(grid.TextMatrix(r, c));
            buffer.put(QChar(u'\t'));
            rowHasCells = true;
        },
        [&] {
            // The row's last Tab gives way to the row break. A row without
            // cells (a block given from its right end) has no Tab to give.
            if (rowHasCells) buffer.unput();
            rowHasCells = false;
            buffer.put(u"\r\n");
        });
    // The final CR LF is dropped; without any row there is none to drop.
    qsizetype length = buffer.used() - 2;
    if (length < 0) ThrowInvalidCall();
    while (length > 0 && buffer.at(length - 1) == u' ') --length;
    return buffer.take(length);
}

PastedTable WidgetClipFromClipboardTable(QStringView text, qint64 maxRows, qint64 maxCols) {
    if (text.endsWith(u"\r\n")) text.chop(2);
    const qsizetype size = text.size();
    // Only the final run of CRs can end in a CR with nothing after it: its
    // CRs take turns, each removing the next, so an odd run leaves its last
    // CR alone. Found from the end, without reading the rest.
    qsizetype run = 0;
    while (run < size && text[size - 1 - run] == u'\r') ++run;
    if (run % 2) ThrowInvalidCall();

    PastedTable table;
    for (qsizetype from = 0;;) {
        // The row's first maxCols cells.
        qsizetype end = from;
        qint64 cells = 1;
        for (; end < size && text[end] != u'\r'; ++end) {
            if (text[end] != u'\t') continue;
            if (cells == maxCols) break;
            ++cells;
        }
        if (table.rowsExtra == 0) table.colsExtra = cells - 1;
        // The row keeps the character that ends it, so that a row read last
        // counts as a row even when it is empty (a final CR alone would only
        // end the row before it).
        const bool cut = end < size && text[end] == u'\t';
        table.clip += text.sliced(from, std::min(end + 1, size) - from);
        if (table.rowsExtra + 1 >= maxRows) break;
        const qsizetype cr = cut ? text.indexOf(u'\r', end) : (end < size ? end : -1);
        if (cr < 0) break;
        if (cut) table.clip += u'\r';
        ++table.rowsExtra;
        from = cr + 2;  // the character after the CR goes; the check above keeps one there
    }
    return table;
}
