// FlexGrid: the current cell's own format. Getters read the current cell;
// setters act on the current cell, or on every cell of the selected block when
// FillStyle repeats them. A cell without a format of its own costs nothing in
// the store; a setter gives it one.
#include "FlexGrid.h"

#include "FlexGridState.h"

#include <PavoraCore/VbError.h>

#include <cmath>

namespace {

// Never returns; each setter validates first, so a refused value leaves every cell's format as it
// was.
[[noreturn]] void Throw(int number, const QString& text) { throw VbError(number, text.toStdString()); }

}  // namespace

// With FillStyle repeat the change goes to every cell of the selected block, otherwise to the
// current cell only. formatForWrite gives each target a format entry of its own even when the
// value equals the inherited one, and a single repaintAll follows the whole batch.
template <class Apply>
void FlexGrid::forEachFormatTarget(Apply apply) {
    if (d->fillStyle == GridSettings::flexFillRepeat) {
        for (int r = d->selTop(); r <= d->selBottom(); ++r)
            for (int c = d->selLeft(); c <= d->selRight(); ++c) apply(d->store.formatForWrite(r, c));
    } else {
        apply(d->store.formatForWrite(d->row, d->col));
    }
    repaintAll();
}

// The cell's own font when a font setter has given it one, otherwise the grid's current Font();
// every font getter reads through here.
QFont FlexGrid::cellFont(int r, int c) const {
    const CellFormat* f = d->store.format(r, c);
    return f && f->font ? *f->font : Font();
}

quint32 FlexGrid::CellBackColor() const {
    const CellFormat* f = d->store.format(d->row, d->col);
    // 0 both when the cell has no colour of its own and when 0 was set; only hasBack tells the two
    // apart.
    return f && f->hasBack ? f->back : 0;
}

void FlexGrid::setCellBackColor(quint32 New_CellBackColor) {
    forEachFormatTarget([&](CellFormat& f) {
        f.hasBack = true;
        f.back = New_CellBackColor;
    });
}

quint32 FlexGrid::CellForeColor() const {
    const CellFormat* f = d->store.format(d->row, d->col);
    return f && f->hasFore ? f->fore : 0;
}

void FlexGrid::setCellForeColor(quint32 New_CellForeColor) {
    forEachFormatTarget([&](CellFormat& f) {
        f.hasFore = true;
        f.fore = New_CellForeColor;
    });
}

short FlexGrid::CellAlignment() const {
    const CellFormat* f = d->store.format(d->row, d->col);
    // An alignment of -1 means inherit: the column's fixedAlignment for a row among the fixed
    // rows, its alignment otherwise, so a fixed column in a scrollable row takes the normal
    // alignment.
    if (f && f->alignment >= 0) return f->alignment;
    const auto& col = d->store.col(d->col);
    return d->row < d->fixedRows ? col.fixedAlignment : col.alignment;
}

void FlexGrid::setCellAlignment(short New_CellAlignment) {
    // Checked against flexAlignLeftTop..flexAlignGeneral before any cell is touched; the wider
    // picture range is not accepted here.
    if (New_CellAlignment < GridSettings::flexAlignLeftTop || New_CellAlignment > GridSettings::flexAlignGeneral)
        Throw(VbError::InvalidCall, QStringLiteral("Недопустимое значение CellAlignment: %1 (0..9)").arg(New_CellAlignment));
    forEachFormatTarget([&](CellFormat& f) { f.alignment = New_CellAlignment; });
}

qint32 FlexGrid::CellTextStyle() const {
    const CellFormat* f = d->store.format(d->row, d->col);
    if (f && f->textStyle >= 0) return f->textStyle;
    // Unlike CellAlignment, the fixed fallback applies to a cell in a fixed row or in a fixed
    // column.
    return (d->row < d->fixedRows || d->col < d->fixedCols) ? d->textStyleFixed : d->textStyle;
}

void FlexGrid::setCellTextStyle(qint32 New_CellTextStyle) {
    if (New_CellTextStyle < GridSettings::flexTextFlat || New_CellTextStyle > GridSettings::flexTextInsetLight)
        Throw(VbError::InvalidCall, QStringLiteral("Недопустимое значение CellTextStyle: %1 (0..4)").arg(New_CellTextStyle));
    forEachFormatTarget([&](CellFormat& f) { f.textStyle = New_CellTextStyle; });
}

QPixmap FlexGrid::CellPicture() const {
    const CellFormat* f = d->store.format(d->row, d->col);
    return f ? f->picture : QPixmap();
}

void FlexGrid::setCellPicture(const QPixmap& New_CellPicture) {
    forEachFormatTarget([&](CellFormat& f) { f.picture = New_CellPicture; });
}

