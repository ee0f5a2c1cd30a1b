#pragma once
/// @class Cellaro
/// Cellaro: the grid control (class "Cellaro_Control.Cellaro").
///
/// A table control for forms. Inside it the grid widget MSFlexGrid1 fills the
/// whole control and holds every cell's text and formatting; a single-line
/// text box, the editor Text1, lies hidden above it and, with TextEdit on, is
/// placed over the current cell so that the user can type into the cell.
/// Everything typed goes into the cell at once; the arrow keys move the editor
/// between cells.
///
/// Member names follow the classic control: a property X is X() and
/// setX(New_X); an indexed property takes its index first. Unless a member says
/// otherwise it reads or writes the grid widget's member of the same name, and
/// every let or set emits PropertyChanged("X") after the change; methods
/// (AddItem, Clear, SelectRC, ...) emit nothing. Index arguments are Variants,
/// converted to 32-bit integers by ControlHost::ToInt32 (halves to even,
/// overflow VbError 6, not a number VbError 13). Rows and columns count from
/// 0, the fixed ones first: rows 0 to Rows - 1, columns 0 to Cols - 1; an
/// index outside them is VbError 9. Lengths are twips (15 to the pixel at 96
/// dpi), colours 32-bit stored colours (blue-green-red, &H8000xxxx for system
/// colours). The grid's enumerated properties refuse a value outside their
/// enumeration with VbError 5; the control's own FormatString and
/// MouseRowColChange keep any value. Errors are thrown as VbError
/// (<PavoraCore/VbError.h>); what changed before the failing step stays
/// changed.
///
/// While the grid raises an event from inside an operation on its rows and
/// cells (Compare during a sort; LeaveCell, EnterCell, RowColChange and
/// SelChange during a move of the current cell by the user or by code), the
/// members that change its structure (Rows, Cols, FixedRows, FixedCols,
/// AddItem, RemoveItem, RowPosition, ColPosition, Sort) refuse with VbError 5,
/// so that the operation never works on rows that no longer exist.
///
/// Events are Qt signals of the same names, emitted synchronously from the
/// handlers of the widget and the editor; by-reference arguments are non-const
/// references, so a handler connected directly (the default within one thread)
/// can change them. Whatever a host's handler throws ends that handler only:
/// it is reported with qWarning (the number and description of a VbError) and
/// the action that raised the event goes on. The widget's Scroll event is the
/// signal ScrollEvent, because Scroll() is the property that brings the
/// current cell into view.
///
/// Cells(RowIndex, ColIndex) moves the current cell and returns the control's
/// one Cells1 object; Selection() returns its one Selection1 object. Both act
/// on the widget's current cell and selected block at the moment they are used.
///
/// A host creates the control by class name through ControlHost's registry
/// (the library registers the class when it is loaded; RegisterClass() makes
/// sure of it) and hands it its stored settings as a property bag. A program
/// may also construct it directly: it then starts as a freshly placed control,
/// 4800 x 3600 twips, 2 x 2 cells with one fixed row and one fixed column,
/// editing off.
///
/// The control is used from the thread of its QApplication only.
#include <Cellaro/Cells1.h>
#include <Cellaro/Export.h>
#include <Cellaro/GridSettings.h>
#include <Cellaro/Selection1.h>
#include <ControlHost/HostedControl.h>
#include <PavoraCore/VbError.h>

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <memory>


