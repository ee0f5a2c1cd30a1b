#pragma once
// An in-memory ScheduleTable for tests and the batch mode.

#include "ScheduleTable.h"

#include <array>
#include <vector>

class PlainTable final : public ScheduleTable {
public:
    // A fresh schedule grid holds the title row and one empty month.
    explicit PlainTable(std::int32_t rows = 2);

    std::int32_t rowCount() const override;
    void setRowCount(std::int32_t rows) override;
    std::string cellText(std::int32_t row, std::int32_t col) override;
    void setCellText(std::int32_t row, std::int32_t col, const std::string& text) override;
    void setCellAlignment(std::int32_t row, std::int32_t col, std::int16_t alignment) override;
    void setColumnWidth(std::int32_t col, std::int32_t twips) override;

    std::int16_t cellAlignment(std::int32_t row, std::int32_t col) const;
    std::int32_t columnWidth(std::int32_t col) const;

private:
    struct Cell {
        std::string text;
        std::int16_t alignment = 0;
    };
    std::size_t index(std::int32_t row, std::int32_t col) const;

    std::vector<Cell> cells_;
    std::array<std::int32_t, ColumnCount> widths_{};
    std::int32_t rows_ = 0;
};
