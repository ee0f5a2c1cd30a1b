#pragma once
// FlexGrid: the grid widget that the grid control wraps as its constituent
// MSFlexGrid1. A QAbstractScrollArea that paints its cells itself over a plain
// cell store (CellStore): one QString per cell, formatting kept sparsely, so an
// unformatted cell costs little more than its text.
//
// Member names follow the classic flex grid: a property X is X() and
// setX(New_X); an indexed property takes its index first. Lengths are twips,
// colours are 32-bit stored colours (blue-green-red, &H8000xxxx for system
// colours). Events are Qt signals of the same names, emitted synchronously;
// by-reference arguments are non-const references, so a handler connected
// directly can change them. Invalid arguments throw VbError (9 for a row,
// column or index out of range, 5 for any other invalid value) and leave the
// widget unchanged. Its enumerations are those of <Cellaro/GridSettings.h>.
//
// While the widget raises an event from inside an operation on its rows and
// cells (Compare during a sort; LeaveCell, EnterCell, RowColChange and
// SelChange during a move of the current cell by the user or by code), the
// members that change its structure (Rows, Cols, FixedRows, FixedCols,
// AddItem, RemoveItem, RowPosition, ColPosition, Sort) refuse with VbError 5.
#include <Cellaro/GridSettings.h>

#include <QAbstractScrollArea>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <memory>

class CellStore;
class GridPainter;
class GridInput;