class CELLARO_EXPORT Cellaro : public QWidget, public ControlHost::HostedControl {
    Q_OBJECT
    /// @name Design-time settings as Qt properties
    /// The design-time settings as Qt properties, for Qt Designer and .ui
    /// forms: the stored entries of the control, declared in the order a form
    /// applies them ("Col" after "Cols", "Row" after "Rows", the fixed rows and
    /// columns after both). A colour property reads as a QColor, so Designer
    /// edits it with its colour picker and a form stores a `<color>`; it takes a
    /// QColor or a stored 32-bit number (a form saved with the number,
    /// &H8000000F the button face as 2147483663), and its reset returns the
    /// newly placed colour, a system colour included. Each one notifies
    /// through PropertyChanged(name).
    ///@{
    Q_PROPERTY(bool TextEdit READ TextEdit WRITE setTextEdit NOTIFY PropertyChanged)  ///< TextEdit() and setTextEdit()
    Q_PROPERTY(int Cols READ Cols WRITE setCols NOTIFY PropertyChanged)  ///< Cols() and setCols()
    Q_PROPERTY(int Col READ Col WRITE setCol NOTIFY PropertyChanged)  ///< Col() and setCol()
    Q_PROPERTY(int Rows READ Rows WRITE setRows NOTIFY PropertyChanged)  ///< Rows() and setRows()
    Q_PROPERTY(int Row READ Row WRITE setRow NOTIFY PropertyChanged)  ///< Row() and setRow()
    Q_PROPERTY(QVariant BackColor READ BackColorProperty WRITE setBackColorProperty RESET resetBackColor NOTIFY PropertyChanged)  ///< BackColor() as a QColor (ControlHost/ColorProperty.h)
    Q_PROPERTY(QVariant BackColorBkg READ BackColorBkgProperty WRITE setBackColorBkgProperty RESET resetBackColorBkg NOTIFY PropertyChanged)  ///< BackColorBkg() as a QColor (ControlHost/ColorProperty.h)
    Q_PROPERTY(QVariant BackColorFixed READ BackColorFixedProperty WRITE setBackColorFixedProperty RESET resetBackColorFixed NOTIFY PropertyChanged)  ///< BackColorFixed() as a QColor (ControlHost/ColorProperty.h)
    Q_PROPERTY(QVariant BackColorSel READ BackColorSelProperty WRITE setBackColorSelProperty RESET resetBackColorSel NOTIFY PropertyChanged)  ///< BackColorSel() as a QColor (ControlHost/ColorProperty.h)
    Q_PROPERTY(QVariant ForeColor READ ForeColorProperty WRITE setForeColorProperty RESET resetForeColor NOTIFY PropertyChanged)  ///< ForeColor() as a QColor (ControlHost/ColorProperty.h)
    Q_PROPERTY(QVariant ForeColorFixed READ ForeColorFixedProperty WRITE setForeColorFixedProperty RESET resetForeColorFixed NOTIFY PropertyChanged)  ///< ForeColorFixed() as a QColor (ControlHost/ColorProperty.h)
    Q_PROPERTY(QVariant ForeColorSel READ ForeColorSelProperty WRITE setForeColorSelProperty RESET resetForeColorSel NOTIFY PropertyChanged)  ///< ForeColorSel() as a QColor (ControlHost/ColorProperty.h)
    Q_PROPERTY(QVariant GridColor READ GridColorProperty WRITE setGridColorProperty RESET resetGridColor NOTIFY PropertyChanged)  ///< GridColor() as a QColor (ControlHost/ColorProperty.h)
    Q_PROPERTY(QVariant GridColorFixed READ GridColorFixedProperty WRITE setGridColorFixedProperty RESET resetGridColorFixed NOTIFY PropertyChanged)  ///< GridColorFixed() as a QColor (ControlHost/ColorProperty.h)
    Q_PROPERTY(int FixedCols READ FixedCols WRITE setFixedCols NOTIFY PropertyChanged)  ///< FixedCols() and setFixedCols()
    Q_PROPERTY(int FixedRows READ FixedRows WRITE setFixedRows NOTIFY PropertyChanged)  ///< FixedRows() and setFixedRows()
    Q_PROPERTY(GridSettings::GridLineSettings GridLines READ GridLines WRITE setGridLines NOTIFY PropertyChanged)  ///< GridLines() and setGridLines()
    Q_PROPERTY(GridSettings::GridLineSettings GridLinesFixed READ GridLinesFixed WRITE setGridLinesFixed NOTIFY PropertyChanged)  ///< GridLinesFixed() and setGridLinesFixed()
    Q_PROPERTY(int GridLineWidth READ GridLineWidth WRITE setGridLineWidth NOTIFY PropertyChanged)  ///< GridLineWidth() and setGridLineWidth()
    Q_PROPERTY(GridSettings::PictureTypeSettings PictureType READ PictureType WRITE setPictureType NOTIFY PropertyChanged)  ///< PictureType() and setPictureType()
    Q_PROPERTY(GridSettings::TextStyleSettings TextStyle READ TextStyle WRITE setTextStyle NOTIFY PropertyChanged)  ///< TextStyle() and setTextStyle()
    Q_PROPERTY(GridSettings::TextStyleSettings TextStyleFixed READ TextStyleFixed WRITE setTextStyleFixed NOTIFY PropertyChanged)  ///< TextStyleFixed() and setTextStyleFixed()
    Q_PROPERTY(bool AllowBigSelection READ AllowBigSelection WRITE setAllowBigSelection NOTIFY PropertyChanged)  ///< AllowBigSelection() and setAllowBigSelection()
    Q_PROPERTY(GridSettings::AppearanceSettings Appearance READ Appearance WRITE setAppearance NOTIFY PropertyChanged)  ///< Appearance() and setAppearance()
    Q_PROPERTY(GridSettings::BorderStyleSettings BorderStyle READ BorderStyle WRITE setBorderStyle NOTIFY PropertyChanged)  ///< BorderStyle() and setBorderStyle()
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled NOTIFY PropertyChanged)  ///< Enabled() and setEnabled()
    Q_PROPERTY(GridSettings::HighLightSettings HighLight READ HighLight WRITE setHighLight NOTIFY PropertyChanged)  ///< HighLight() and setHighLight()
    Q_PROPERTY(QPixmap MouseIcon READ MouseIcon WRITE setMouseIcon NOTIFY PropertyChanged)  ///< MouseIcon() and setMouseIcon()
    Q_PROPERTY(GridSettings::MousePointerSettings MousePointer READ MousePointer WRITE setMousePointer NOTIFY PropertyChanged)  ///< MousePointer() and setMousePointer()
    Q_PROPERTY(GridSettings::SelectionModeSettings SelectionMode READ SelectionMode WRITE setSelectionMode NOTIFY PropertyChanged)  ///< SelectionMode() and setSelectionMode()
    Q_PROPERTY(GridSettings::AllowUserResizeSettings AllowUserResizing READ AllowUserResizing WRITE setAllowUserResizing NOTIFY PropertyChanged)  ///< AllowUserResizing() and setAllowUserResizing()
    Q_PROPERTY(QFont Font READ Font WRITE setFont NOTIFY PropertyChanged)  ///< Font() and setFont()
    Q_PROPERTY(bool Scroll READ Scroll WRITE setScroll NOTIFY PropertyChanged)  ///< Scroll() and setScroll()
    Q_PROPERTY(int MaxLength READ MaxLength WRITE setMaxLength NOTIFY PropertyChanged)  ///< MaxLength() and setMaxLength()
    Q_PROPERTY(FormatStringConst FormatString READ FormatString WRITE setFormatString NOTIFY PropertyChanged)  ///< FormatString() and setFormatString()
    Q_PROPERTY(MouseButtonConst MouseRowColChange READ MouseRowColChange WRITE setMouseRowColChange NOTIFY PropertyChanged)  ///< MouseRowColChange() and setMouseRowColChange()
    ///@}

