#include "PlainTable.h"

#include <PavoraCore/VbError.h>

PlainTable::PlainTable(std::int32_t rows) { setRowCount(rows); }

std::int32_t PlainTable::rowCount() const { return rows_; }

void PlainTable::setRowCount(std::int32_t rows) {
    if (rows < 0) throw VbError(VbError::InvalidCall, "Недопустимое число строк");
    rows_ = rows;
    cells_.resize(std::size_t(rows) * ColumnCount);
}

std::size_t PlainTable::index(std::int32_t row, std::int32_t col) const {
    if (row < 0 || row >= rows_) throw VbError(VbError::SubscriptOutOfRange, "Недопустимый номер строки");
    if (col < 0 || col >= ColumnCount) throw VbError(VbError::SubscriptOutOfRange, "Недопустимый номер столбца");
    return std::size_t(row) * ColumnCount + std::size_t(col);
}

std::string PlainTable::cellText(std::int32_t row, std::int32_t col) { return cells_[index(row, col)].text; }

void PlainTable::setCellText(std::int32_t row, std::int32_t col, const std::string& text) {
    cells_[index(row, col)].text = text;
}

void PlainTable::setCellAlignment(std::int32_t row, std::int32_t col, std::int16_t alignment) {
    cells_[index(row, col)].alignment = alignment;
}

std::int16_t PlainTable::cellAlignment(std::int32_t row, std::int32_t col) const {
    return cells_[index(row, col)].alignment;
}

void PlainTable::setColumnWidth(std::int32_t col, std::int32_t twips) {
    if (col < 0 || col >= ColumnCount) throw VbError(VbError::SubscriptOutOfRange, "Недопустимый номер столбца");
    widths_[std::size_t(col)] = twips;
}

std::int32_t PlainTable::columnWidth(std::int32_t col) const {
    if (col < 0 || col >= ColumnCount) throw VbError(VbError::SubscriptOutOfRange, "Недопустимый номер столбца");
    return widths_[std::size_t(col)];
}
