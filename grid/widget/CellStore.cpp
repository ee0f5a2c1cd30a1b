#include "CellStore.h"

#include <algorithm>

void CellStore::resize(int rows, int cols) {
    if (rows < int(rows_.size())) {
        for (size_t r = size_t(rows); r < rows_.size(); ++r)
            if (rows_[r].height >= 0) --customHeights_;
    }
    if (cols < int(cols_.size())) {
        for (size_t c = size_t(cols); c < cols_.size(); ++c)
            if (cols_[c].width >= 0) --customWidths_;
    }
    const bool colsChange = cols != int(cols_.size());
    rows_.resize(size_t(rows));
    cols_.resize(size_t(cols));
    for (auto& rec : rows_) {
        if (colsChange || rec.cells.size() != size_t(cols)) {
            rec.cells.resize(size_t(cols));
            if (rec.formats) {
                rec.formats->erase(rec.formats->lower_bound(cols), rec.formats->end());
                if (rec.formats->empty()) rec.formats.reset();
            }
        }
    }
}

const CellFormat* CellStore::format(int row, int col) const {
    const auto& rec = rows_[size_t(row)];
    if (!rec.formats) return nullptr;
    auto it = rec.formats->find(col);
    return it == rec.formats->end() ? nullptr : &it->second;
}

CellFormat& CellStore::formatForWrite(int row, int col) {
    auto& rec = rows_[size_t(row)];
    if (!rec.formats) rec.formats = std::make_unique<std::map<int, CellFormat>>();
    return (*rec.formats)[col];
}

void CellStore::setRowHeight(int r, int px) {
    auto& h = rows_[size_t(r)].height;
    customHeights_ += (px >= 0 ? 1 : 0) - (h >= 0 ? 1 : 0);
    h = px;
}

void CellStore::setColWidth(int c, int px) {
    auto& w = cols_[size_t(c)].width;
    customWidths_ += (px >= 0 ? 1 : 0) - (w >= 0 ? 1 : 0);
    w = px;
}

void CellStore::insertRow(int at) {
    RowRecord rec;
    rec.cells.resize(cols_.size());
    rows_.insert(rows_.begin() + at, std::move(rec));
}

void CellStore::removeRow(int at) {
    if (rows_[size_t(at)].height >= 0) --customHeights_;
    rows_.erase(rows_.begin() + at);
}

void CellStore::moveRow(int from, int to) {
    if (from < to)
        std::rotate(rows_.begin() + from, rows_.begin() + from + 1, rows_.begin() + to + 1);
    else if (from > to)
        std::rotate(rows_.begin() + to, rows_.begin() + from, rows_.begin() + from + 1);
}

void CellStore::moveCol(int from, int to) {
    if (from == to) return;
    auto rotate = [&](auto& v) {
        if (from < to)
            std::rotate(v.begin() + from, v.begin() + from + 1, v.begin() + to + 1);
        else
            std::rotate(v.begin() + to, v.begin() + from, v.begin() + from + 1);
    };
    rotate(cols_);
    // Column index after the move of a column that was at index c.
    auto moved = [&](int c) {
        if (c == from) return to;
        if (from < to && c > from && c <= to) return c - 1;
        if (from > to && c >= to && c < from) return c + 1;
        return c;
    };
    for (auto& rec : rows_) {
        rotate(rec.cells);
        if (rec.formats) {
            std::map<int, CellFormat> remapped;
            for (auto& [c, f] : *rec.formats) remapped.emplace(moved(c), std::move(f));
            *rec.formats = std::move(remapped);
        }
    }
}

void CellStore::permuteRows(int first, const std::vector<int>& order) {
    std::vector<RowRecord> sorted;
    sorted.reserve(order.size());
    for (int i : order) sorted.push_back(std::move(rows_[size_t(first + i)]));
    std::move(sorted.begin(), sorted.end(), rows_.begin() + first);
}

void CellStore::clearCells() {
    for (auto& rec : rows_) {
        for (auto& s : rec.cells) s = QString();
        rec.formats.reset();
    }
}
