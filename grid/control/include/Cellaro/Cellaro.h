#pragma once
// Cellaro: the grid control (class "Cellaro_Control.Cellaro").
//
// A table control for forms. Inside it the grid widget MSFlexGrid1 fills the
// whole control and holds every cell's text and formatting; a single-line
// text box, the editor Text1, lies hidden above it and, with TextEdit on, is
// placed over the current cell so that the user can type into the cell.
// Everything typed goes into the cell at once; the arrow keys move the editor
// between cells.
//
// Member names follow the classic control: a property X is X() and
// setX(New_X); an indexed property takes its index first. Unless a member says
// otherwise it reads or writes the grid widget's member of the same name, and
// every let or set emits PropertyChanged("X"). Index arguments are Variants,
// converted to 32-bit integers by ControlHost::ToInt32 (halves to even,
// overflow VbError 6, not a number VbError 13). Lengths are twips, colours
// 32-bit stored colours (blue-green-red, &H8000xxxx for system colours).
// Enumerated properties keep any stored value, also one outside the named
// values. Errors are thrown as VbError (<PavoraCore/VbError.h>); what changed
// before the failing step stays changed.
//
// Events are Qt signals of the same names, emitted synchronously from the
// handlers of the widget and the editor; by-reference arguments are non-const
// references, so a handler connected directly (the default within one thread)
// can change them. A VbError thrown by a host's handler ends that handler
// only; the action that raised the event goes on. The widget's Scroll event
// is the signal ScrollEvent, because Scroll() is the property that brings the
// current cell into view.
//
// Cells(RowIndex, ColIndex) moves the current cell and returns the control's
// one Cells1 object; Selection() returns its one Selection1 object. Both act
// on the widget's current cell and selected block at the moment they are used.
//
// A host creates the control by class name through ControlHost's registry
// (the library registers the class when it is loaded; RegisterClass() makes
// sure of it) and hands it its stored settings as a property bag. A program
// may also construct it directly: it then starts as a freshly placed control,
// 4800 x 3600 twips, 2 x 2 cells with one fixed row and one fixed column,
// editing off.
#include <Cellaro/Export.h>
#include <Cellaro/GridSettings.h>
#include <ControlHost/HostedControl.h>
#include <PavoraCore/VbError.h>

#include <QFont>
#include <QPixmap>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <memory>

class Cells1;
class Selection1;

