#pragma once
// A payment schedule as a table of text cells: 7 columns, row 0 the titles,
// rows 1 to N the months. The builders write through this interface; in the
// windows a grid control implements it, in tests and the batch mode a
// PlainTable does. Reading or writing a cell in a row at or past the row
// count throws VbError, which the guarded steps of the builders rely on.

#include <cstdint>
#include <string>

class ScheduleTable {
public:
    static constexpr std::int32_t ColumnCount = 7;
    static constexpr std::int32_t MaxMonths = 600;

    virtual ~ScheduleTable() = default;

    virtual std::int32_t rowCount() const = 0;
    // Lowering the count drops the rows from that row on with their texts;
    // raising it adds empty rows.
    virtual void setRowCount(std::int32_t rows) = 0;

    virtual std::string cellText(std::int32_t row, std::int32_t col) = 0;
    virtual void setCellText(std::int32_t row, std::int32_t col, const std::string& text) = 0;
    // The grid control's cell alignments that the schedules use; 0 (left,
    // top) is also what a cell has before anything is set.
    static constexpr std::int16_t CentreTop = 3;
    // An alignment value of the grid control's cells.
    virtual void setCellAlignment(std::int32_t row, std::int32_t col, std::int16_t alignment) = 0;
    virtual void setColumnWidth(std::int32_t col, std::int32_t twips) = 0;
};