class FlexGrid : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    // ---- Size and structure -------------------------------------------------
    qint32 Rows() const;                  // default 2; lowering drops rows, raising adds empty ones
    void setRows(qint32 New_Rows);        // at least 1 and at least FixedRows (5 otherwise)
    qint32 Cols() const;                  // default 2
    void setCols(qint32 New_Cols);        // at least 1 and at least FixedCols
    // Whether a grid of that size stays within the cell limit (50 000 000
    // cells), which Rows, Cols and AddItem enforce with VbError 5; a member
    // that changes both can ask before it changes either.
    static bool FitsCellLimit(qint64 rows, qint64 cols);
    qint32 FixedRows() const;             // default 1; 0 .. Rows
    void setFixedRows(qint32 New_FixedRows);
    qint32 FixedCols() const;             // default 1
    void setFixedCols(qint32 New_FixedCols);

    // ---- Current cell and selected block --------------------------------------
    // Row/Col accept any cell, fixed ones included. Each assignment collapses
    // RowSel/ColSel onto the new current cell and emits RowColChange before it
    // returns, also when the cell stays the same; a real move is framed by
    // LeaveCell (before) and EnterCell, and SelChange follows when the block
    // changed. Moves by the user emit RowColChange only when the cell changes.
    qint32 Row() const;
    void setRow(qint32 New_Row);
    qint32 Col() const;
    void setCol(qint32 New_Col);
    // The other corner of the selected block; may lie above/left of Row/Col.
    qint32 RowSel() const;
    void setRowSel(qint32 New_RowSel);
    qint32 ColSel() const;
    void setColSel(qint32 New_ColSel);

    // ---- View ------------------------------------------------------------------
    // The first scrollable row/column in view; assigning scrolls (clamped to the
    // scroll range) and emits Scroll when the view moves.
    qint32 TopRow() const;
    void setTopRow(qint32 New_TopRow);
    qint32 LeftCol() const;
    void setLeftCol(qint32 New_LeftCol);
    qint32 ScrollBars() const;            // ScrollBarsSettings, default both
    void setScrollBars(qint32 New_ScrollBars);
    bool Redraw() const;                  // false suspends painting (bulk updates)
    void setRedraw(bool New_Redraw);

    // ---- Cell texts ---------------------------------------------------------
    QString TextMatrix(qint32 Row, qint32 Col) const;
    void setTextMatrix(qint32 Row, qint32 Col, const QString& New_TextMatrix);
    // Cell number index: row index / Cols, column index % Cols.
    QString TextArray(qint32 index) const;
    void setTextArray(qint32 index, const QString& New_TextArray);
    // Text of the current cell.
    QString Text() const;
    void setText(const QString& New_Text);
    // The selected block (normalised) as text: Tab between cells, CR between rows.
    // Assigning fills the block from such a text; cells the text does not reach
    // stay, text beyond the block is ignored.
    QString Clip() const;
    void setClip(const QString& New_Clip);

    // ---- Colours (stored colours) ---------------------------------------------
    quint32 BackColor() const;            // &H80000005
    void setBackColor(quint32 New_BackColor);
    quint32 BackColorBkg() const;         // &H808080: the area beyond the last cell
    void setBackColorBkg(quint32 New_BackColorBkg);
    quint32 BackColorFixed() const;       // &H8000000F
    void setBackColorFixed(quint32 New_BackColorFixed);
    quint32 BackColorSel() const;         // &H8000000D
    void setBackColorSel(quint32 New_BackColorSel);
    quint32 ForeColor() const;            // &H80000008
    void setForeColor(quint32 New_ForeColor);
    quint32 ForeColorFixed() const;       // &H80000012
    void setForeColorFixed(quint32 New_ForeColorFixed);
    quint32 ForeColorSel() const;         // &H8000000E
    void setForeColorSel(quint32 New_ForeColorSel);
    quint32 GridColor() const;            // &HC0C0C0
    void setGridColor(quint32 New_GridColor);
    quint32 GridColorFixed() const;       // 0
    void setGridColorFixed(quint32 New_GridColorFixed);

    // ---- Look ---------------------------------------------------------------
    qint32 GridLines() const;             // GridLineSettings, default flat
    void setGridLines(qint32 New_GridLines);
    qint32 GridLinesFixed() const;        // default inset
    void setGridLinesFixed(qint32 New_GridLinesFixed);
    short GridLineWidth() const;          // pixels, 1..10
    void setGridLineWidth(short New_GridLineWidth);
    qint32 TextStyle() const;             // TextStyleSettings of scrollable cells
    void setTextStyle(qint32 New_TextStyle);
    qint32 TextStyleFixed() const;
    void setTextStyleFixed(qint32 New_TextStyleFixed);
    qint32 HighLight() const;             // HighLightSettings, default always
    void setHighLight(qint32 New_HighLight);
    qint32 FocusRect() const;             // FocusRectSettings, default light
    void setFocusRect(qint32 New_FocusRect);
    qint32 PictureType() const;           // PictureTypeSettings
    void setPictureType(qint32 New_PictureType);
    qint32 Appearance() const;            // AppearanceSettings, default 3D
    void setAppearance(qint32 New_Appearance);
    qint32 BorderStyle() const;           // BorderStyleSettings, default single
    void setBorderStyle(qint32 New_BorderStyle);
    QFont Font() const;                   // the grid's font
    void setFont(const QFont& New_Font);  // also sets the default row height
    qint32 MousePointer() const;          // MousePointerSettings
    void setMousePointer(qint32 New_MousePointer);
    QPixmap MouseIcon() const;            // the cursor for flexCustom
    void setMouseIcon(const QPixmap& New_MouseIcon);
    // The picture of the whole grid as it is drawn now (colour or monochrome
    // after PictureType).
    QPixmap Picture();

    // ---- Behaviour ------------------------------------------------------------
    bool AllowBigSelection() const;       // a click on a fixed row/column header selects the column/row
    void setAllowBigSelection(bool New_AllowBigSelection);
    qint32 AllowUserResizing() const;     // AllowUserResizeSettings
    void setAllowUserResizing(qint32 New_AllowUserResizing);
    qint32 SelectionMode() const;         // SelectionModeSettings
    void setSelectionMode(qint32 New_SelectionMode);
    qint32 FillStyle() const;             // FillStyleSettings: cell formats act on the current cell or the block
    void setFillStyle(qint32 New_FillStyle);

    // ---- Columns and rows -----------------------------------------------------
    // Alignment of the scrollable cells of a column; index -1 sets every column.
    short ColAlignment(qint32 index) const;
    void setColAlignment(qint32 index, short New_ColAlignment);
    // Alignment of the fixed cells of a column; index -1 sets every column.
    short FixedAlignment(qint32 index) const;
    void setFixedAlignment(qint32 index, short New_FixedAlignment);
    // Width in twips; -1 restores the default width; index -1 sets every column.
    qint32 ColWidth(qint32 index) const;
    void setColWidth(qint32 index, qint32 New_ColWidth);
    // Height in twips; -1 restores the default height; index -1 sets every row.
    qint32 RowHeight(qint32 index) const;
    void setRowHeight(qint32 index, qint32 New_RowHeight);
    // A number kept with each column / row for the caller (moves with it).
    qint32 ColData(qint32 index) const;
    void setColData(qint32 index, qint32 New_ColData);
    qint32 RowData(qint32 index) const;
    void setRowData(qint32 index, qint32 New_RowData);
    // Left/top of a column/row in twips relative to the widget, as now displayed
    // (a column scrolled out lies left of, or beyond, the visible area).
    qint32 ColPos(qint32 index) const;
    qint32 RowPos(qint32 index) const;
    // Whether any part of the column/row is in view.
    bool ColIsVisible(qint32 index) const;
    bool RowIsVisible(qint32 index) const;
    // Moves column/row `index` to position New_ColPosition/New_RowPosition,
    // with its texts, formats, width/height and data.
    void setColPosition(qint32 index, qint32 New_ColPosition);
    void setRowPosition(qint32 index, qint32 New_RowPosition);
    // Sorts the rows Row..RowSel (every scrollable row when they are equal) by
    // the columns Col..ColSel, left to right; SortSettings, flexSortCustom asks
    // the Compare event.
    void setSort(short New_Sort);

    // ---- Mouse ------------------------------------------------------------------
    // The cell under the pointer at the last mouse event (-1 outside the cells).
    qint32 MouseRow() const;
    qint32 MouseCol() const;

    // ---- Current cell's box (twips, relative to the widget) ------------------
    // Reading CellLeft or CellTop first scrolls the current cell into view.
    qint32 CellLeft();
    qint32 CellTop();
    qint32 CellWidth() const;
    qint32 CellHeight() const;

    // ---- Current cell's format --------------------------------------------------
    // Getters read the current cell. Setters act on the current cell, or on every
    // cell of the selected block when FillStyle is flexFillRepeat.
    quint32 CellBackColor() const;        // 0 for a cell without its own colour
    void setCellBackColor(quint32 New_CellBackColor);
    quint32 CellForeColor() const;        // 0 for a cell without its own colour
    void setCellForeColor(quint32 New_CellForeColor);
    short CellAlignment() const;          // own alignment, else the column's
    void setCellAlignment(short New_CellAlignment);
    qint32 CellTextStyle() const;         // own style, else TextStyle/TextStyleFixed
    void setCellTextStyle(qint32 New_CellTextStyle);
    QPixmap CellPicture() const;
    void setCellPicture(const QPixmap& New_CellPicture);
    short CellPictureAlignment() const;   // 0..8, stretch, tile
    void setCellPictureAlignment(short New_CellPictureAlignment);
    // Font of the cell (the grid's font unless the cell has its own).
    QString CellFontName() const;
    void setCellFontName(const QString& New_CellFontName);
    float CellFontSize() const;           // points
    void setCellFontSize(float New_CellFontSize);
    bool CellFontBold() const;
    void setCellFontBold(bool New_CellFontBold);
    bool CellFontItalic() const;
    void setCellFontItalic(bool New_CellFontItalic);
    bool CellFontUnderline() const;
    void setCellFontUnderline(bool New_CellFontUnderline);
    bool CellFontStrikeThrough() const;
    void setCellFontStrikeThrough(bool New_CellFontStrikeThrough);
    float CellFontWidth() const;          // average character width in points, 0 = natural
    void setCellFontWidth(float New_CellFontWidth);

    // ---- Methods ------------------------------------------------------------------
    // Adds a row (before row `index`, or at the end when index is -1); the item's
    // texts fill its cells from column 0, split on Tab.
    void AddItem(const QString& Item, qint32 index = -1);
    // Removes row `index`; refused when it is the only row. Removing a fixed
    // row lowers FixedRows.
    void RemoveItem(qint32 index);
    // Empties every cell's text and formatting; sizes and structure stay.
    void Clear();
    // Repaints the whole grid now.
    void Refresh();

    // The plain cell store (read access for the control's fast paths and tests).
    const CellStore& store() const;