public:
    // ---- Enumerations of the control --------------------------------------------
    /// FormatString: what the editor accepts from the keyboard. vbString: every
    /// character; vbNumber: only digits, the point, Enter and the control
    /// characters (codes 0 to 9).
    enum FormatStringConst : qint32 { vbString = 0, vbNumber = 1 };
    Q_ENUM(FormatStringConst)
    /// MouseRowColChange: which mouse buttons move the current cell.
    /// vbMouseLeftButton: the grid's own left button only; vbMouseBothButton:
    /// also a press of the right button alone over a data cell.
    enum MouseButtonConst : qint32 { vbMouseLeftButton = 0, vbMouseBothButton = 1 };
    Q_ENUM(MouseButtonConst)

    // ---- Enumerations of the grid (Cellaro/GridSettings.h), with their values ----
    ///@{
    /// Each type and its values under the control's name, as the
    /// GridSettings namespace defines and describes them: Cellaro::GridLines
    /// takes a Cellaro::GridLineSettings such as Cellaro::flexGridFlat.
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
    ///@}

    /// The class name hosts create the control by.
    static QString ClassName();
    /// Registers the class with ControlHost::ControlRegistry (also done when
    /// the library is loaded). True when the registry then creates the class
    /// through this library, also when it already did; false when another
    /// library's factory holds the name. Safe to call any number of times.
    static bool RegisterClass();

    /// A freshly placed control (see above): the current cell (1, 1), the
    /// editor hidden, the font "MS Sans Serif" 8.25 pt (or the installed font
    /// that stands in for it). Registers nothing and notifies nothing.
    explicit Cellaro(QWidget* parent = nullptr);
    /// Takes the grid and the editor down first; no event reaches the host on
    /// the way out. References to the Cells1 and Selection1 objects end with
    /// the control.
    ~Cellaro() override;

    // ---- Methods and properties ------------------------------------------------
    /// Shows the about window modally (caption "Cellaro", the version and the
    /// author on a white, ruled background, centred on the screen); returns
    /// when the user has clicked its background or closed it. Each call opens
    /// a new window.
    void about();

    ///@{
    /// Whether the in-cell editor may be shown: False for a new control, True
    /// when a form's saved settings leave it out. False hides a shown
    /// editor at once (the grid takes the focus the editor had); True shows
    /// nothing yet: the editor comes over the current cell at the next mouse
    /// press on the grid or the next change of the current cell while the
    /// grid has the focus.
    bool TextEdit() const;
    void setTextEdit(bool New_TextEdit);
    ///@}

    ///@{
    /// The editor's text, also while it is hidden (it then holds the text it
    /// was last given: the current cell's, unless a Text or SelText let on a
    /// fixed cell gave it another). Positions count characters from 0.
    /// - SelLength: how many characters are selected (0 for none); the let
    ///   selects that many from the selection's start or the caret, cut at the
    ///   text's end.
    /// - SelStart: the caret, or the start of the selection; the let moves the
    ///   caret there (past the end: to the end) and drops the selection.
    /// - SelText: the selected text; the let replaces the selection (or
    ///   inserts at the caret), never cut by MaxLength.
    /// - Text: the whole text; the let replaces it and puts the caret at 0.
    /// A negative SelLength or SelStart is VbError 5. The editor writes every
    /// change of its text into the current cell unless that is a fixed cell,
    /// so the SelText and Text lets change the cell as well. Each let
    /// notifies its name.
    qint32 SelLength() const;
    void setSelLength(qint32 New_SelLength);
    qint32 SelStart() const;
    void setSelStart(qint32 New_SelStart);
    QString SelText() const;
    void setSelText(const QString& New_SelText);
    QString Text() const;
    void setText(const QString& New_Text);
    ///@}

    ///@{
    /// The text of cell (Row, Col), fixed cells included; any text, Tabs and
    /// line breaks too. The let writes the cell, then gives the editor the
    /// current cell's text (which the editor's write-through leaves as it is).
    QString TextMatrix(const QVariant& Row, const QVariant& Col) const;
    void setTextMatrix(const QVariant& Row, const QVariant& Col, const QString& New_TextMatrix);
    ///@}

    ///@{
    /// Column count, fixed columns included: at least 1 and at least FixedCols,
    /// at most 50 000 000 cells in all (VbError 5 otherwise); 2 by default.
    /// Lowering drops the columns beyond with their texts and formats; raising
    /// adds empty columns of the default width. A current cell or block that
    /// falls outside moves onto the last column (with the events of a move).
    /// The let also resizes the data-column arrays (DataColSize, DataColName)
    /// to New_Cols entries, and gives the last data column that existed
    /// before and every added one the size 20 and a name: its header text in
    /// row 0 (with a fixed row) or "Поле " and its data-column index. VbError 6
    /// when New_Cols - Cols leaves the 32-bit range. The editor then holds the
    /// current cell's text and a shown one sits over the current cell.
    qint32 Cols() const;
    void setCols(qint32 New_Cols);
    ///@}
    ///@{
    /// Col, Row: the current cell, fixed cells included (1, 1 at first). Each
    /// let hides the editor (the grid takes the focus the editor had), makes
    /// the cell current with a one-cell block, and raises RowColChange, also
    /// when the cell stays the same; a real move comes with LeaveCell before
    /// and EnterCell after it, and SelChange follows when the block changed.
    /// With Scroll on, the let then brings the cell into view.
    /// Rows: the row count, fixed rows included: at least 1 and at least
    /// FixedRows, at most 50 000 000 cells in all (VbError 5 otherwise); 2 by
    /// default. Lowering drops the rows beyond with their texts, formats,
    /// heights and RowData; raising adds empty rows. A current cell or block
    /// that falls outside moves onto the last row. The data-column arrays are
    /// not touched; the editor then holds the current cell's text and a shown
    /// one sits over the current cell.
    qint32 Col() const;
    void setCol(qint32 New_Col);
    qint32 Rows() const;
    void setRows(qint32 New_Rows);
    qint32 Row() const;
    void setRow(qint32 New_Row);
    ///@}

    ///@{
    /// The grid's nine colours. Any 32-bit value is taken: blue-green-red in
    /// the low three bytes (&HFF0000 is blue), or &H80000000 plus the index of
    /// a system colour, which the desktop's palette resolves (&H80000005 the
    /// window background, &H8000000F the button face, ...; an unknown index
    /// draws in the window text colour). Each let repaints and notifies; a
    /// let with a QColor stores its red, green and blue as a plain colour.
    /// - BackColor, ForeColor (&H80000005, &H80000008): the scrollable cells'
    ///   background and text, unless a cell has colours of its own (Cells1);
    ///   also the editor's colours over a cell without its own.
    /// - BackColorBkg (&H808080): the area beyond the last column and row.
    /// - BackColorFixed, ForeColorFixed (&H8000000F, &H80000012): the cells of
    ///   the fixed rows and columns.
    /// - BackColorSel, ForeColorSel (&H8000000D, &H8000000E): the highlighted
    ///   block (HighLight, SelectionMode), over the cells' own colours.
    /// - GridColor, GridColorFixed (&HC0C0C0, 0): the flat lines between the
    ///   scrollable cells and between the fixed cells (GridLines,
    ///   GridLinesFixed flexGridFlat).
    quint32 BackColor() const;
    void setBackColor(quint32 New_BackColor);
    void setBackColor(const QColor& New_BackColor);
    quint32 BackColorBkg() const;
    void setBackColorBkg(quint32 New_BackColorBkg);
    void setBackColorBkg(const QColor& New_BackColorBkg);
    quint32 BackColorFixed() const;
    void setBackColorFixed(quint32 New_BackColorFixed);
    void setBackColorFixed(const QColor& New_BackColorFixed);
    quint32 BackColorSel() const;
    void setBackColorSel(quint32 New_BackColorSel);
    void setBackColorSel(const QColor& New_BackColorSel);
    quint32 ForeColor() const;
    void setForeColor(quint32 New_ForeColor);
    void setForeColor(const QColor& New_ForeColor);
    quint32 ForeColorFixed() const;
    void setForeColorFixed(quint32 New_ForeColorFixed);
    void setForeColorFixed(const QColor& New_ForeColorFixed);
    quint32 ForeColorSel() const;
    void setForeColorSel(quint32 New_ForeColorSel);
    void setForeColorSel(const QColor& New_ForeColorSel);
    quint32 GridColor() const;
    void setGridColor(quint32 New_GridColor);
    void setGridColor(const QColor& New_GridColor);
    quint32 GridColorFixed() const;
    void setGridColorFixed(quint32 New_GridColorFixed);
    void setGridColorFixed(const QColor& New_GridColorFixed);
    ///@}

    ///@{
    /// The number of fixed columns at the left and fixed rows at the top:
    /// 0 to Cols / 0 to Rows (VbError 5 otherwise), 1 by default. Fixed cells
    /// never scroll, are drawn in the fixed colours, are never highlighted and
    /// never written by the editor; the user's clicks and keys do not make one
    /// current, code may. A view that showed the first scrollable row or
    /// column keeps doing so. The current cell stays where it is (a shown
    /// editor sits over it again, as its box may have moved), and the
    /// data-column arrays keep their entries: entry i now belongs to column
    /// FixedCols + i of the new count.
    qint32 FixedCols() const;
    void setFixedCols(qint32 New_FixedCols);
    qint32 FixedRows() const;
    void setFixedRows(qint32 New_FixedRows);
    ///@}

    ///@{
    /// GridLines, GridLinesFixed: how the lines between the scrollable cells
    /// and between the fixed cells are drawn (GridLineSettings); flat and
    /// inset by default.
    GridLineSettings GridLines() const;
    void setGridLines(GridLineSettings New_GridLines);
    GridLineSettings GridLinesFixed() const;
    void setGridLinesFixed(GridLineSettings New_GridLinesFixed);
    ///@}
    ///@{
    /// The width of the grid lines in pixels, flat or 3-D: 1 to 10 (VbError 5
    /// otherwise), 1 by default.
    qint16 GridLineWidth() const;
    void setGridLineWidth(qint16 New_GridLineWidth);
    ///@}
    ///@{
    /// Colour or black and white for a picture of the whole grid
    /// (PictureTypeSettings); colour by default. Kept and saved with the form;
    /// the control publishes no member that takes such a picture, so it
    /// changes nothing visible.
    PictureTypeSettings PictureType() const;
    void setPictureType(PictureTypeSettings New_PictureType);
    ///@}
    ///@{
    /// TextStyle, TextStyleFixed: how the texts of the scrollable cells and of
    /// the fixed cells are drawn (TextStyleSettings), unless a cell has a style
    /// of its own (Cells1); flat by default.
    TextStyleSettings TextStyle() const;
    void setTextStyle(TextStyleSettings New_TextStyle);
    TextStyleSettings TextStyleFixed() const;
    void setTextStyleFixed(TextStyleSettings New_TextStyleFixed);
    ///@}
    ///@{
    /// Whether a left click on a fixed cell selects (True by default): in the
    /// fixed rows the whole column below it, in the fixed columns the whole
    /// row, in the corner every scrollable cell, the block's first scrollable
    /// cell becoming current. False: such a click selects nothing. A grid
    /// without scrollable rows or columns never selects this way.
    bool AllowBigSelection() const;
    void setAllowBigSelection(bool New_AllowBigSelection);
    ///@}
    ///@{
    /// Appearance, BorderStyle: the border around the grid
    /// (AppearanceSettings, BorderStyleSettings); a sunken 3-D single border
    /// by default.
    AppearanceSettings Appearance() const;
    void setAppearance(AppearanceSettings New_Appearance);
    BorderStyleSettings BorderStyle() const;
    void setBorderStyle(BorderStyleSettings New_BorderStyle);
    ///@}

    ///@{
    /// The enabled state of the control as a whole (grid and editor), True by
    /// default. Set here or through QWidget::setEnabled, it notifies the host
    /// once; a disabled form leaves the property as it is. Set through QWidget
    /// while the form is disabled, it reads right at once and notifies when
    /// the form is enabled again.
    bool Enabled() const;
    void setEnabled(bool New_Enabled);
    ///@}

    ///@{
    /// When the selected block is drawn highlighted (HighLightSettings);
    /// always by default.
    HighLightSettings HighLight() const;
    void setHighLight(HighLightSettings New_HighLight);
    ///@}
    ///@{
    /// The picture shown as the pointer over the cells while MousePointer is
    /// flexCustom; a null pixmap (the default) for none, which leaves the usual
    /// pointer. Saved with the form only when set.
    QPixmap MouseIcon() const;
    void setMouseIcon(const QPixmap& New_MouseIcon);
    ///@}
    ///@{
    /// The pointer shown over the cells (MousePointerSettings); flexDefault,
    /// the usual pointer, by default.
    MousePointerSettings MousePointer() const;
    void setMousePointer(MousePointerSettings New_MousePointer);
    ///@}
    ///@{
    /// How the selected block is highlighted (SelectionModeSettings); free by
    /// default. The block itself stays as selected.
    SelectionModeSettings SelectionMode() const;
    void setSelectionMode(SelectionModeSettings New_SelectionMode);
    ///@}
    ///@{
    /// Which borders the user may drag to resize columns or rows
    /// (AllowUserResizeSettings); none by default.
    AllowUserResizeSettings AllowUserResizing() const;
    void setAllowUserResizing(AllowUserResizeSettings New_AllowUserResizing);
    ///@}

    ///@{
    /// The alignment (AlignmentSettings, 0 to 9; VbError 5 otherwise) of the
    /// texts of column `index` in the rows below the fixed rows, unless a cell
    /// has one of its own; general (9) by default. The let takes -1 for every
    /// column; the get takes a column only.
    qint16 ColAlignment(const QVariant& index) const;
    void setColAlignment(const QVariant& index, qint16 New_ColAlignment);
    ///@}
    ///@{
    /// A 32-bit number the host keeps with column `index`, 0 for a new column.
    /// The grid never reads it; it moves with the column (ColPosition) and
    /// survives Clear.
    qint32 ColData(const QVariant& index) const;
    void setColData(const QVariant& index, qint32 New_ColData);
    ///@}
    /// Whether any part of column `index` is in view now: not when it is
    /// scrolled out to the left, lies beyond the view's right edge, or has
    /// the width 0.
    bool ColIsVisible(const QVariant& index) const;
    /// The left edge of column `index` in twips from the control's left edge,
    /// where the grid shows it now: a column scrolled out lies left of the
    /// scrollable area (possibly below 0) or beyond the view. VbError 6 when
    /// the position does not fit in 32 bits.
    qint32 ColPos(const QVariant& index) const;
    /// Moves column `index` to position New_ColPosition (a column too,
    /// VbError 9 otherwise), the columns between shifting by one; its texts,
    /// cell formats, width, alignments and ColData go with it. Fixed columns
    /// move like any other. The current cell, the block and the data-column
    /// arrays keep their numbers; the editor takes the current cell's text and
    /// a shown one sits over the current cell, whatever moved there.
    void setColPosition(const QVariant& index, qint32 New_ColPosition);
    ///@{
    /// The column of the selected block's other corner; it may lie left of
    /// Col. The let keeps the current cell, raises SelChange when the block
    /// changes, and neither scrolls nor touches the editor.
    qint32 ColSel() const;
    void setColSel(qint32 New_ColSel);
    ///@}
    ///@{
    /// The width of column `index` in twips; 960 (64 pixels) by default. It is
    /// kept in whole pixels, so a let reads back rounded to a multiple of 15.
    /// The let takes -1 for every column, a width of -1 to go back to the
    /// default and 0 to hide the column; a width below -1 is VbError 5. A
    /// shown editor moves with the current cell's box.
    qint32 ColWidth(const QVariant& index) const;
    void setColWidth(const QVariant& index, qint32 New_ColWidth);
    ///@}
    ///@{
    /// The alignment of the texts of column `index` in the fixed rows, unless
    /// a cell has one of its own: values, default and indexes as ColAlignment.
    qint16 FixedAlignment(const QVariant& index) const;
    void setFixedAlignment(const QVariant& index, qint16 New_FixedAlignment);
    ///@}
    ///@{
    /// The grid's font, "MS Sans Serif" 8.25 pt by default (or the installed
    /// font that stands in for it). Set here or through QWidget::setFont, it
    /// reaches the grid and notifies the host once. The default row height
    /// follows it (the font's line height and 3 pixels); cells with a font of
    /// their own (Cells1) keep theirs.
    QFont Font() const;
    void setFont(const QFont& New_Font);
    ///@}
    ///@{
    /// The first scrollable column in view: FixedCols to Cols - 1 (VbError 9
    /// otherwise). The let scrolls there, but not beyond the last position
    /// that still fills the view; when the view moves, the editor is hidden
    /// and ScrollEvent raised.
    qint32 LeftCol() const;
    void setLeftCol(qint32 New_LeftCol);
    ///@}
    ///@{
    /// MouseCol, MouseRow: the cell under the pointer at the grid's last mouse
    /// event (press, move, release, double click); -1 outside the cells and
    /// before the first event. The editor's mouse events leave them as they
    /// are.
    qint32 MouseCol() const;
    qint32 MouseRow() const;
    ///@}
    ///@{
    /// A 32-bit number the host keeps with row `index`, 0 for a new row. The
    /// grid never reads it; it moves with the row (Sort, RowPosition, AddItem
    /// and RemoveItem above it) and survives Clear.
    qint32 RowData(const QVariant& index) const;
    void setRowData(const QVariant& index, qint32 New_RowData);
    ///@}
    ///@{
    /// The height of row `index` in twips; by default the font's line height
    /// and 3 pixels. Kept in whole pixels like ColWidth; the let takes -1 for
    /// every row, a height of -1 to go back to the default and 0 to hide the
    /// row; a height below -1 is VbError 5. A shown editor moves with the
    /// current cell's box.
    qint32 RowHeight(const QVariant& index) const;
    void setRowHeight(const QVariant& index, qint32 New_RowHeight);
    ///@}
    /// Whether any part of row `index` is in view now (as ColIsVisible).
    bool RowIsVisible(const QVariant& index) const;
    /// The top edge of row `index` in twips from the control's top edge, where
    /// the grid shows it now (as ColPos).
    qint32 RowPos(const QVariant& index) const;
    /// Moves row `index` to position New_RowPosition (both rows, VbError 9
    /// otherwise), the rows between moving by one; its texts, cell formats,
    /// height and RowData go with it. The current cell and the block keep
    /// their numbers; the editor follows as for ColPosition. The index is a
    /// plain whole number here, passed on unconverted.
    void setRowPosition(qint32 index, qint32 New_RowPosition);
    ///@{
    /// The row of the selected block's other corner; it may lie above Row.
    /// The let keeps the current cell, raises SelChange when the block
    /// changes, and neither scrolls nor touches the editor.
    qint32 RowSel() const;
    void setRowSel(qint32 New_RowSel);
    ///@}
    ///@{
    /// The text of cell number `index`, counting row by row from 0: row
    /// index / Cols, column index % Cols (VbError 9 outside 0 to
    /// Rows * Cols - 1). The let writes the cell, then gives the editor the
    /// current cell's text.
    QString TextArray(const QVariant& index) const;
    void setTextArray(const QVariant& index, const QString& New_TextArray);
    ///@}
    ///@{
    /// The first scrollable row in view: FixedRows to Rows - 1 (VbError 9
    /// otherwise); the let scrolls as LeftCol does.
    qint32 TopRow() const;
    void setTopRow(qint32 New_TopRow);
    ///@}
    /// Sorts rows in the order New_Sort names (SortSettings, 0 to 9; VbError 5
    /// otherwise; flexSortNone does nothing but notify): the block's rows,
    /// or every scrollable row when the block is one row high, compared by
    /// the texts of the block's columns from left to right. Rows move with
    /// their texts, formats, heights and RowData. The current cell and the
    /// block keep their numbers; the editor takes the current cell's new text
    /// and a shown one sits over the current cell again. flexSortCustom
    /// raises Compare for pairs of rows.
    void setSort(qint16 New_Sort);

    ///@{
    /// The selected block's texts (whichever corner is current, fixed cells
    /// included) in the grid's clip form: Tab between cells, CR between rows.
    /// The let fills the block row by row from such a text (a CR at its end is
    /// ignored; cells it does not reach stay, text beyond the block is
    /// ignored), then gives the editor the current cell's text. Neither
    /// changes the block.
    QString Clip() const;
    void setClip(const QString& New_Clip);
    ///@}

    ///@{
    /// Whether code that moves the current cell (Row, Col, Cells, Selection)
    /// also brings it into view; False by default. The user's moves and the
    /// editor bring the cell into view whatever it says.
    bool Scroll() const;
    void setScroll(bool New_Scroll);
    ///@}
    ///@{
    /// The editor's maximum text length for typing and pasting; 0 (the
    /// default) means no limit, a negative value is VbError 5. Texts that code
    /// gives the editor are never cut.
    qint32 MaxLength() const;
    void setMaxLength(qint32 New_MaxLength);
    ///@}
    ///@{
    /// What the editor accepts from the keyboard (FormatStringConst), vbString
    /// by default. With vbNumber a typed character passes only when it is a
    /// digit, the point, Enter or a control character (codes 0 to 9,
    /// Backspace among them); any other is swallowed, and the host's KeyPress
    /// sees KeyAscii 0 for it. Any other value filters nothing, nor are keys
    /// typed into the grid itself filtered.
    FormatStringConst FormatString() const;
    void setFormatString(FormatStringConst New_FormatString);
    ///@}

    ///@{
    /// Adds a row at the end, or before row `index` (0 to Rows, VbError 9
    /// otherwise; -1 also means the end); the item's texts fill its cells from
    /// column 0, split on Tab, and texts beyond the last column are dropped. A
    /// row added before a fixed row is fixed too (FixedRows grows). VbError 5
    /// beyond 50 000 000 cells. The current cell and the block keep their
    /// numbers; the editor takes the current cell's text.
    void AddItem(const QString& Item);
    void AddItem(const QString& Item, const QVariant& index);
    ///@}
    /// Empties the text of every cell, fixed cells included, and removes every
    /// cell's own format (colours, font, alignment, style, picture). Rows,
    /// columns, their sizes, alignments and data, the current cell and the
    /// block stay; the editor takes the current cell's (empty) text and
    /// the grid's colours and font.
    void Clear();
    /// Repaints the whole grid at once.
    void Refresh();
    /// Removes row `index` with its texts, formats, height and RowData.
    /// Removing a fixed row lowers FixedRows; the only row cannot go (VbError
    /// 5). A current cell or block beyond the new last row moves onto it; the
    /// editor takes the current cell's text and a shown one sits over it.
    void RemoveItem(const QVariant& index);

    /// The one selection object, on the widget's current block; valid as long
    /// as the control. With Scroll on, brings the current cell into view first.
    Selection1& Selection();
    /// Makes (RowIndex, ColIndex) the current cell with a one-cell block, with
    /// the events of the Row and Col lets but without hiding the editor or
    /// notifying, and returns the one cell object (valid as long as the
    /// control), which now refers to it. The row goes first: a bad column
    /// (VbError 9, 13 or 6) leaves the row moved. With Scroll on, brings the
    /// cell into view.
    Cells1& Cells(const QVariant& RowIndex, const QVariant& ColIndex);

    ///@{
    /// Field size and name of the data column at grid column `index` (entry
    /// index - FixedCols of the data-column arrays; VbError 9 outside them),
    /// used by the database transfer below. After a form's settings are read
    /// every data column has the size 20 and the name "Поле " with its
    /// data-column index (0, 1, ...); a Cols let names the columns it adds.
    /// The size's let takes any number (a save refuses one outside 0 to
    /// 1 000 000 000 when it creates the field). The name's let also writes
    /// it into row 0 of the column when the grid has a fixed row (then the
    /// editor takes the current cell's text, which may be that header).
    qint32 DataColSize(const QVariant& index) const;
    void setDataColSize(const QVariant& index, qint32 New_DataColSize);
    QString DataColName(const QVariant& index) const;
    void setDataColName(const QVariant& index, const QString& New_DataColName);
    ///@}

    // ---- Database transfer -------------------------------------------------
    /// The data cells (outside the fixed rows and columns) go to and come from
    /// a table of an SQLite database file: one data row is one record, one data
    /// column one text field named DataColName and declared TEXT(DataColSize),
    /// its size enforced by a CHECK constraint (zero-length texts allowed; a
    /// size of 0 declares a field without a limit). Records are matched to data
    /// rows by their order in the table (rowid). Each call opens its own
    /// connection to DataBaseName and closes it before it returns.
    ///
    /// Saves: header texts in row 0 (with a fixed row) become the column names
    /// first; a missing file is created; the table is found by its exact name
    /// (letter case included) and gets a field for every column it lacks, other
    /// fields stay as they are; a missing table is created. Then records are
    /// appended or the last ones deleted to match the data rows, and every
    /// column's texts written. A grid without data cells opens nothing. All of
    /// it is one transaction: an error rolls everything back (a file the save
    /// created is removed again, unless another program has meanwhile put a
    /// file of its own there or committed into it). A value the table refuses
    /// (a text longer than its field, a constraint of the table) is skipped
    /// silently and the save goes on; that is not an error. A cell text that
    /// UTF-8 cannot hold unchanged (half of a UTF-16 surrogate pair) fails
    /// the save with VbError 5 instead of being stored altered.
    ///
    /// Loads open the file read-only (a missing file is an error, never a new
    /// database) and find the table and fields as SQLite does (ASCII letters
    /// without regard to case). LoadFromDatabase sets Rows and Cols through
    /// their members to the table's records and fields and names the columns
    /// (DataColName, DataColSize, row 0); LoadColumnFromDatabase grows Rows
    /// when the table has more records than data rows (never shrinks it), names
    /// column `Column` ColumnName and fills its first rows, leaving the rest of
    /// the grid as it was. Field values are read as texts: whole numbers in
    /// digits, real numbers with a decimal comma.
    ///
    /// Records are matched by rowid through whichever of the names rowid,
    /// _rowid_ and oid no field of the table takes; a table with fields of all
    /// three names is refused (dbInvalidName) before anything changes.
    ///
    /// Errors are VbError with these numbers; the description names the case
    /// and ends with the engine's own message. A save error changes nothing in
    /// the file. A load error from a missing file, table or field, an empty
    /// table, a lock or a table too big for the grid (VbError 5, more than
    /// 50 000 000 cells) comes before the grid changes; a Null value stops a
    /// load with the rows before it loaded.
    enum DatabaseErrorConst : qint32 {
        dbInvalidUseOfNull = 94,   ///< load: a field value is Null (a field the saves never filled)
        dbEngineError = 3000,      ///< any other failure of the engine (disk full, I/O error, a table
                                   ///< without rowid)
        dbInvalidSize = 3001,      ///< a field to create with DataColSize below 0 or above 1 000 000 000
        dbTableExists = 3010,      ///< save: the name belongs to a table whose name differs in letter
                                   ///< case only, or to another object of the database
        dbNoCurrentRecord = 3021,  ///< load: the table has no records
        dbFileNotFound = 3024,     ///< load: no such file
        dbInvalidPath = 3044,      ///< save: no file can be made there (missing folder, empty path)
        dbNoPermission = 3051,     ///< the file exists but cannot be opened or written, or a folder
                                   ///< on its path may not be entered or written
        dbInvalidName = 3125,      ///< a table or field name refused (empty, a NUL character, or by
                                   ///< the engine, e.g. names beginning with "sqlite_"), or fields
                                   ///< named rowid, _rowid_ and oid all in one table
        dbDuplicateField = 3191,   ///< save: two columns, or a column and a field of the table, whose
                                   ///< names the engine takes as the same
        dbLocked = 3218,           ///< another connection holds the database; given up after 2 s
        dbItemNotFound = 3265,     ///< load: no such table or field
        dbNotADatabase = 3343,     ///< the file is not a database (or is damaged)
    };
    Q_ENUM(DatabaseErrorConst)
    /// Saves every data cell into table TableName. Also VbError 9 when a data
    /// column has no entry in the data-column arrays.
    void SaveToDatabase(const QString& DataBaseName, const QString& TableName);
    /// Saves the data cells of grid column Column (VbError 9 for a fixed column
    /// or one outside the grid); the record count is matched for the whole
    /// table.
    void SaveColumnToDatabase(const QString& DataBaseName, const QString& TableName, qint32 Column);
    /// Loads table TableName into the grid, sized to its records and fields.
    void LoadFromDatabase(const QString& DataBaseName, const QString& TableName);
    /// Loads field ColumnName of table TableName into grid column Column.
    /// VbError 9 for a Column that is fixed or outside the grid.
    void LoadColumnFromDatabase(const QString& DataBaseName, const QString& TableName, const QString& ColumnName,
                                qint32 Column);
    /// True when the file opens as a database and holds the table (found as
    /// the loads find it); False for any failure. Never creates a file.
    bool IsTableExist(const QString& DataBaseName, const QString& TableName);

    ///@{
    /// Which buttons move the current cell on a press over a data cell
    /// (MouseButtonConst), vbMouseLeftButton by default. With
    /// vbMouseBothButton a press of the right button alone over a data cell
    /// makes it the current cell before MouseDown is raised; any other value
    /// leaves that to the grid's left button.
    MouseButtonConst MouseRowColChange() const;
    void setMouseRowColChange(MouseButtonConst New_MouseRowColChange);
    ///@}

    ///@{
    /// SelectRC selects the block (Row1, Col1)-(Row2, Col2) with (Row1, Col1)
    /// current, remembering the current cell first; EndSelect returns to the
    /// remembered cell with a one-cell selection (0, 0 before the first
    /// SelectRC; any number of calls). The moves raise the events of Row and
    /// Col lets; a cell outside the grid is VbError 9, with the steps before
    /// it done. Neither hides the editor nor scrolls.
    void SelectRC(qint32 Row1, qint32 Col1, qint32 Row2, qint32 Col2);
    void EndSelect();
    ///@}

    /// The value of an arithmetic expression: + - * / % ^, parentheses, a
    /// prefix sign, sin cos tan atn exp log, the constants pi and e; numbers
    /// with the decimal comma. Two precedence levels (* / % ^ above + -), both
    /// left-associative; a prefix sign binds tightest (-2^2 is 4), and a minus
    /// in front of a group negates each of its factors. A missing operand
    /// counts 0; tokens left over are ignored. VbError 13 for an operand that
    /// is not a number, 11 division by zero, 6 overflow (also 0/0), 5 the log
    /// of a value <= 0 or a power with no real result, 9 more than 201 values
    /// on the evaluation stack, 28 groups and function arguments nested deeper
    /// than 1000.
    double Eval(const QString& strValue);

    // ---- Hosting (ControlHost::HostedControl) ---------------------------------
    /// Newly placed: keeps the defaults of a fresh control (editing off).
    void InitProperties() override;
    /// Restores the 36 stored settings in their fixed order (the order of the
    /// Qt properties above; an absent setting takes its default, TextEdit
    /// True), then names the data columns "Поле 0", "Поле 1", ... with size
    /// 20. Only MouseIcon and Font notify the host; the others are stored
    /// silently. A value the control refuses stops restoring there with its
    /// VbError; the settings read before it stay.
    void ReadProperties(const ControlHost::PropertyBag& bag) override;
    /// Saves the same 36 settings, each only when it differs from its default.
    /// Cell texts, sizes and formats, the editor's text and the data-column
    /// arrays are not saved.
    void WriteProperties(ControlHost::PropertyBag& bag) const override;

    /// The size of a freshly placed control, 4800 x 3600 twips.
    QSize sizeHint() const override;

