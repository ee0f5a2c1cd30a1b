// FlexGrid: colours, grid lines, text styles, frame, cursor, behaviour
// settings and column alignments. Each setter checks its value first and
// changes nothing when it refuses it.
#include "FlexGrid.h"

#include "FlexGridState.h"

#include <PavoraCore/VbError.h>

#include <QCursor>
#include <QEvent>
#include <QImage>

namespace {

[[noreturn]] void Throw(int number, const QString& text) { throw VbError(number, text.toStdString()); }

void CheckRange(qint32 value, qint32 low, qint32 high, const char* name) {
    if (value < low || value > high)
        Throw(VbError::InvalidCall, QStringLiteral("Недопустимое значение %1: %2 (%3..%4)")
                                        .arg(QLatin1String(name)).arg(value).arg(low).arg(high));
}

}  // namespace

#define COLOR_PROPERTY(Name, field)                                        \
    quint32 FlexGrid::Name() const { return d->field; }                    \
    void FlexGrid::set##Name(quint32 New_##Name) {                         \
        d->field = New_##Name;                                             \
        repaintAll();                                              \
    }

COLOR_PROPERTY(BackColor, backColor)
COLOR_PROPERTY(BackColorBkg, backColorBkg)
COLOR_PROPERTY(BackColorFixed, backColorFixed)
COLOR_PROPERTY(BackColorSel, backColorSel)
COLOR_PROPERTY(ForeColor, foreColor)
COLOR_PROPERTY(ForeColorFixed, foreColorFixed)
COLOR_PROPERTY(ForeColorSel, foreColorSel)
COLOR_PROPERTY(GridColor, gridColor)
COLOR_PROPERTY(GridColorFixed, gridColorFixed)

#define ENUM_PROPERTY(Name, field, low, high)                              \
    qint32 FlexGrid::Name() const { return d->field; }                     \
    void FlexGrid::set##Name(qint32 New_##Name) {                          \
        CheckRange(New_##Name, low, high, #Name);                          \
        d->field = New_##Name;                                             \
        repaintAll();                                              \
    }

ENUM_PROPERTY(GridLines, gridLines, GridSettings::flexGridNone, GridSettings::flexGridRaised)
ENUM_PROPERTY(GridLinesFixed, gridLinesFixed, GridSettings::flexGridNone, GridSettings::flexGridRaised)
ENUM_PROPERTY(TextStyle, textStyle, GridSettings::flexTextFlat, GridSettings::flexTextInsetLight)
ENUM_PROPERTY(TextStyleFixed, textStyleFixed, GridSettings::flexTextFlat, GridSettings::flexTextInsetLight)
ENUM_PROPERTY(HighLight, highLight, GridSettings::flexHighlightNever, GridSettings::flexHighlightWithFocus)
ENUM_PROPERTY(FocusRect, focusRect, GridSettings::flexFocusNone, GridSettings::flexFocusHeavy)
ENUM_PROPERTY(PictureType, pictureType, GridSettings::flexPictureColor, GridSettings::flexPictureMonochrome)
ENUM_PROPERTY(SelectionMode, selectionMode, GridSettings::flexSelectionFree, GridSettings::flexSelectionByColumn)
ENUM_PROPERTY(FillStyle, fillStyle, GridSettings::flexFillSingle, GridSettings::flexFillRepeat)

short FlexGrid::GridLineWidth() const { return d->gridLineWidth; }

void FlexGrid::setGridLineWidth(short New_GridLineWidth) {
    CheckRange(New_GridLineWidth, 1, 10, "GridLineWidth");
    d->gridLineWidth = New_GridLineWidth;
    repaintAll();
}

qint32 FlexGrid::Appearance() const { return d->appearance; }

void FlexGrid::setAppearance(qint32 New_Appearance) {
    CheckRange(New_Appearance, GridSettings::flexFlat, GridSettings::flex3D, "Appearance");
    d->appearance = New_Appearance;
    applyFrame();
}

qint32 FlexGrid::BorderStyle() const { return d->borderStyle; }

void FlexGrid::setBorderStyle(qint32 New_BorderStyle) {
    CheckRange(New_BorderStyle, GridSettings::flexBorderNone, GridSettings::flexBorderSingle, "BorderStyle");
    d->borderStyle = New_BorderStyle;
    applyFrame();
}

// No border, a flat one-pixel line, or a sunken 3-D border.
void FlexGrid::applyFrame() {
    if (d->borderStyle == GridSettings::flexBorderNone) {
        setFrameStyle(QFrame::NoFrame);
    } else if (d->appearance == GridSettings::flexFlat) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
    } else {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
    }
    // Lay the viewport out inside the new frame now, not at the next show.
    QEvent relayout(QEvent::LayoutRequest);
    event(&relayout);
    updateScrollBars();
}

