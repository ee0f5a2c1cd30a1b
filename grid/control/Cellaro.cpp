// The grid control's member surface: every member of the control, most of
// them handed on to the grid widget MSFlexGrid1 under the same name.
#include "CellaroPrivate.h"

#include <QEvent>

#include <ControlHost/VariantConvert.h>

using ControlHost::ToInt32;

// Creates the grid widget and the editor as children of the control. OwnSettings gets two
// callbacks: one copies the control's font to the grid widget and lets the editor follow, and the
// other passes a member's name to Changed.
Cellaro::Private::Private(Cellaro* owner)
    : q(owner),
      MSFlexGrid1(new FlexGrid(owner)),
      Text1(new CellEditor(owner)),
      OwnSettings(*owner,
                  {[this] {
                       MSFlexGrid1->setFont(q->font());
                       EditorFollowsCurrentCell();  // the rows' heights follow the font
                   },
                   [this](const char* name) { Changed(name); }}) {
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
}

// The returned positions are thrown away; the reads are made only for their effect on the grid
// widget, top for the current row and left for the current column.
void Cellaro::Private::BringCellIntoView(bool top, bool left) {
    if (top) (void)MSFlexGrid1->CellTop();
    if (left) (void)MSFlexGrid1->CellLeft();
}

// Copies the current cell's text into the editor; the editor's change handler runs only when that
// text differs from the editor's.
void Cellaro::Private::RefreshEditorText() {
    Text1->setEditorText(MSFlexGrid1->TextMatrix(MSFlexGrid1->Row(), MSFlexGrid1->Col()));
}

// ---- Methods and the editor's members ----------------------------------------------

bool Cellaro::TextEdit() const { return d->TextEditFlag; }
// Turning editing off ends any edit in progress before the host is told; turning it on starts
// none.
void Cellaro::setTextEdit(bool New_TextEdit) {
    d->TextEditFlag = New_TextEdit;
    if (!New_TextEdit) d->EndEdit();
    d->Changed("TextEdit");
}

qint32 Cellaro::SelLength() const { return d->Text1->SelLength(); }
// A negative value throws inside the editor before Changed, so the host hears of no refused value;
// the same holds for SelStart and MaxLength.
void Cellaro::setSelLength(qint32 New_SelLength) {
    d->Text1->setSelLength(New_SelLength);
    d->Changed("SelLength");
}
qint32 Cellaro::SelStart() const { return d->Text1->SelStart(); }
void Cellaro::setSelStart(qint32 New_SelStart) {
    d->Text1->setSelStart(New_SelStart);
    d->Changed("SelStart");
}
QString Cellaro::SelText() const { return d->Text1->SelText(); }
void Cellaro::setSelText(const QString& New_SelText) {
    d->Text1->setSelText(New_SelText);
    d->Changed("SelText");
}
QString Cellaro::Text() const { return d->Text1->Text(); }
// Only the editor is assigned here; it calls its change handler when the text differs.
void Cellaro::setText(const QString& New_Text) {
    d->Text1->setEditorText(New_Text);
    d->Changed("Text");
}

QString Cellaro::TextMatrix(const QVariant& Row, const QVariant& Col) const {
    // Row is converted into a local first because the order in which function arguments are
    // evaluated is unspecified. This makes Row's conversion, and anything it throws, come before
    // Col's.
    const qint32 row = ToInt32(Row);
    return d->MSFlexGrid1->TextMatrix(row, ToInt32(Col));
}
void Cellaro::setTextMatrix(const QVariant& Row, const QVariant& Col, const QString& New_TextMatrix) {
    const qint32 row = ToInt32(Row);
    d->MSFlexGrid1->setTextMatrix(row, ToInt32(Col), New_TextMatrix);
    // The editor re-reads the current cell whichever cell was written. Writing (3, 2) while (1, 1)
    // is current re-reads (1, 1) and changes nothing in the editor.
    d->RefreshEditorText();
    d->Changed("TextMatrix");
}

// ---- Size and the current cell -------------------------------------------------------