class CELLARO_EXPORT Cellaro : public QWidget, public ControlHost::HostedControl {
    Q_OBJECT
    // The design-time settings as Qt properties, for Qt Designer and .ui
    // forms: the stored entries of the control, declared in the order a form
    // applies them ("Col" after "Cols", "Row" after "Rows", the fixed rows and
    // columns after both). Colours are the stored 32-bit values, shown as
    // numbers (&H8000000F, the button face, is 2147483663). Each one notifies
    // through PropertyChanged(name).
    Q_PROPERTY(bool TextEdit READ TextEdit WRITE setTextEdit NOTIFY PropertyChanged)
    Q_PROPERTY(int Cols READ Cols WRITE setCols NOTIFY PropertyChanged)
    Q_PROPERTY(int Col READ Col WRITE setCol NOTIFY PropertyChanged)
    Q_PROPERTY(int Rows READ Rows WRITE setRows NOTIFY PropertyChanged)
    Q_PROPERTY(int Row READ Row WRITE setRow NOTIFY PropertyChanged)
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor NOTIFY PropertyChanged)
    Q_PROPERTY(uint BackColorBkg READ BackColorBkg WRITE setBackColorBkg NOTIFY PropertyChanged)
    Q_PROPERTY(uint BackColorFixed READ BackColorFixed WRITE setBackColorFixed NOTIFY PropertyChanged)
    Q_PROPERTY(uint BackColorSel READ BackColorSel WRITE setBackColorSel NOTIFY PropertyChanged)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE setForeColor NOTIFY PropertyChanged)
    Q_PROPERTY(uint ForeColorFixed READ ForeColorFixed WRITE setForeColorFixed NOTIFY PropertyChanged)
    Q_PROPERTY(uint ForeColorSel READ ForeColorSel WRITE setForeColorSel NOTIFY PropertyChanged)
    Q_PROPERTY(uint GridColor READ GridColor WRITE setGridColor NOTIFY PropertyChanged)
    Q_PROPERTY(uint GridColorFixed READ GridColorFixed WRITE setGridColorFixed NOTIFY PropertyChanged)
    Q_PROPERTY(int FixedCols READ FixedCols WRITE setFixedCols NOTIFY PropertyChanged)
    Q_PROPERTY(int FixedRows READ FixedRows WRITE setFixedRows NOTIFY PropertyChanged)
    Q_PROPERTY(GridSettings::GridLineSettings GridLines READ GridLines WRITE setGridLines NOTIFY PropertyChanged)
    Q_PROPERTY(GridSettings::GridLineSettings GridLinesFixed READ GridLinesFixed WRITE setGridLinesFixed NOTIFY PropertyChanged)
    Q_PROPERTY(int GridLineWidth READ GridLineWidth WRITE setGridLineWidth NOTIFY PropertyChanged)
    Q_PROPERTY(GridSettings::PictureTypeSettings PictureType READ PictureType WRITE setPictureType NOTIFY PropertyChanged)
    Q_PROPERTY(GridSettings::TextStyleSettings TextStyle READ TextStyle WRITE setTextStyle NOTIFY PropertyChanged)
    Q_PROPERTY(GridSettings::TextStyleSettings TextStyleFixed READ TextStyleFixed WRITE setTextStyleFixed NOTIFY PropertyChanged)
    Q_PROPERTY(bool AllowBigSelection READ AllowBigSelection WRITE setAllowBigSelection NOTIFY PropertyChanged)
    Q_PROPERTY(GridSettings::AppearanceSettings Appearance READ Appearance WRITE setAppearance NOTIFY PropertyChanged)
    Q_PROPERTY(GridSettings::BorderStyleSettings BorderStyle READ BorderStyle WRITE setBorderStyle NOTIFY PropertyChanged)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled NOTIFY PropertyChanged)
    Q_PROPERTY(GridSettings::HighLightSettings HighLight READ HighLight WRITE setHighLight NOTIFY PropertyChanged)
    Q_PROPERTY(QPixmap MouseIcon READ MouseIcon WRITE setMouseIcon NOTIFY PropertyChanged)
    Q_PROPERTY(GridSettings::MousePointerSettings MousePointer READ MousePointer WRITE setMousePointer NOTIFY PropertyChanged)
    Q_PROPERTY(GridSettings::SelectionModeSettings SelectionMode READ SelectionMode WRITE setSelectionMode NOTIFY PropertyChanged)
    Q_PROPERTY(GridSettings::AllowUserResizeSettings AllowUserResizing READ AllowUserResizing WRITE setAllowUserResizing NOTIFY PropertyChanged)
    Q_PROPERTY(QFont Font READ Font WRITE setFont NOTIFY PropertyChanged)
    Q_PROPERTY(bool Scroll READ Scroll WRITE setScroll NOTIFY PropertyChanged)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE setMaxLength NOTIFY PropertyChanged)
    Q_PROPERTY(FormatStringConst FormatString READ FormatString WRITE setFormatString NOTIFY PropertyChanged)
    Q_PROPERTY(MouseButtonConst MouseRowColChange READ MouseRowColChange WRITE setMouseRowColChange NOTIFY PropertyChanged)