short FlexGrid::CellPictureAlignment() const {
    const CellFormat* f = d->store.format(d->row, d->col);
    // Without a format the picture alignment reads as LeftTop, the same default a new CellFormat
    // gets.
    return f ? f->pictureAlignment : qint16(GridSettings::flexAlignLeftTop);
}

void FlexGrid::setCellPictureAlignment(short New_CellPictureAlignment) {
    if (New_CellPictureAlignment < GridSettings::flexAlignLeftTop ||
        New_CellPictureAlignment > GridSettings::flexPicAlignTile)
        Throw(VbError::InvalidCall,
              QStringLiteral("Недопустимое значение CellPictureAlignment: %1 (0..10)").arg(New_CellPictureAlignment));
    forEachFormatTarget([&](CellFormat& f) { f.pictureAlignment = New_CellPictureAlignment; });
}

QString FlexGrid::CellFontName() const { return cellFont(d->row, d->col).family(); }

void FlexGrid::setCellFontName(const QString& New_CellFontName) {
    // An empty or blank family is refused before any cell gets a font of its own.
    if (New_CellFontName.trimmed().isEmpty())
        Throw(VbError::InvalidCall, QStringLiteral("Пустое имя шрифта"));
    // Taken once before the loop: a cell without a font of its own starts from the grid's font as
    // it is now, and only the family then changes; later changes to the grid's font do not reach
    // that copy.
    const QFont base = Font();
    forEachFormatTarget([&](CellFormat& f) {
        if (!f.font) f.font = base;
        f.font->setFamily(New_CellFontName);
    });
}

float FlexGrid::CellFontSize() const { return float(cellFont(d->row, d->col).pointSizeF()); }

void FlexGrid::setCellFontSize(float New_CellFontSize) {
    // Written as !(x > 0) so that NaN fails too; sizes in (0, 2048] pass.
    if (!(New_CellFontSize > 0) || New_CellFontSize > 2048 || !std::isfinite(New_CellFontSize))
        Throw(VbError::InvalidCall, QStringLiteral("Недопустимый размер шрифта: %1").arg(double(New_CellFontSize)));
    const QFont base = Font();
    forEachFormatTarget([&](CellFormat& f) {
        if (!f.font) f.font = base;
        f.font->setPointSizeF(New_CellFontSize);
    });
}

// Expands to a getter and a setter per flag, e.g. CellFontBold() reading bold() and
// setCellFontBold(bool) calling setBold on each target's own copy of the font.
#define FONT_FLAG(Name, getter, setter)                                       \
    bool FlexGrid::Name() const { return cellFont(d->row, d->col).getter(); } \
    void FlexGrid::set##Name(bool New_##Name) {                               \
        const QFont base = Font();                                            \
        forEachFormatTarget([&](CellFormat& f) {                              \
            if (!f.font) f.font = base;                                       \
            f.font->setter(New_##Name);                                       \
        });                                                                   \
    }

FONT_FLAG(CellFontBold, bold, setBold)
FONT_FLAG(CellFontItalic, italic, setItalic)
FONT_FLAG(CellFontUnderline, underline, setUnderline)
FONT_FLAG(CellFontStrikeThrough, strikeOut, setStrikeOut)

float FlexGrid::CellFontWidth() const {
    const CellFormat* f = d->store.format(d->row, d->col);
    // 0, the default, means the cell has no width of its own.
    return f ? f->fontWidth : 0;
}

// The width is the average character width in points; the font is stretched
// so that its natural average width (about half its size) matches it.
void FlexGrid::setCellFontWidth(float New_CellFontWidth) {
    if (!(New_CellFontWidth >= 0) || New_CellFontWidth > 2048 || !std::isfinite(New_CellFontWidth))
        Throw(VbError::InvalidCall, QStringLiteral("Недопустимая ширина шрифта: %1").arg(double(New_CellFontWidth)));
    const QFont base = Font();
    forEachFormatTarget([&](CellFormat& f) {
        if (!f.font) f.font = base;
        f.fontWidth = New_CellFontWidth;
        // pointSizeF() is -1 for a font sized in pixels; 8.25 points stands in for the size then.
        const double size = f.font->pointSizeF() > 0 ? f.font->pointSizeF() : 8.25;
        // Example: a 10 point font and width 7.5 give 100 * 7.5 / 5 = 150, a 150% stretch; width 0
        // gives 0, which QFont treats as any stretch. The clamp keeps the value within QFont's
        // 0..4000.
        const int stretch = New_CellFontWidth == 0 ? 0 : int(std::lround(100.0 * New_CellFontWidth / (size * 0.5)));
        f.font->setStretch(std::clamp(stretch, 0, 4000));
    });
}