signals:
    /// The left button was clicked: on the grid at its release (not the
    /// release that ends a double click), on the editor when pressed and
    /// released inside it.
    void Click();
    /// The left button was double-clicked on the grid or the editor. On the
    /// grid the second press raises DblClick instead of MouseDown and moves
    /// no cell.
    void DblClick();
    /// A key went down in the grid or the editor: KeyCode the key's code (37
    /// to 40 the arrows, 13 Enter, ...), Shift its ShiftState. From the grid
    /// both are the grid's own: setting KeyCode to 0 stops its navigation
    /// (arrows, Page Up and Down, Home and End to the first and last column
    /// and with Ctrl also to the first and last row, Shift extending the
    /// block instead of moving the current cell). From the editor the
    /// event comes after its arrow-key navigation, KeyCode as the key arrived;
    /// changes to either have no effect there.
    void KeyDown(qint16& KeyCode, qint16& Shift);
    /// A character was typed in the grid or the editor (KeyAscii its UTF-16
    /// code). In the editor it comes after the FormatString filter: setting
    /// KeyAscii to 0 swallows the character, another code types that instead.
    /// The grid types nothing, so a change there has no effect.
    void KeyPress(qint16& KeyAscii);
    /// A key was released in the grid or the editor; KeyCode and Shift as for
    /// KeyDown. Changing them has no effect.
    void KeyUp(qint16& KeyCode, qint16& Shift);
    ///@{
    /// MouseDown, MouseMove, MouseUp: a button was pressed, the mouse moved
    /// (with or without buttons held), a button was released, over the grid
    /// or the editor. Button as MouseButtons (the button pressed or released;
    /// for MouseMove every button held), Shift as ShiftState, X and Y in twips
    /// relative to the control, also over the editor. MouseDown from the grid
    /// comes after the control's own handling of the press: the grid's
    /// selection, the right button's move (MouseRowColChange) and the editor
    /// placed. Changes to the arguments have no effect.
    void MouseDown(qint16& Button, qint16& Shift, float& X, float& Y);
    void MouseMove(qint16& Button, qint16& Shift, float& X, float& Y);
    void MouseUp(qint16& Button, qint16& Shift, float& X, float& Y);
    ///@}
    /// The current cell was set: by every Row or Col let, Cells, SelectRC and
    /// EndSelect (also when the cell stays the same), and by the user (click,
    /// keys, the editor's arrows) only when the cell changes. The editor,
    /// shown or hidden, already holds the new cell's text; after the handler,
    /// when the grid has the focus and TextEdit is on, the editor is placed
    /// over the new cell.
    void RowColChange();
    ///@{
    /// EnterCell, LeaveCell: the current cell changed. LeaveCell comes before
    /// the move (Row and Col still give the old cell), EnterCell after it.
    /// The grid hands them on from the first connection of a host on, so a
    /// control nobody listens to does not raise them.
    void EnterCell();
    void LeaveCell();
    ///@}
    /// The selected block changed: a move of the current cell, a RowSel or
    /// ColSel let, the user's drag, Shift with a key or a click.
    void SelChange();
    /// Custom sort (flexSortCustom): set Cmp to -1, 0 or 1 as Row1 sorts
    /// before, with or after Row2. Cmp is 0 when the handler starts; Row1 and
    /// Row2 are row numbers as the rows stood when the sort began, so
    /// TextMatrix reads them as they were.
    void Compare(qint32 Row1, qint32 Row2, qint16& Cmp);
    /// The grid's view moved: the user scrolled, a TopRow or LeftCol let, the
    /// current cell brought into view, or a change of the grid's size or
    /// structure left the old view out of range. The editor
    /// has been hidden first (the grid takes the focus it had).
    void ScrollEvent();
    /// A property changed, with its name: every let or set, after the change,
    /// and a change of the enabled state or the font through QWidget's own
    /// members. The user's actions, methods and the members of Cells1 and
    /// Selection1 send none. Also the NOTIFY signal of the Qt properties.
    void PropertyChanged(const QString& name);