bool FlexGrid::AllowBigSelection() const { return d->allowBigSelection; }
void FlexGrid::setAllowBigSelection(bool New_AllowBigSelection) { d->allowBigSelection = New_AllowBigSelection; }

qint32 FlexGrid::AllowUserResizing() const { return d->allowUserResizing; }

void FlexGrid::setAllowUserResizing(qint32 New_AllowUserResizing) {
    CheckRange(New_AllowUserResizing, GridSettings::flexResizeNone, GridSettings::flexResizeBoth, "AllowUserResizing");
    d->allowUserResizing = New_AllowUserResizing;
}

qint32 FlexGrid::MousePointer() const { return d->mousePointer; }

void FlexGrid::setMousePointer(qint32 New_MousePointer) {
    if (New_MousePointer != GridSettings::flexCustom)
        CheckRange(New_MousePointer, GridSettings::flexDefault, GridSettings::flexSizeAll, "MousePointer");
    d->mousePointer = New_MousePointer;
    applyCursor();
}

QPixmap FlexGrid::MouseIcon() const { return d->mouseIcon; }

void FlexGrid::setMouseIcon(const QPixmap& New_MouseIcon) {
    d->mouseIcon = New_MouseIcon;
    applyCursor();
}

void FlexGrid::applyCursor() {
    static const Qt::CursorShape shapes[] = {
        Qt::ArrowCursor,     Qt::ArrowCursor,  Qt::CrossCursor,   Qt::IBeamCursor,     Qt::ArrowCursor,
        Qt::SizeAllCursor,   Qt::SizeBDiagCursor, Qt::SizeVerCursor, Qt::SizeFDiagCursor, Qt::SizeHorCursor,
        Qt::UpArrowCursor,   Qt::WaitCursor,   Qt::ForbiddenCursor, Qt::BusyCursor,    Qt::WhatsThisCursor,
        Qt::SizeAllCursor};
    if (d->mousePointer == GridSettings::flexCustom && !d->mouseIcon.isNull())
        viewport()->setCursor(QCursor(d->mouseIcon));
    else if (d->mousePointer == GridSettings::flexDefault || d->mousePointer == GridSettings::flexCustom)
        viewport()->unsetCursor();
    else
        viewport()->setCursor(shapes[d->mousePointer]);
}

QPixmap FlexGrid::Picture() {
    QPixmap picture = grab();
    if (d->pictureType == GridSettings::flexPictureMonochrome)
        picture = QPixmap::fromImage(picture.toImage().convertToFormat(QImage::Format_Mono));
    return picture;
}

short FlexGrid::ColAlignment(qint32 index) const {
    if (index < 0 || index >= d->store.cols())
        Throw(VbError::SubscriptOutOfRange, QStringLiteral("Недопустимый номер столбца: %1").arg(index));
    return d->store.col(index).alignment;
}

void FlexGrid::setColAlignment(qint32 index, short New_ColAlignment) {
    if (index < -1 || index >= d->store.cols())
        Throw(VbError::SubscriptOutOfRange, QStringLiteral("Недопустимый номер столбца: %1").arg(index));
    CheckRange(New_ColAlignment, GridSettings::flexAlignLeftTop, GridSettings::flexAlignGeneral, "ColAlignment");
    for (int c = index == -1 ? 0 : index; c <= (index == -1 ? d->store.cols() - 1 : index); ++c)
        d->store.col(c).alignment = New_ColAlignment;
    repaintAll();
}

short FlexGrid::FixedAlignment(qint32 index) const {
    if (index < 0 || index >= d->store.cols())
        Throw(VbError::SubscriptOutOfRange, QStringLiteral("Недопустимый номер столбца: %1").arg(index));
    return d->store.col(index).fixedAlignment;
}

void FlexGrid::setFixedAlignment(qint32 index, short New_FixedAlignment) {
    if (index < -1 || index >= d->store.cols())
        Throw(VbError::SubscriptOutOfRange, QStringLiteral("Недопустимый номер столбца: %1").arg(index));
    CheckRange(New_FixedAlignment, GridSettings::flexAlignLeftTop, GridSettings::flexAlignGeneral, "FixedAlignment");
    for (int c = index == -1 ? 0 : index; c <= (index == -1 ? d->store.cols() - 1 : index); ++c)
        d->store.col(c).fixedAlignment = New_FixedAlignment;
    repaintAll();
}
