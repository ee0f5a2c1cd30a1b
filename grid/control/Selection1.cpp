// The selection object: text, format, clearing and sum of the grid widget's
// selected block.
#include <Cellaro/Selection1.h>

#include "BlockWalk.h"
#include "CellEditor.h"
#include "CellaroPrivate.h"
#include <PavoraCore/NumberText.h>

#include <cmath>

Selection1::Selection1(Cellaro& owner) : Owner(owner) {}
Selection1::~Selection1() = default;


// Writes the same text into every cell that WalkBlock visits. The editor is then reloaded from the
// current cell, so it shows the new text when the current cell lies in the block, and the cell's
// unchanged text otherwise.
void Selection1::setText(const QString& New_Text) {
    WalkBlock(*Grid(), [&](qint32 r, qint32 c) { Grid()->setTextMatrix(r, c, New_Text); });
    Editor()->setEditorText(Grid()->TextMatrix(Grid()->Row(), Grid()->Col()));
}

// Like setText with an empty string: every cell of the block is emptied, then the editor is
// reloaded from the current cell.
void Selection1::Clear() {
    WalkBlock(*Grid(), [&](qint32 r, qint32 c) { Grid()->setTextMatrix(r, c, QString()); });
    Editor()->setEditorText(Grid()->TextMatrix(Grid()->Row(), Grid()->Col()));
}

// Adds the LeadingNumber of each cell's text and returns 0 for a block that WalkBlock does not
// visit at all. The range is checked after every addition, so error 6 is raised as soon as the
// running total leaves the double range (two cells of 1e308 give inf), and no partial total is
// returned.
double Selection1::Sum() {
    double total = 0;
    WalkBlock(*Grid(), [&](qint32 r, qint32 c) {
        total += LeadingNumber(Grid()->TextMatrix(r, c).toStdString());
        if (!std::isfinite(total)) throw VbError(VbError::Overflow, "Переполнение");
    });
    return total;
}

// These setters do not walk the block themselves. Each sets one of the grid's cell properties once
// and leaves to the grid which cells it covers.
void Selection1::setBackColor(quint32 New_BackColor) { Grid()->setCellBackColor(New_BackColor); }
void Selection1::setAlignment(qint16 New_Alignment) { Grid()->setCellAlignment(New_Alignment); }
void Selection1::setFontBold(bool New_FontBold) { Grid()->setCellFontBold(New_FontBold); }
void Selection1::setFontItalic(bool New_FontItalic) { Grid()->setCellFontItalic(New_FontItalic); }
void Selection1::setFontName(const QString& New_FontName) { Grid()->setCellFontName(New_FontName); }
void Selection1::setFontSize(float New_FontSize) { Grid()->setCellFontSize(New_FontSize); }
void Selection1::setFontStrikeThrough(bool New_FontStrikeThrough) { Grid()->setCellFontStrikeThrough(New_FontStrikeThrough); }
void Selection1::setFontUnderline(bool New_FontUnderline) { Grid()->setCellFontUnderline(New_FontUnderline); }
void Selection1::setFontWidth(float New_FontWidth) { Grid()->setCellFontWidth(New_FontWidth); }
void Selection1::setForeColor(quint32 New_ForeColor) { Grid()->setCellForeColor(New_ForeColor); }
void Selection1::setPictureAlignment(qint16 New_PictureAlignment) { Grid()->setCellPictureAlignment(New_PictureAlignment); }
void Selection1::setTextStyle(Cellaro::TextStyleSettings New_TextStyle) { Grid()->setCellTextStyle(New_TextStyle); }