qint32 Cellaro::Cols() const { return d->MSFlexGrid1->Cols(); }
void Cellaro::setCols(qint32 New_Cols) {
    // Goes through the control's own ResizeColumns rather than the widget's setCols.
    d->ResizeColumns(New_Cols);
    d->EditorFollowsCurrentCell();
    d->Changed("Cols");
}
qint32 Cellaro::Col() const { return d->MSFlexGrid1->Col(); }
void Cellaro::setCol(qint32 New_Col) {
    // The returned object is held until the method returns, past the move and the scroll.
    const auto focusBack = d->HideEditorForMove();
    d->MSFlexGrid1->setCol(New_Col);
    // With Scroll on, only the column is brought into view; setRow does the same for the row.
    if (d->ScrollFlag) d->BringCellIntoView(false, true);
    d->Changed("Col");
}
// Counts of rows, fixed rows and fixed columns: a change may move the
// current cell or its box, or decide whether the editor may write the cell;
// the editor follows.
#define CELLARO_DELEGATE_SIZE(Name)                                                \
    qint32 Cellaro::Name() const { return d->MSFlexGrid1->Name(); }               \
    void Cellaro::set##Name(qint32 New_##Name) {                                  \
        d->MSFlexGrid1->set##Name(New_##Name);                                    \
        d->EditorFollowsCurrentCell();                                             \
        d->Changed(#Name);                                                         \
    }
// Rows, FixedRows and FixedCols each get a getter and a setter that writes the widget, lets the
// editor follow, then notifies the host.
CELLARO_DELEGATE_SIZE(Rows)
CELLARO_DELEGATE_SIZE(FixedRows)
CELLARO_DELEGATE_SIZE(FixedCols)
#undef CELLARO_DELEGATE_SIZE

qint32 Cellaro::Row() const { return d->MSFlexGrid1->Row(); }
void Cellaro::setRow(qint32 New_Row) {
    const auto focusBack = d->HideEditorForMove();
    d->MSFlexGrid1->setRow(New_Row);
    if (d->ScrollFlag) d->BringCellIntoView(true, false);
    d->Changed("Row");
}

// ---- Plain delegation ------------------------------------------------------------------
// A property handed on unchanged: get reads the widget, let writes it and
// notifies the host.
#define CELLARO_DELEGATE(Type, Name, WidgetType)                                   \
    Type Cellaro::Name() const { return Type(d->MSFlexGrid1->Name()); }           \
    void Cellaro::set##Name(Type New_##Name) {                                    \
        d->MSFlexGrid1->set##Name(WidgetType(New_##Name));                        \
        d->Changed(#Name);                                                         \
    }
// The same for a property indexed by a Variant.
#define CELLARO_DELEGATE_INDEXED(Type, Name)                                       \
    Type Cellaro::Name(const QVariant& index) const {                             \
        return d->MSFlexGrid1->Name(ToInt32(index));                               \
    }                                                                              \
    void Cellaro::set##Name(const QVariant& index, Type New_##Name) {             \
        d->MSFlexGrid1->set##Name(ToInt32(index), New_##Name);                     \
        d->Changed(#Name);                                                         \
    }

// Each getter converts the widget's value to the member's type, and each setter converts back to
// WidgetType, so the settings enums travel to the widget as qint32. None of these lets the editor
// follow, not even ColSel, LeftCol, RowSel or TopRow.
CELLARO_DELEGATE(quint32, BackColor, quint32)
CELLARO_DELEGATE(quint32, BackColorBkg, quint32)
CELLARO_DELEGATE(quint32, BackColorFixed, quint32)
CELLARO_DELEGATE(quint32, BackColorSel, quint32)
CELLARO_DELEGATE(quint32, ForeColor, quint32)
CELLARO_DELEGATE(quint32, ForeColorFixed, quint32)
CELLARO_DELEGATE(quint32, ForeColorSel, quint32)
CELLARO_DELEGATE(quint32, GridColor, quint32)
CELLARO_DELEGATE(quint32, GridColorFixed, quint32)
CELLARO_DELEGATE(Cellaro::GridLineSettings, GridLines, qint32)
CELLARO_DELEGATE(Cellaro::GridLineSettings, GridLinesFixed, qint32)
CELLARO_DELEGATE(qint16, GridLineWidth, short)
CELLARO_DELEGATE(Cellaro::PictureTypeSettings, PictureType, qint32)
CELLARO_DELEGATE(Cellaro::TextStyleSettings, TextStyle, qint32)
CELLARO_DELEGATE(Cellaro::TextStyleSettings, TextStyleFixed, qint32)
CELLARO_DELEGATE(bool, AllowBigSelection, bool)
CELLARO_DELEGATE(Cellaro::AppearanceSettings, Appearance, qint32)
CELLARO_DELEGATE(Cellaro::BorderStyleSettings, BorderStyle, qint32)
CELLARO_DELEGATE(Cellaro::HighLightSettings, HighLight, qint32)
CELLARO_DELEGATE(Cellaro::MousePointerSettings, MousePointer, qint32)
CELLARO_DELEGATE(Cellaro::SelectionModeSettings, SelectionMode, qint32)
CELLARO_DELEGATE(Cellaro::AllowUserResizeSettings, AllowUserResizing, qint32)
CELLARO_DELEGATE(qint32, ColSel, qint32)
CELLARO_DELEGATE(qint32, LeftCol, qint32)
CELLARO_DELEGATE(qint32, RowSel, qint32)
CELLARO_DELEGATE(qint32, TopRow, qint32)