public:
    // ---- Enumerations of the control --------------------------------------------
    // What the editor accepts from the keyboard.
    enum FormatStringConst : qint32 { vbString = 0, vbNumber = 1 };
    Q_ENUM(FormatStringConst)
    // Which mouse buttons move the current cell: the widget's own left button
    // only, or also a right-button press on a data cell.
    enum MouseButtonConst : qint32 { vbMouseLeftButton = 0, vbMouseBothButton = 1 };
    Q_ENUM(MouseButtonConst)

    // ---- Enumerations of the grid (Cellaro/GridSettings.h), with their values ----
    using GridLineSettings = GridSettings::GridLineSettings;
    using enum GridSettings::GridLineSettings;
    using TextStyleSettings = GridSettings::TextStyleSettings;
    using enum GridSettings::TextStyleSettings;
    using HighLightSettings = GridSettings::HighLightSettings;
    using enum GridSettings::HighLightSettings;
    using SelectionModeSettings = GridSettings::SelectionModeSettings;
    using enum GridSettings::SelectionModeSettings;
    using AllowUserResizeSettings = GridSettings::AllowUserResizeSettings;
    using enum GridSettings::AllowUserResizeSettings;
    using AppearanceSettings = GridSettings::AppearanceSettings;
    using enum GridSettings::AppearanceSettings;
    using BorderStyleSettings = GridSettings::BorderStyleSettings;
    using enum GridSettings::BorderStyleSettings;
    using PictureTypeSettings = GridSettings::PictureTypeSettings;
    using enum GridSettings::PictureTypeSettings;
    using AlignmentSettings = GridSettings::AlignmentSettings;
    using enum GridSettings::AlignmentSettings;
    using PictureAlignmentSettings = GridSettings::PictureAlignmentSettings;
    using enum GridSettings::PictureAlignmentSettings;
    using SortSettings = GridSettings::SortSettings;
    using enum GridSettings::SortSettings;
    using MousePointerSettings = GridSettings::MousePointerSettings;
    using enum GridSettings::MousePointerSettings;
    using MouseButtons = GridSettings::MouseButtons;
    using enum GridSettings::MouseButtons;
    using ShiftState = GridSettings::ShiftState;
    using enum GridSettings::ShiftState;

    // The class name hosts create the control by.
    static QString ClassName();
    // Registers the class with ControlHost::ControlRegistry (also done when
    // the library is loaded); returns true. Safe to call any number of times.
    static bool RegisterClass();

    explicit Cellaro(QWidget* parent = nullptr);
    ~Cellaro() override;

    // ---- Methods and properties ------------------------------------------------
    // Shows the about window modally; returns when the user has clicked it away.
    void about();

    // Whether the editor may be shown. False hides a shown editor at once; True
    // shows it at the next mouse press on the grid or the next change of the
    // current cell while the grid has the focus.
    bool TextEdit() const;
    void setTextEdit(bool New_TextEdit);

    // The editor's caret position, selection length, selected text and whole
    // text (also while it is hidden). The editor writes every change of its
    // text into the current cell unless that is a fixed cell.
    qint32 SelLength() const;
    void setSelLength(qint32 New_SelLength);
    qint32 SelStart() const;
    void setSelStart(qint32 New_SelStart);
    QString SelText() const;
    void setSelText(const QString& New_SelText);
    QString Text() const;
    void setText(const QString& New_Text);

    // Any cell's text. The let also gives the editor the current cell's text.
    QString TextMatrix(const QVariant& Row, const QVariant& Col) const;
    void setTextMatrix(const QVariant& Row, const QVariant& Col, const QString& New_TextMatrix);

    // Column count. The let also resizes the data-column arrays (DataColSize,
    // DataColName) and names every added column after its header text in row 0
    // (with a fixed row) or "Поле " and its data-column index.
    qint32 Cols() const;
    void setCols(qint32 New_Cols);
    // Current column / row. The lets hide the editor first and, with Scroll
    // on, bring the new current cell into view.
    qint32 Col() const;
    void setCol(qint32 New_Col);
    qint32 Rows() const;
    void setRows(qint32 New_Rows);
    qint32 Row() const;
    void setRow(qint32 New_Row);

    quint32 BackColor() const;
    void setBackColor(quint32 New_BackColor);
    quint32 BackColorBkg() const;
    void setBackColorBkg(quint32 New_BackColorBkg);
    quint32 BackColorFixed() const;
    void setBackColorFixed(quint32 New_BackColorFixed);
    quint32 BackColorSel() const;
    void setBackColorSel(quint32 New_BackColorSel);
    quint32 ForeColor() const;
    void setForeColor(quint32 New_ForeColor);
    quint32 ForeColorFixed() const;
    void setForeColorFixed(quint32 New_ForeColorFixed);
    quint32 ForeColorSel() const;
    void setForeColorSel(quint32 New_ForeColorSel);
    quint32 GridColor() const;
    void setGridColor(quint32 New_GridColor);
    quint32 GridColorFixed() const;
    void setGridColorFixed(quint32 New_GridColorFixed);

    qint32 FixedCols() const;
    void setFixedCols(qint32 New_FixedCols);
    qint32 FixedRows() const;
    void setFixedRows(qint32 New_FixedRows);

    GridLineSettings GridLines() const;
    void setGridLines(GridLineSettings New_GridLines);
    GridLineSettings GridLinesFixed() const;
    void setGridLinesFixed(GridLineSettings New_GridLinesFixed);
    qint16 GridLineWidth() const;
    void setGridLineWidth(qint16 New_GridLineWidth);
    PictureTypeSettings PictureType() const;
    void setPictureType(PictureTypeSettings New_PictureType);
    TextStyleSettings TextStyle() const;
    void setTextStyle(TextStyleSettings New_TextStyle);
    TextStyleSettings TextStyleFixed() const;
    void setTextStyleFixed(TextStyleSettings New_TextStyleFixed);
    bool AllowBigSelection() const;
    void setAllowBigSelection(bool New_AllowBigSelection);
    AppearanceSettings Appearance() const;
    void setAppearance(AppearanceSettings New_Appearance);
    BorderStyleSettings BorderStyle() const;
    void setBorderStyle(BorderStyleSettings New_BorderStyle);

    // The enabled state of the control as a whole (grid and editor). Set
    // here or through QWidget::setEnabled, it notifies the host once; a
    // disabled form leaves the property as it is.
    bool Enabled() const;
    void setEnabled(bool New_Enabled);

    HighLightSettings HighLight() const;
    void setHighLight(HighLightSettings New_HighLight);
    // The pointer shown with MousePointer flexCustom; a null pixmap for none.
    QPixmap MouseIcon() const;
    void setMouseIcon(const QPixmap& New_MouseIcon);
    MousePointerSettings MousePointer() const;
    void setMousePointer(MousePointerSettings New_MousePointer);
    SelectionModeSettings SelectionMode() const;
    void setSelectionMode(SelectionModeSettings New_SelectionMode);
    AllowUserResizeSettings AllowUserResizing() const;
    void setAllowUserResizing(AllowUserResizeSettings New_AllowUserResizing);

    qint16 ColAlignment(const QVariant& index) const;
    void setColAlignment(const QVariant& index, qint16 New_ColAlignment);
    qint32 ColData(const QVariant& index) const;
    void setColData(const QVariant& index, qint32 New_ColData);
    bool ColIsVisible(const QVariant& index) const;
    qint32 ColPos(const QVariant& index) const;
    void setColPosition(const QVariant& index, qint32 New_ColPosition);
    qint32 ColSel() const;
    void setColSel(qint32 New_ColSel);
    qint32 ColWidth(const QVariant& index) const;
    void setColWidth(const QVariant& index, qint32 New_ColWidth);
    qint16 FixedAlignment(const QVariant& index) const;
    void setFixedAlignment(const QVariant& index, qint16 New_FixedAlignment);
    // The grid's font. Set here or through QWidget::setFont, it reaches the
    // grid and notifies the host once.
    QFont Font() const;
    void setFont(const QFont& New_Font);
    qint32 LeftCol() const;
    void setLeftCol(qint32 New_LeftCol);
    qint32 MouseCol() const;
    qint32 MouseRow() const;
    qint32 RowData(const QVariant& index) const;
    void setRowData(const QVariant& index, qint32 New_RowData);
    qint32 RowHeight(const QVariant& index) const;
    void setRowHeight(const QVariant& index, qint32 New_RowHeight);
    bool RowIsVisible(const QVariant& index) const;
    qint32 RowPos(const QVariant& index) const;
    // The index is a plain whole number here, passed on unconverted.
    void setRowPosition(qint32 index, qint32 New_RowPosition);
    qint32 RowSel() const;
    void setRowSel(qint32 New_RowSel);
    // Cell number index: row index / Cols, column index % Cols. The let also
    // gives the editor the current cell's text.
    QString TextArray(const QVariant& index) const;
    void setTextArray(const QVariant& index, const QString& New_TextArray);
    qint32 TopRow() const;
    void setTopRow(qint32 New_TopRow);
    // Sorts the widget's rows (SortSettings).
    void setSort(qint16 New_Sort);

    // The selected block's texts in the widget's clip form: Tab between
    // cells, CR between rows. The let fills the block row by row from such a
    // text (cells it does not reach stay, text beyond the block is ignored),
    // then gives the editor the current cell's text.
    QString Clip() const;
    void setClip(const QString& New_Clip);

    // Whether code that moves the current cell (Row, Col, Cells, Selection)
    // also brings it into view.
    bool Scroll() const;
    void setScroll(bool New_Scroll);
    // The editor's maximum text length for typing; 0 means no limit. Texts
    // that code gives the editor are never cut.
    qint32 MaxLength() const;
    void setMaxLength(qint32 New_MaxLength);
    // vbNumber lets the editor accept only digits, the point and control keys.
    FormatStringConst FormatString() const;
    void setFormatString(FormatStringConst New_FormatString);

    // Adds a row at the end, or before row `index`; the item's texts fill its
    // cells from column 0, split on Tab.
    void AddItem(const QString& Item);
    void AddItem(const QString& Item, const QVariant& index);
    void Clear();
    void Refresh();
    void RemoveItem(const QVariant& index);

    // The one selection object, on the widget's current block. With Scroll on,
    // brings the current cell into view first.
    Selection1& Selection();
    // Makes (RowIndex, ColIndex) the current cell (row first: a bad column
    // leaves the row moved) and returns the one cell object, which now refers
    // to it. With Scroll on, brings the cell into view.
    Cells1& Cells(const QVariant& RowIndex, const QVariant& ColIndex);

    // Field size and name of the data column at grid column `index` (entry
    // index - FixedCols of the data-column arrays; VbError 9 outside them).
    // The name's let also writes it into row 0 of the column when the grid has
    // a fixed row.
    qint32 DataColSize(const QVariant& index) const;
    void setDataColSize(const QVariant& index, qint32 New_DataColSize);
    QString DataColName(const QVariant& index) const;
    void setDataColName(const QVariant& index, const QString& New_DataColName);

    // ---- Database transfer -------------------------------------------------
    // The data cells (outside the fixed rows and columns) go to and come from
    // a table of an SQLite database file: one data row is one record, one data
    // column one text field named DataColName and declared TEXT(DataColSize),
    // its size enforced by a CHECK constraint (zero-length texts allowed; a
    // size of 0 declares a field without a limit). Records are matched to data
    // rows by their order in the table (rowid). Each call opens its own
    // connection to DataBaseName and closes it before it returns.
    //
    // Saves: header texts in row 0 (with a fixed row) become the column names
    // first; a missing file is created; the table is found by its exact name
    // (letter case included) and gets a field for every column it lacks, other
    // fields stay as they are; a missing table is created. Then records are
    // appended or the last ones deleted to match the data rows, and every
    // column's texts written. A grid without data cells opens nothing. All of
    // it is one transaction: an error rolls everything back (a file the save
    // created is removed again). A value the table refuses (a text longer
    // than its field, a constraint of the table) is skipped silently and the
    // save goes on; that is not an error.
    //
    // Loads open the file read-only (a missing file is an error, never a new
    // database) and find the table and fields as SQLite does (ASCII letters
    // without regard to case). LoadFromDatabase sets Rows and Cols through
    // their members to the table's records and fields and names the columns
    // (DataColName, DataColSize, row 0); LoadColumnFromDatabase grows Rows
    // when the table has more records than data rows (never shrinks it), names
    // column `Column` ColumnName and fills its first rows, leaving the rest of
    // the grid as it was. Field values are read as texts: whole numbers in
    // digits, real numbers with a decimal comma.
    //
    // Errors are VbError with these numbers; the description names the case
    // and ends with the engine's own message. A save error changes nothing in
    // the file. A load error from a missing file, table or field, an empty
    // table or a lock comes before the grid changes; a Null value stops a load
    // with the rows before it loaded.
    enum DatabaseErrorConst : qint32 {
        dbInvalidUseOfNull = 94,   // load: a field value is Null (a field the saves never filled)
        dbEngineError = 3000,      // any other failure of the engine (disk full, I/O error, a table
                                   // without rowid)
        dbInvalidSize = 3001,      // a field to create with DataColSize below 0 or above 1 000 000 000
        dbTableExists = 3010,      // save: the name belongs to a table whose name differs in letter
                                   // case only, or to another object of the database
        dbNoCurrentRecord = 3021,  // load: the table has no records
        dbFileNotFound = 3024,     // load: no such file
        dbInvalidPath = 3044,      // save: no file can be made there (missing folder, empty path)
        dbNoPermission = 3051,     // the file exists but cannot be opened or written
        dbInvalidName = 3125,      // a table or field name refused (empty, a NUL character, or by
                                   // the engine, e.g. names beginning with "sqlite_")
        dbDuplicateField = 3191,   // save: two columns, or a column and a field of the table, whose
                                   // names the engine takes as the same
        dbLocked = 3218,           // another connection holds the database; given up after 2 s
        dbItemNotFound = 3265,     // load: no such table or field
        dbNotADatabase = 3343,     // the file is not a database (or is damaged)
    };
    Q_ENUM(DatabaseErrorConst)
    // Saves every data cell into table TableName. Also VbError 9 when a data
    // column has no entry in the data-column arrays.
    void SaveToDatabase(const QString& DataBaseName, const QString& TableName);
    // Saves the data cells of grid column Column (VbError 9 for a fixed column
    // or one outside the grid); the record count is matched for the whole
    // table.
    void SaveColumnToDatabase(const QString& DataBaseName, const QString& TableName, qint32 Column);
    void LoadFromDatabase(const QString& DataBaseName, const QString& TableName);
    // VbError 9 for a Column that is fixed or outside the grid.
    void LoadColumnFromDatabase(const QString& DataBaseName, const QString& TableName, const QString& ColumnName,
                                qint32 Column);
    // True when the file opens as a database and holds the table (found as
    // the loads find it); False for any failure. Never creates a file.
    bool IsTableExist(const QString& DataBaseName, const QString& TableName);

    // Which buttons move the current cell on a press over a data cell.
    MouseButtonConst MouseRowColChange() const;
    void setMouseRowColChange(MouseButtonConst New_MouseRowColChange);

    // Selects the block (Row1, Col1)-(Row2, Col2) with (Row1, Col1) current,
    // remembering the current cell; EndSelect returns to the remembered cell
    // with a one-cell selection (0, 0 before the first SelectRC).
    void SelectRC(qint32 Row1, qint32 Col1, qint32 Row2, qint32 Col2);
    void EndSelect();

    // The value of an arithmetic expression: + - * / % ^, parentheses, a
    // prefix sign, sin cos tan atn exp log, the constants pi and e; numbers
    // with the decimal comma. Two precedence levels (* / % ^ above + -), both
    // left-associative; a prefix sign binds tightest (-2^2 is 4), and a minus
    // in front of a group negates each of its factors. A missing operand
    // counts 0; tokens left over are ignored. VbError 13 for an operand that
    // is not a number, 11 division by zero, 6 overflow (also 0/0), 5 the log
    // of a value <= 0 or a power with no real result, 9 more than 201 values
    // on the evaluation stack, 28 groups and function arguments nested deeper
    // than 1000.
    double Eval(const QString& strValue);

    // ---- Hosting (ControlHost::HostedControl) ---------------------------------
    // Newly placed: the defaults of a fresh control (editing off).
    void InitProperties() override;
    // Restores the 36 stored settings in their fixed order, then names the
    // data columns "Поле 0", "Поле 1", ... with size 20. A value the control
    // refuses stops restoring there with its VbError; the settings read
    // before it stay.
    void ReadProperties(const ControlHost::PropertyBag& bag) override;
    // Saves the same 36 settings, each only when it differs from its default.
    void WriteProperties(ControlHost::PropertyBag& bag) const override;

    QSize sizeHint() const override;

