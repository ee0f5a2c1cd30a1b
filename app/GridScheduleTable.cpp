#include "GridScheduleTable.h"

std::int32_t GridScheduleTable::rowCount() const { return grid_.Rows(); }

void GridScheduleTable::setRowCount(std::int32_t rows) { grid_.setRows(rows); }

std::string GridScheduleTable::cellText(std::int32_t row, std::int32_t col) {
    return grid_.Cells(row, col).Text().toStdString();
}

void GridScheduleTable::setCellText(std::int32_t row, std::int32_t col, const std::string& text) {
    grid_.Cells(row, col).setText(QString::fromStdString(text));
}

void GridScheduleTable::setCellAlignment(std::int32_t row, std::int32_t col, std::int16_t alignment) {
    grid_.Cells(row, col).setAlignment(alignment);
}

void GridScheduleTable::setColumnWidth(std::int32_t col, std::int32_t twips) { grid_.setColWidth(col, twips); }