CELLARO_DELEGATE_INDEXED(qint16, ColAlignment)
CELLARO_DELEGATE_INDEXED(qint32, ColData)
CELLARO_DELEGATE_INDEXED(qint16, FixedAlignment)
CELLARO_DELEGATE_INDEXED(qint32, RowData)

#undef CELLARO_DELEGATE
#undef CELLARO_DELEGATE_INDEXED

// Widths and heights move the current cell's box: a shown editor follows.
qint32 Cellaro::ColWidth(const QVariant& index) const { return d->MSFlexGrid1->ColWidth(ToInt32(index)); }
void Cellaro::setColWidth(const QVariant& index, qint32 New_ColWidth) {
    d->MSFlexGrid1->setColWidth(ToInt32(index), New_ColWidth);
    d->EditorFollowsCurrentCell();
    d->Changed("ColWidth");
}
qint32 Cellaro::RowHeight(const QVariant& index) const { return d->MSFlexGrid1->RowHeight(ToInt32(index)); }
void Cellaro::setRowHeight(const QVariant& index, qint32 New_RowHeight) {
    d->MSFlexGrid1->setRowHeight(ToInt32(index), New_RowHeight);
    d->EditorFollowsCurrentCell();
    d->Changed("RowHeight");
}

// Enabled and Font are left to OwnSettings, which was given the font and Changed callbacks at
// construction; these members do not call Changed themselves.
bool Cellaro::Enabled() const { return d->OwnSettings.Enabled(); }
void Cellaro::setEnabled(bool New_Enabled) { d->OwnSettings.LetEnabled(New_Enabled); }

QPixmap Cellaro::MouseIcon() const { return d->MSFlexGrid1->MouseIcon(); }
void Cellaro::setMouseIcon(const QPixmap& New_MouseIcon) {
    d->MSFlexGrid1->setMouseIcon(New_MouseIcon);
    d->Changed("MouseIcon");
}

QFont Cellaro::Font() const { return d->MSFlexGrid1->Font(); }
void Cellaro::setFont(const QFont& New_Font) { d->OwnSettings.LetFont(New_Font); }

bool Cellaro::ColIsVisible(const QVariant& index) const { return d->MSFlexGrid1->ColIsVisible(ToInt32(index)); }
qint32 Cellaro::ColPos(const QVariant& index) const { return d->MSFlexGrid1->ColPos(ToInt32(index)); }
void Cellaro::setColPosition(const QVariant& index, qint32 New_ColPosition) {
    d->MSFlexGrid1->setColPosition(ToInt32(index), New_ColPosition);
    d->EditorFollowsCurrentCell();
    d->Changed("ColPosition");
}
bool Cellaro::RowIsVisible(const QVariant& index) const { return d->MSFlexGrid1->RowIsVisible(ToInt32(index)); }
qint32 Cellaro::RowPos(const QVariant& index) const { return d->MSFlexGrid1->RowPos(ToInt32(index)); }
// The index here is a plain number, not a Variant, and is passed as given.
void Cellaro::setRowPosition(qint32 index, qint32 New_RowPosition) {
    d->MSFlexGrid1->setRowPosition(index, New_RowPosition);
    d->EditorFollowsCurrentCell();
    d->Changed("RowPosition");
}
qint32 Cellaro::MouseCol() const { return d->MSFlexGrid1->MouseCol(); }
qint32 Cellaro::MouseRow() const { return d->MSFlexGrid1->MouseRow(); }

QString Cellaro::TextArray(const QVariant& index) const { return d->MSFlexGrid1->TextArray(ToInt32(index)); }
void Cellaro::setTextArray(const QVariant& index, const QString& New_TextArray) {
    d->MSFlexGrid1->setTextArray(ToInt32(index), New_TextArray);
    // As with TextMatrix, the editor re-reads the current cell.
    d->RefreshEditorText();
    d->Changed("TextArray");
}

