/*
 * Keeps texts in one row-major vector indexed row * cols + col beside per-row and per-column
 * records, so every operation that changes the column count or the row order must move the texts
 * in step with the records. Row formats travel with their RowRecord, while a column move or a
 * narrower grid rewrites the column keys in each row's map. The customHeights_ and customWidths_
 * counters are adjusted wherever a record with a size of its own appears or disappears. No index
 * is checked here; FlexGrid checks rows and columns before calling.
 */
#include "CellStore.h"

#include <algorithm>

void CellStore::resize(int rows, int cols) {
    // Counted down before the vectors shrink, while the dropped records can still be read.
    for (size_t r = size_t(rows); r < rows_.size(); ++r)
        if (rows_[r].height >= 0) --customHeights_;
    for (size_t c = size_t(cols); c < cols_.size(); ++c)
        if (cols_[c].width >= 0) --customWidths_;
    const size_t oldCols = cols_.size();
    // A new width shifts every flat index: going from 2x3 to 2x2 moves the text at (1,0) from
    // index 3 to index 2.
    if (size_t(cols) != oldCols && !rows_.empty()) {
        // A new row length: move every kept text to its new place.
        std::vector<QString> texts(size_t(rows) * size_t(cols));
        const size_t keepRows = std::min(rows_.size(), size_t(rows)), keepCols = std::min(oldCols, size_t(cols));
        for (size_t r = 0; r < keepRows; ++r)
            for (size_t c = 0; c < keepCols; ++c) texts[r * size_t(cols) + c] = std::move(texts_[r * oldCols + c]);
        texts_ = std::move(texts);
        for (auto& rec : rows_) {
            if (rec.formats) {
                // Formats in dropped columns go, and a map left empty is released so the row costs
                // nothing again.
                rec.formats->erase(rec.formats->lower_bound(cols), rec.formats->end());
                if (rec.formats->empty()) rec.formats.reset();
            }
        }
    } else {
        // With the same width, rows are only added or cut at the tail of the array.
        texts_.resize(size_t(rows) * size_t(cols));
    }
    rows_.resize(size_t(rows));
    cols_.resize(size_t(cols));
}

const CellFormat* CellStore::format(int row, int col) const {
    const auto& rec = rows_[size_t(row)];
    if (!rec.formats) return nullptr;
    auto it = rec.formats->find(col);
    return it == rec.formats->end() ? nullptr : &it->second;
}

// operator[] default-constructs a CellFormat on first use, with alignment and text style at -1,
// meaning inherit.
CellFormat& CellStore::formatForWrite(int row, int col) {
    auto& rec = rows_[size_t(row)];
    if (!rec.formats) rec.formats = std::make_unique<std::map<int, CellFormat>>();
    return (*rec.formats)[col];
}

void CellStore::setRowHeight(int r, int px) {
    auto& h = rows_[size_t(r)].height;
    // Example: giving a default row 20 px adds 1 - 0; resetting it to -1 adds 0 - 1; changing 20
    // to 30 adds 0.
    customHeights_ += (px >= 0 ? 1 : 0) - (h >= 0 ? 1 : 0);
    h = px;
}

void CellStore::setColWidth(int c, int px) {
    auto& w = cols_[size_t(c)].width;
    customWidths_ += (px >= 0 ? 1 : 0) - (w >= 0 ? 1 : 0);
    w = px;
}

void CellStore::insertRow(int at) {
    // at may equal rows() to append; the new row's default record leaves the counters unchanged.
    texts_.insert(texts_.begin() + ptrdiff_t(index(at, 0)), cols_.size(), QString());
    rows_.insert(rows_.begin() + at, RowRecord());
}

void CellStore::removeRow(int at) {
    if (rows_[size_t(at)].height >= 0) --customHeights_;
    texts_.erase(texts_.begin() + ptrdiff_t(index(at, 0)), texts_.begin() + ptrdiff_t(index(at + 1, 0)));
    rows_.erase(rows_.begin() + at);
}

void CellStore::moveRow(int from, int to) {
    const auto cells = [this](int r) { return texts_.begin() + ptrdiff_t(index(r, 0)); };
    if (from < to) {
        // Rotating by one row's slice of texts: rows A B C D with from 0 and to 2 become B C A D.
        std::rotate(cells(from), cells(from + 1), cells(to + 1));
        std::rotate(rows_.begin() + from, rows_.begin() + from + 1, rows_.begin() + to + 1);
    } else if (from > to) {
        std::rotate(cells(to), cells(from), cells(from + 1));
        std::rotate(rows_.begin() + to, rows_.begin() + from, rows_.begin() + from + 1);
    }
}

void CellStore::moveCol(int from, int to) {
    if (from == to) return;
    auto rotate = [&](auto first) {
        if (from < to)
            std::rotate(first + from, first + from + 1, first + to + 1);
        else
            std::rotate(first + to, first + from, first + from + 1);
    };
    rotate(cols_.begin());
    // Column index after the move of a column that was at index c.
    auto moved = [&](int c) {
        if (c == from) return to;
        if (from < to && c > from && c <= to) return c - 1;
        if (from > to && c >= to && c < from) return c + 1;
        return c;
    };
    for (int r = 0; r < rows(); ++r) {
        rotate(texts_.begin() + ptrdiff_t(index(r, 0)));
        auto& rec = rows_[size_t(r)];
        if (rec.formats) {
            std::map<int, CellFormat> remapped;
            for (auto& [c, f] : *rec.formats) remapped.emplace(moved(c), std::move(f));
            *rec.formats = std::move(remapped);
        }
    }
}

// The chosen rows are moved into temporaries first, since writing in place would overwrite rows
// not yet read; each index 0..order.size()-1 must appear once. Example: first 1 and order {2, 0,
// 1} put row 3 at 1, row 1 at 2 and row 2 at 3.
void CellStore::permuteRows(int first, const std::vector<int>& order) {
    const size_t width = cols_.size();
    std::vector<QString> texts;
    texts.reserve(order.size() * width);
    std::vector<RowRecord> records;
    records.reserve(order.size());
    for (int i : order) {
        const size_t from = index(first + i, 0);
        for (size_t c = 0; c < width; ++c) texts.push_back(std::move(texts_[from + c]));
        records.push_back(std::move(rows_[size_t(first + i)]));
    }
    std::move(texts.begin(), texts.end(), texts_.begin() + ptrdiff_t(index(first, 0)));
    std::move(records.begin(), records.end(), rows_.begin() + first);
}

void CellStore::clearCells() {
    // Sizes, heights, widths, row and column data and column alignments stay as they are.
    std::fill(texts_.begin(), texts_.end(), QString());
    for (auto& rec : rows_) rec.formats.reset();
}