signals:
    void Click();
    void DblClick();
    void KeyDown(qint16& KeyCode, qint16& Shift);
    void KeyPress(qint16& KeyAscii);
    void KeyUp(qint16& KeyCode, qint16& Shift);
    // Button and Shift as MouseButtons/ShiftState; X and Y in twips relative
    // to the control, also when the mouse is over the editor.
    void MouseDown(qint16& Button, qint16& Shift, float& X, float& Y);
    void MouseMove(qint16& Button, qint16& Shift, float& X, float& Y);
    void MouseUp(qint16& Button, qint16& Shift, float& X, float& Y);
    void RowColChange();
    void EnterCell();
    void LeaveCell();
    void SelChange();
    // Custom sort: set Cmp to -1, 0 or 1 as Row1 sorts before, with or after Row2.
    void Compare(qint32 Row1, qint32 Row2, qint16& Cmp);
    // The widget's view moved (the editor has been hidden).
    void ScrollEvent();
    // Every let or set, with the property's name.
    void PropertyChanged(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void connectNotify(const QMetaMethod& signal) override;

private:
    // The cell and selection objects work on the control's widget and editor.
    friend class Cells1;
    friend class Selection1;
    struct Private;
    std::unique_ptr<Private> d;
};

#include <Cellaro/Cells1.h>
#include <Cellaro/Selection1.h>