signals:
    void Click();
    void DblClick();
    void KeyDown(short& KeyCode, short& Shift);
    void KeyPress(short& KeyAscii);
    void KeyUp(short& KeyCode, short& Shift);
    // Button and Shift as MouseButtons/ShiftState, X and Y in twips relative to the widget.
    void MouseDown(short& Button, short& Shift, float& X, float& Y);
    void MouseMove(short& Button, short& Shift, float& X, float& Y);
    void MouseUp(short& Button, short& Shift, float& X, float& Y);
    void RowColChange();
    void EnterCell();
    void LeaveCell();
    void SelChange();
    // Custom sort: set Cmp to -1, 0 or 1 as Row1 sorts before, with or after Row2.
    void Compare(qint32 Row1, qint32 Row2, short& Cmp);
    void Scroll();
    void GotFocus();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    QSize sizeHint() const override;

private:
    void moveCurrent(int r, int c, bool byCode);
    void moveSelEnd(int rowSel, int colSel);
    void setView(int top, int left);
    void updateScrollBars();
    void ensureVisible(int r, int c);
    void structureChanged();
    // VbError 5 while the structure is held (FlexGrid::State::structureHeld).
    void checkStructureFree(const char* member) const;
    void clampCurrent();
    void updateCell(int r, int c);
    // Asks for one repaint of the whole view; further requests before it is
    // painted cost only a flag test (code moving the current cell thousands of
    // times between two paints).
    void repaintAll();
    void applyFrame();
    void applyCursor();
    template <class Apply> void forEachFormatTarget(Apply apply);
    QFont cellFont(int r, int c) const;

    friend class GridPainter;
    friend class GridInput;
    friend class GridAccessibleState;
    struct State;
    std::unique_ptr<State> d;
};
