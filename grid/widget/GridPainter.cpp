// Paints the grid: only the rows and columns in view are visited, so the cost
// of a repaint does not depend on the size of the grid.
#include "GridPainter.h"

#include "CellNumber.h"
#include "FlexGridState.h"

#include <QPaintEvent>
#include <QPainter>
#include <iterator>
#include <vector>

namespace {

// One row or column in view: its store index, its pixel offset in the viewport and its pixel size.
struct Band {
    int index;
    int pos;
    int size;
};

// The rows (or columns) in view: fixed ones first, then scrollable ones from
// `first` until `limit` pixels are covered.
template <class Size>
std::vector<Band> VisibleBands(int fixedCount, int first, int count, int limit, Size size) {
    std::vector<Band> bands;
    int pos = 0;
    // Fixed bands start at offset 0 and scrollable ones follow right after, as rowAt and colAt lay
    // them out. A band is added while its start lies before limit, so the last may reach past the
    // edge: with limit 100 and sizes of 30, bands start at 0, 30, 60 and 90.
    for (int i = 0; i < fixedCount && pos < limit; ++i) {
        bands.push_back({i, pos, size(i)});
        pos += size(i);
    }
    for (int i = first; i < count && pos < limit; ++i) {
        bands.push_back({i, pos, size(i)});
        pos += size(i);
    }
    return bands;
}

// Where each of the nine positions puts a cell's text or picture. Each entry
// stands at the index of its own value, so the table is read by the value.
struct CellPosition {
    GridSettings::AlignmentSettings alignment;
    Qt::AlignmentFlag horizontal;
    Qt::AlignmentFlag vertical;
};
constexpr CellPosition CellPositions[] = {
    {GridSettings::flexAlignLeftTop, Qt::AlignLeft, Qt::AlignTop},
    {GridSettings::flexAlignLeftCenter, Qt::AlignLeft, Qt::AlignVCenter},
    {GridSettings::flexAlignLeftBottom, Qt::AlignLeft, Qt::AlignBottom},
    {GridSettings::flexAlignCenterTop, Qt::AlignHCenter, Qt::AlignTop},
    {GridSettings::flexAlignCenterCenter, Qt::AlignHCenter, Qt::AlignVCenter},
    {GridSettings::flexAlignCenterBottom, Qt::AlignHCenter, Qt::AlignBottom},
    {GridSettings::flexAlignRightTop, Qt::AlignRight, Qt::AlignTop},
    {GridSettings::flexAlignRightCenter, Qt::AlignRight, Qt::AlignVCenter},
    {GridSettings::flexAlignRightBottom, Qt::AlignRight, Qt::AlignBottom},
};
// Run at compile time, so reordering the table or the enumeration fails the build instead of
// placing text wrongly.
constexpr bool EachPositionAtItsValue() {
    for (size_t i = 0; i < std::size(CellPositions); ++i)
        if (size_t(CellPositions[i].alignment) != i) return false;
    return true;
}
static_assert(std::size(CellPositions) == size_t(GridSettings::flexAlignGeneral),
              "one entry per position before general");
static_assert(EachPositionAtItsValue(), "the entry of each position stands at its value");

// The position of one of the nine values; the setters let no other value in.
const CellPosition& PositionOf(int alignment) {
    // Any value outside the nine falls back to left-top rather than reading past the table.
    const bool known = alignment >= GridSettings::flexAlignLeftTop && alignment <= GridSettings::flexAlignRightBottom;
    return CellPositions[known ? alignment : GridSettings::flexAlignLeftTop];
}

Qt::Alignment QtAlignment(int alignment, const QString& text) {
    // General alignment right-aligns text that reads as a number and left-aligns other text, both
    // centred vertically.
    if (alignment == GridSettings::flexAlignGeneral) {
        double ignored = 0;
        return Qt::AlignVCenter | (ReadCellNumber(text, &ignored) ? Qt::AlignRight : Qt::AlignLeft);
    }
    const CellPosition& position = PositionOf(alignment);
    return position.horizontal | position.vertical;
}

// Stretch scales the picture to the box and tile repeats it across the box; any other value places
// it at its natural size at one of the nine positions, clipped to the box.
void DrawPicture(QPainter& p, const QRect& box, const QPixmap& picture, int alignment) {
    if (alignment == GridSettings::flexPicAlignStretch) {
        p.drawPixmap(box, picture);
    } else if (alignment == GridSettings::flexPicAlignTile) {
        p.drawTiledPixmap(box, picture);
    } else {
        // The device-independent size places a high-DPI pixmap at the size it is shown.
        const QSize size = picture.deviceIndependentSize().toSize();
        const CellPosition& position = PositionOf(alignment);
        int x = box.left(), y = box.top();
        if (position.horizontal == Qt::AlignHCenter) x = box.left() + (box.width() - size.width()) / 2;
        // QRect's right() is inclusive, so right() + 1 is the first pixel past the box: a 50-pixel
        // box at x 10 and a 20-pixel picture give x 40.
        if (position.horizontal == Qt::AlignRight) x = box.right() + 1 - size.width();
        if (position.vertical == Qt::AlignVCenter) y = box.top() + (box.height() - size.height()) / 2;
        if (position.vertical == Qt::AlignBottom) y = box.bottom() + 1 - size.height();
        p.save();
        p.setClipRect(box);
        p.drawPixmap(x, y, picture);
        p.restore();
    }
}

// Flat lines on the right and bottom edges of a cell, or a 3-D frame: light
// at the top-left and dark at the bottom-right when raised, the other way round
// when inset.
void DrawGridLines(QPainter& p, const QRect& cell, int style, int width, const QColor& flat, const QPalette& pal) {
    if (style == GridSettings::flexGridNone || width <= 0) return;
    if (style == GridSettings::flexGridFlat) {
        // Flat lines cover only the right and bottom strips, so each cell draws the lines it
        // shares with its right and lower neighbours.
        p.fillRect(cell.right() + 1 - width, cell.top(), width, cell.height(), flat);
        p.fillRect(cell.left(), cell.bottom() + 1 - width, cell.width(), width, flat);
        return;
    }
    // Every style other than none and flat is drawn as a frame in palette colours; only raised
    // puts the light colour top-left, any other style the dark one.
    const QColor light = pal.color(QPalette::Light), dark = pal.color(QPalette::Dark);
    const QColor& topLeft = style == GridSettings::flexGridRaised ? light : dark;
    const QColor& bottomRight = style == GridSettings::flexGridRaised ? dark : light;
    p.fillRect(cell.left(), cell.top(), cell.width(), width, topLeft);
    p.fillRect(cell.left(), cell.top(), width, cell.height(), topLeft);
    p.fillRect(cell.right() + 1 - width, cell.top(), width, cell.height(), bottomRight);
    p.fillRect(cell.left(), cell.bottom() + 1 - width, cell.width(), width, bottomRight);
}

// A text wider than its cell is elided visibly instead of cut at the cell's
// edge, where a right-aligned number would lose its sign: a number keeps its
// start and end ("-1,2345…E+26"), other text its start.
QString FittedText(const QPainter& p, const QRect& box, const QString& text) {
    const QFontMetrics metrics = p.fontMetrics();
    if (metrics.horizontalAdvance(text) <= box.width()) return text;
    double ignored = 0;
    return metrics.elidedText(text, ReadCellNumber(text, &ignored) ? Qt::ElideMiddle : Qt::ElideRight, box.width());
}

void DrawText(QPainter& p, const QRect& box, Qt::Alignment alignment, const QString& cellText, const QColor& color,
              int style, const QPalette& pal) {
    const QString text = FittedText(p, box, cellText);
    // TextSingleLine keeps line breaks in the text from wrapping it onto further lines.
    const int flags = int(alignment) | Qt::TextSingleLine;
    // A non-flat style first draws the text one pixel right and down in a palette colour, then the
    // text itself on top: Midlight for the light variants, otherwise Dark when raised and Light
    // when inset.
    if (style != GridSettings::flexTextFlat) {
        const bool raised = style == GridSettings::flexTextRaised || style == GridSettings::flexTextRaisedLight;
        const bool lightly = style == GridSettings::flexTextRaisedLight || style == GridSettings::flexTextInsetLight;
        const QColor echo = raised ? (lightly ? pal.color(QPalette::Midlight) : pal.color(QPalette::Dark))
                                   : (lightly ? pal.color(QPalette::Midlight) : pal.color(QPalette::Light));
        p.setPen(echo);
        p.drawText(box.translated(1, 1), flags, text);
    }
    p.setPen(color);
    p.drawText(box, flags, text);
}

}  // namespace

