#pragma once
// The schedule table of a schedule window: the calculator's table interface
// over the window's grid control, through the control's public members only
// (Rows, ColWidth, Cells(r, c).Text and .Alignment). Every cell access moves
// the grid's current cell; one in a row at or past Rows fails with the
// control's VbError 9, which the builders' guarded steps rely on.
#include "ScheduleTable.h"

#include <Cellaro/Cellaro.h>

class GridScheduleTable final : public ScheduleTable {
public:
    explicit GridScheduleTable(Cellaro& grid) : grid_(grid) {}

    std::int32_t rowCount() const override;
    void setRowCount(std::int32_t rows) override;
    std::string cellText(std::int32_t row, std::int32_t col) override;
    void setCellText(std::int32_t row, std::int32_t col, const std::string& text) override;
    void setCellAlignment(std::int32_t row, std::int32_t col, std::int16_t alignment) override;
    void setColumnWidth(std::int32_t col, std::int32_t twips) override;

private:
    Cellaro& grid_;
};