protected:
    /// Keeps the grid filling the control; the editor stays where it is.
    void resizeEvent(QResizeEvent* event) override;
    /// Hands EnterCell, LeaveCell and SelChange on from the grid once a host
    /// first connects to them.
    void connectNotify(const QMetaMethod& signal) override;

private:
    ///@{
    /// The cell and selection objects work on the control's widget and editor.
    friend class Cells1;
    friend class Selection1;
    ///@}

    ///@{
    /// The colour properties for Designer and .ui forms (ControlHost/ColorProperty.h):
    /// the colour as a QColor, either a QColor or a stored number taken back, and
    /// the reset to the newly placed colour.
    QVariant BackColorProperty() const;
    void setBackColorProperty(const QVariant& value);
    void resetBackColor();
    QVariant BackColorBkgProperty() const;
    void setBackColorBkgProperty(const QVariant& value);
    void resetBackColorBkg();
    QVariant BackColorFixedProperty() const;
    void setBackColorFixedProperty(const QVariant& value);
    void resetBackColorFixed();
    QVariant BackColorSelProperty() const;
    void setBackColorSelProperty(const QVariant& value);
    void resetBackColorSel();
    QVariant ForeColorProperty() const;
    void setForeColorProperty(const QVariant& value);
    void resetForeColor();
    QVariant ForeColorFixedProperty() const;
    void setForeColorFixedProperty(const QVariant& value);
    void resetForeColorFixed();
    QVariant ForeColorSelProperty() const;
    void setForeColorSelProperty(const QVariant& value);
    void resetForeColorSel();
    QVariant GridColorProperty() const;
    void setGridColorProperty(const QVariant& value);
    void resetGridColor();
    QVariant GridColorFixedProperty() const;
    void setGridColorFixedProperty(const QVariant& value);
    void resetGridColorFixed();
    struct Private;
    std::unique_ptr<Private> d;
    ///@}
};
