#pragma once
// The private state of FlexGrid, shared by the files that implement it
// (properties, layout, painting, input). Not part of the public header.
#include "CellStore.h"
#include "FlexGrid.h"
#include "GridDefaults.h"

#include <ControlHost/OleColor.h>

struct FlexGrid::State {
    CellStore store;
    int fixedRows = GridDefaults::FixedRows, fixedCols = GridDefaults::FixedCols;
    int row = 1, col = 1, rowSel = 1, colSel = 1;
    int topRow = 1, leftCol = 1;

    quint32 backColor = GridDefaults::BackColor;
    quint32 backColorBkg = GridDefaults::BackColorBkg;
    quint32 backColorFixed = GridDefaults::BackColorFixed;
    quint32 backColorSel = GridDefaults::BackColorSel;
    quint32 foreColor = GridDefaults::ForeColor;
    quint32 foreColorFixed = GridDefaults::ForeColorFixed;
    quint32 foreColorSel = GridDefaults::ForeColorSel;
    quint32 gridColor = GridDefaults::GridColor;
    quint32 gridColorFixed = GridDefaults::GridColorFixed;

    qint32 gridLines = GridDefaults::GridLines, gridLinesFixed = GridDefaults::GridLinesFixed;
    short gridLineWidth = GridDefaults::GridLineWidth;
    qint32 textStyle = GridDefaults::TextStyle, textStyleFixed = GridDefaults::TextStyleFixed;
    qint32 highLight = GridDefaults::HighLight, focusRect = GridSettings::flexFocusLight;
    qint32 pictureType = GridDefaults::PictureType, appearance = GridDefaults::Appearance,
           borderStyle = GridDefaults::BorderStyle;
    qint32 mousePointer = GridDefaults::MousePointer;
    QPixmap mouseIcon;
    bool allowBigSelection = GridDefaults::AllowBigSelection;
    qint32 allowUserResizing = GridDefaults::AllowUserResizing, selectionMode = GridDefaults::SelectionMode, fillStyle = GridSettings::flexFillSingle;
    qint32 scrollBars = GridSettings::flexScrollBarBoth;
    bool redraw = true;
    bool repaintPending = false;  // a full repaint is queued

    int defaultColWidth = 64;   // pixels
    int defaultRowHeight = 16;  // pixels, from the font

    int mouseRow = -1, mouseCol = -1;
    enum class Drag { None, Select, ResizeCol, ResizeRow };
    Drag drag = Drag::None;
    int dragIndex = -1;     // column or row being resized
    int dragOrigin = 0;     // its left/top edge in viewport pixels
    bool syncingBars = false;
    // Above 0 while an operation on the rows and cells raises an event part
    // way through (a sort asking Compare, a move of the current cell): the
    // operation still holds row and column numbers of the structure it
    // started with, so members that change the structure refuse.
    int structureHeld = 0;
    bool suppressClick = false;  // the release that ends a double click raises no Click

    // Holds the structure for the lifetime of the object.
    class StructureHold {
    public:
        explicit StructureHold(State& state) : state_(state) { ++state_.structureHeld; }
        ~StructureHold() { --state_.structureHeld; }
        StructureHold(const StructureHold&) = delete;
        StructureHold& operator=(const StructureHold&) = delete;

    private:
        State& state_;
    };

    // ---- Geometry in viewport pixels ----
    int rowHeight(int r) const {
        const int h = store.row(r).height;
        return h >= 0 ? h : defaultRowHeight;
    }
    int colWidth(int c) const {
        const int w = store.col(c).width;
        return w >= 0 ? w : defaultColWidth;
    }
    // Total height of rows [a, b) / width of columns [a, b).
    qint64 rowSpan(int a, int b) const;
    qint64 colSpan(int a, int b) const;
    int fixedHeight() const { return int(rowSpan(0, fixedRows)); }
    int fixedWidth() const { return int(colSpan(0, fixedCols)); }
    // Top of row r / left of column c as displayed now (scrolled-out ones lie
    // above/left of the scrollable area or below/right of the view).
    qint64 rowY(int r) const;
    qint64 colX(int c) const;
    // The row / column at a viewport position, -1 past the last one.
    int rowAt(int y) const;
    int colAt(int x) const;
    // Largest first scrollable row / column that still fills the view.
    int maxTopRow(int viewHeight) const;
    int maxLeftCol(int viewWidth) const;
    // First row / column that brings r / c fully into view from the current
    // top / left (the current one when it is already in view).
    int topRowShowing(int r, int viewHeight) const;
    int leftColShowing(int c, int viewWidth) const;

    // ---- Selection ----
    int selTop() const { return std::min(row, rowSel); }
    int selBottom() const { return std::max(row, rowSel); }
    int selLeft() const { return std::min(col, colSel); }
    int selRight() const { return std::max(col, colSel); }
    // Whether cell (r, c) is drawn as selected (before the HighLight rule).
    bool inHighlightedBlock(int r, int c) const;
};