void Cellaro::setSort(qint16 New_Sort) {
    // As with the size setters, the editor follows the sort before the host is told.
    d->MSFlexGrid1->setSort(New_Sort);
    d->EditorFollowsCurrentCell();
    d->Changed("Sort");
}

// ---- The control's own settings ------------------------------------------------------

bool Cellaro::Scroll() const { return d->ScrollFlag; }
void Cellaro::setScroll(bool New_Scroll) {
    // Only the flag changes; it is read by setRow, setCol, Selection and Cells.
    d->ScrollFlag = New_Scroll;
    d->Changed("Scroll");
}
qint32 Cellaro::MaxLength() const { return d->Text1->MaxLength(); }
void Cellaro::setMaxLength(qint32 New_MaxLength) {
    d->Text1->setMaxLength(New_MaxLength);
    d->Changed("MaxLength");
}
Cellaro::FormatStringConst Cellaro::FormatString() const { return d->FormatStringMode; }
// Kept only in the control's own state; the grid widget is not told. MouseRowColChange below is
// kept the same way.
void Cellaro::setFormatString(FormatStringConst New_FormatString) {
    d->FormatStringMode = New_FormatString;
    d->Changed("FormatString");
}
Cellaro::MouseButtonConst Cellaro::MouseRowColChange() const { return d->MouseRowColChangeMode; }
void Cellaro::setMouseRowColChange(MouseButtonConst New_MouseRowColChange) {
    d->MouseRowColChangeMode = New_MouseRowColChange;
    d->Changed("MouseRowColChange");
}

// ---- Rows and the whole grid ----------------------------------------------------------

// These change texts or move rows under the current cell: the editor follows.
void Cellaro::AddItem(const QString& Item) {
    // Unlike the setters, these raise no Changed.
    d->MSFlexGrid1->AddItem(Item);
    d->EditorFollowsCurrentCell();
}
void Cellaro::AddItem(const QString& Item, const QVariant& index) {
    d->MSFlexGrid1->AddItem(Item, ToInt32(index));
    d->EditorFollowsCurrentCell();
}
void Cellaro::Clear() {
    d->MSFlexGrid1->Clear();
    d->EditorFollowsCurrentCell();
}
// Refresh is handed on alone: the editor does not follow and no Changed is raised.
void Cellaro::Refresh() { d->MSFlexGrid1->Refresh(); }
void Cellaro::RemoveItem(const QVariant& index) {
    d->MSFlexGrid1->RemoveItem(ToInt32(index));
    d->EditorFollowsCurrentCell();
}

// ---- The shared objects ----------------------------------------------------------------

Selection1& Cellaro::Selection() {
    // Every call returns the same shared object, after bringing the current cell into view when
    // Scroll is on.
    if (d->ScrollFlag) d->BringCellIntoView(true, true);
    return *d->SelectionObject;
}

Cells1& Cellaro::Cells(const QVariant& RowIndex, const QVariant& ColIndex) {
    // The widget's setRow and setCol are called directly, so the editor does not follow and the
    // host gets no notice. Every call returns the same CellsObject; only the grid's current cell
    // differs between calls.
    d->MSFlexGrid1->setRow(ToInt32(RowIndex));
    d->MSFlexGrid1->setCol(ToInt32(ColIndex));
    if (d->ScrollFlag) d->BringCellIntoView(true, true);
    return *d->CellsObject;
}

// ---- Programmatic selection ------------------------------------------------------------

void Cellaro::SelectRC(qint32 Row1, qint32 Col1, qint32 Row2, qint32 Col2) {
    FlexGrid& grid = *d->MSFlexGrid1;
    // The current cell is saved for EndSelect, and then the block is set from (Row1, Col1) to
    // (Row2, Col2). For example, SelectRC(2, 1, 5, 3) from (1, 1) selects rows 2 to 5, columns 1
    // to 3.
    d->SavedRow = grid.Row();
    d->SavedCol = grid.Col();
    grid.setRow(Row1);
    grid.setCol(Col1);
    grid.setRowSel(Row2);
    grid.setColSel(Col2);
}

void Cellaro::EndSelect() {
    // Returns to the cell SelectRC saved and shrinks the selection to it: after the example above,
    // Row, Col, RowSel and ColSel are all back at 1. Neither member lets the editor follow or
    // notifies the host.
    FlexGrid& grid = *d->MSFlexGrid1;
    grid.setRow(d->SavedRow);
    grid.setCol(d->SavedCol);
    grid.setRowSel(d->SavedRow);
    grid.setColSel(d->SavedCol);
}
