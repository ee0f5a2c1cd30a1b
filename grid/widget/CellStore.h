#pragma once
// The grid's cell store: the texts in one contiguous row-major array (one
// QString per cell, no allocation per row), and a small record per row and per
// column. A cell's own formatting lives in a per-row map that exists only for
// rows with formatted cells, so an unformatted cell costs little more than its
// text. Moving rows (sort, insert, remove) moves their texts; a QString moves
// without copying its characters.
#include <Cellaro/GridSettings.h>

#include <QFont>
#include <QPixmap>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <vector>

struct CellFormat {
    bool hasBack = false;
    bool hasFore = false;
    quint32 back = 0;
    quint32 fore = 0;
    qint16 alignment = -1;          // -1: the column's alignment
    qint32 textStyle = -1;          // -1: the grid's text style
    qint16 pictureAlignment = GridSettings::flexAlignLeftTop;
    float fontWidth = 0;
    std::optional<QFont> font;      // unset: the grid's font
    QPixmap picture;
};

class CellStore {
public:
    struct RowRecord {
        int height = -1;            // pixels; -1: the default height
        qint32 data = 0;
        std::unique_ptr<std::map<int, CellFormat>> formats;
    };
    struct ColRecord {
        int width = -1;             // pixels; -1: the default width
        qint16 alignment = GridSettings::flexAlignGeneral;
        qint16 fixedAlignment = GridSettings::flexAlignGeneral;
        qint32 data = 0;
    };

    int rows() const { return int(rows_.size()); }
    int cols() const { return int(cols_.size()); }
    // Resizes to rows x cols, keeping the texts of the cells that remain.
    void resize(int rows, int cols);

    const QString& text(int row, int col) const { return texts_[index(row, col)]; }
    void setText(int row, int col, const QString& text) { texts_[index(row, col)] = text; }

    // The cell's own formatting, or nullptr when it has none.
    const CellFormat* format(int row, int col) const;
    // The cell's own formatting, created empty when missing.
    CellFormat& formatForWrite(int row, int col);

    RowRecord& row(int r) { return rows_[size_t(r)]; }
    const RowRecord& row(int r) const { return rows_[size_t(r)]; }
    ColRecord& col(int c) { return cols_[size_t(c)]; }
    const ColRecord& col(int c) const { return cols_[size_t(c)]; }

    // Number of rows / columns with a height / width of their own.
    int customHeights() const { return customHeights_; }
    int customWidths() const { return customWidths_; }
    void setRowHeight(int r, int px);
    void setColWidth(int c, int px);

    void insertRow(int at);
    void removeRow(int at);
    void moveRow(int from, int to);
    void moveCol(int from, int to);
    // Reorders rows first .. first + order.size() - 1: the row now at
    // first + order[i] goes to first + i.
    void permuteRows(int first, const std::vector<int>& order);
    // Empties every text and removes every cell's formatting.
    void clearCells();

private:
    size_t index(int row, int col) const { return size_t(row) * cols_.size() + size_t(col); }

    std::vector<QString> texts_;
    std::vector<RowRecord> rows_;
    std::vector<ColRecord> cols_;
    int customHeights_ = 0;
    int customWidths_ = 0;
};
