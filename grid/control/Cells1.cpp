// The cell object: the text and format of the grid widget's current cell.
#include <Cellaro/Cells1.h>

#include "CellEditor.h"
#include "CellaroPrivate.h"
#include "FlexGrid.h"

// Keeps only a reference to the owning control; each member reaches the widget and editor through
// Owner.d on every call, so each one acts on whichever cell is current at that moment.
Cells1::Cells1(Cellaro& owner) : Owner(owner) {}
Cells1::~Cells1() = default;


// Reads TextMatrix at the widget's current Row and Col: the object itself holds no cell position.
QString Cells1::Text() const { return Grid()->TextMatrix(Grid()->Row(), Grid()->Col()); }

void Cells1::setText(const QString& New_Text) {
    // Row and column are read once, so the write and the read-back below address the same cell.
    const qint32 row = Grid()->Row(), col = Grid()->Col();
    Grid()->setTextMatrix(row, col, New_Text);
    // The editor writes its text back into the current cell, which leaves
    // the cell as it is now.
    Editor()->setEditorText(Grid()->TextMatrix(row, col));
}

// These members pass straight to the widget's Cell members. Unlike setText, none of them touches
// the editor, which keeps its text and placement.
quint32 Cells1::BackColor() const { return Grid()->CellBackColor(); }
void Cells1::setBackColor(quint32 New_BackColor) { Grid()->setCellBackColor(New_BackColor); }
qint16 Cells1::Alignment() const { return Grid()->CellAlignment(); }
void Cells1::setAlignment(qint16 New_Alignment) { Grid()->setCellAlignment(New_Alignment); }
bool Cells1::FontBold() const { return Grid()->CellFontBold(); }
void Cells1::setFontBold(bool New_FontBold) { Grid()->setCellFontBold(New_FontBold); }
bool Cells1::FontItalic() const { return Grid()->CellFontItalic(); }
void Cells1::setFontItalic(bool New_FontItalic) { Grid()->setCellFontItalic(New_FontItalic); }
QString Cells1::FontName() const { return Grid()->CellFontName(); }
void Cells1::setFontName(const QString& New_FontName) { Grid()->setCellFontName(New_FontName); }
float Cells1::FontSize() const { return Grid()->CellFontSize(); }
void Cells1::setFontSize(float New_FontSize) { Grid()->setCellFontSize(New_FontSize); }
bool Cells1::FontStrikeThrough() const { return Grid()->CellFontStrikeThrough(); }
void Cells1::setFontStrikeThrough(bool New_FontStrikeThrough) { Grid()->setCellFontStrikeThrough(New_FontStrikeThrough); }
bool Cells1::FontUnderline() const { return Grid()->CellFontUnderline(); }
void Cells1::setFontUnderline(bool New_FontUnderline) { Grid()->setCellFontUnderline(New_FontUnderline); }
float Cells1::FontWidth() const { return Grid()->CellFontWidth(); }
void Cells1::setFontWidth(float New_FontWidth) { Grid()->setCellFontWidth(New_FontWidth); }
quint32 Cells1::ForeColor() const { return Grid()->CellForeColor(); }
void Cells1::setForeColor(quint32 New_ForeColor) { Grid()->setCellForeColor(New_ForeColor); }
// Height, Left, Top and Width only read: there are no setters for the cell's box.
qint32 Cells1::Height() const { return Grid()->CellHeight(); }
// Querying CellLeft, like CellTop, makes the widget scroll the current cell into view, so reading
// Left or Top can scroll the grid.
qint32 Cells1::Left() const { return Grid()->CellLeft(); }
QPixmap Cells1::Picture() const { return Grid()->CellPicture(); }
void Cells1::setPicture(const QPixmap& New_Picture) { Grid()->setCellPicture(New_Picture); }
qint16 Cells1::PictureAlignment() const { return Grid()->CellPictureAlignment(); }
void Cells1::setPictureAlignment(qint16 New_PictureAlignment) { Grid()->setCellPictureAlignment(New_PictureAlignment); }
// The widget's number is converted to TextStyleSettings as it stands.
Cellaro::TextStyleSettings Cells1::TextStyle() const { return Cellaro::TextStyleSettings(Grid()->CellTextStyle()); }
void Cells1::setTextStyle(Cellaro::TextStyleSettings New_TextStyle) { Grid()->setCellTextStyle(New_TextStyle); }
qint32 Cells1::Top() const { return Grid()->CellTop(); }
qint32 Cells1::Width() const { return Grid()->CellWidth(); }