// Fills the dirty rectangle with the colour beyond the last cell, then visits only the visible
// rows and columns, painting each cell that crosses the dirty rectangle. A cell gets its
// background and picture, then its text, then its grid lines, and last the focus rectangle on top.
void GridPainter::paint(FlexGrid& grid, QPaintEvent* event) {
    const FlexGrid::State& s = *grid.d;
    QPainter p(grid.viewport());
    const QPalette pal = grid.palette();
    auto color = [&pal](quint32 value) { return ControlHost::ColorFromOle(value, pal); };
    const QRect dirty = event->rect();
    p.fillRect(dirty, color(s.backColorBkg));

    const QRect view = grid.viewport()->rect();
    const auto rows = VisibleBands(s.fixedRows, s.topRow, s.store.rows(), view.height(),
                                   [&s](int r) { return s.rowHeight(r); });
    const auto cols = VisibleBands(s.fixedCols, s.leftCol, s.store.cols(), view.width(),
                                   [&s](int c) { return s.colWidth(c); });
    // With focus-only highlighting, the block shows no selection colours while the grid lacks
    // focus.
    const bool highlight = s.highLight == GridSettings::flexHighlightAlways ||
                           (s.highLight == GridSettings::flexHighlightWithFocus && grid.hasFocus());
    const QFont gridFont = grid.Font();
    const QColor back = color(s.backColor), fore = color(s.foreColor);
    const QColor backFixed = color(s.backColorFixed), foreFixed = color(s.foreColorFixed);
    const QColor backSel = color(s.backColorSel), foreSel = color(s.foreColorSel);
    const QColor gridLine = color(s.gridColor), gridLineFixed = color(s.gridColorFixed);
    p.setFont(gridFont);
    // Tracks whether the painter holds the grid font, so the font is set again only after a cell
    // with its own font.
    bool gridFontSet = true;

    for (const Band& rb : rows) {
        // Rows of size 0 and rows wholly outside the dirty rectangle are skipped; dirty.bottom()
        // is inclusive, hence the strict comparison.
        if (rb.size <= 0 || rb.pos > dirty.bottom() || rb.pos + rb.size <= dirty.top()) continue;
        for (const Band& cb : cols) {
            if (cb.size <= 0 || cb.pos > dirty.right() || cb.pos + cb.size <= dirty.left()) continue;
            const int r = rb.index, c = cb.index;
            const bool fixed = r < s.fixedRows || c < s.fixedCols;
            const CellFormat* f = s.store.format(r, c);
            const QRect cell(cb.pos, rb.pos, cb.size, rb.size);
            const int lines = fixed ? s.gridLinesFixed : s.gridLines;
            const int lw = lines == GridSettings::flexGridNone ? 0 : s.gridLineWidth;
            // The content leaves the last lw pixels at the right and bottom for the grid lines: a
            // 64 by 20 cell with width 1 has 63 by 19 of content.
            const QRect content = cell.adjusted(0, 0, -lw, -lw);
            const bool selected = highlight && s.inHighlightedBlock(r, c);

            QColor cellBack = fixed ? backFixed : back, cellFore = fixed ? foreFixed : fore;
            if (f && f->hasBack) cellBack = color(f->back);
            if (f && f->hasFore) cellFore = color(f->fore);
            // Selection colours win over both the grid colours and the cell's own format.
            if (selected) {
                cellBack = backSel;
                cellFore = foreSel;
            }
            p.fillRect(content, cellBack);
            if (f && !f->picture.isNull()) DrawPicture(p, content, f->picture, f->pictureAlignment);

            const QString& text = s.store.text(r, c);
            if (!text.isEmpty()) {
                // Fixed rows take the column's fixed alignment; all other rows, fixed columns
                // included, take its normal alignment; a negative format alignment or text style
                // leaves these in place.
                int alignment = r < s.fixedRows ? s.store.col(c).fixedAlignment : s.store.col(c).alignment;
                int style = fixed ? s.textStyleFixed : s.textStyle;
                if (f && f->alignment >= 0) alignment = f->alignment;
                if (f && f->textStyle >= 0) style = f->textStyle;
                if (f && f->font) {
                    p.setFont(*f->font);
                    gridFontSet = false;
                } else if (!gridFontSet) {
                    p.setFont(gridFont);
                    gridFontSet = true;
                }
                DrawText(p, content.adjusted(2, 0, -2, 0), QtAlignment(alignment, text), text, cellFore, style, pal);
            }
            // Grid lines use the whole cell, filling the strip the content left free.
            DrawGridLines(p, cell, lines, lw, fixed ? gridLineFixed : gridLine, pal);

            // The focus rectangle is drawn only on the current cell while the grid has focus, in
            // the cell's text colour: a dotted 1-pixel line for the light setting, otherwise a
            // solid 2-pixel one.
            if (r == s.row && c == s.col && grid.hasFocus() && s.focusRect != GridSettings::flexFocusNone) {
                if (s.focusRect == GridSettings::flexFocusLight) {
                    QPen pen(cellFore, 1, Qt::DotLine);
                    p.setPen(pen);
                    p.drawRect(content.adjusted(0, 0, -1, -1));
                } else {
                    p.setPen(QPen(cellFore, 2));
                    p.drawRect(content.adjusted(1, 1, -1, -1));
                }
            }
        }
    }
}
