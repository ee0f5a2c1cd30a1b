#pragma once
/// @namespace GridSettings
/// The enumerations of the grid, with the values of the classic flex grid.
/// The grid control publishes them as its own (Cellaro::GridLineSettings,
/// Cellaro::flexGridFlat, ...); they are registered with Qt's meta-object
/// system, so that property editors can show their names.
///
/// A property of one of these types refuses a value outside its enumeration
/// with VbError 5 and keeps its old value; the control's own two
/// enumerations (Cellaro::FormatStringConst, Cellaro::MouseButtonConst) are
/// the exception and keep whatever they are given.
#include <Cellaro/Export.h>

#include <QObject>

namespace GridSettings {
Q_NAMESPACE_EXPORT(CELLARO_EXPORT)

/// GridLines and GridLinesFixed: the lines between the scrollable cells and
/// between the fixed cells. None draws no line; flat draws a line of
/// GridLineWidth pixels on each cell's right and bottom edge in GridColor
/// (GridColorFixed for fixed cells); inset and raised frame every cell with
/// the desktop palette's light and dark shades instead, dark at the top left
/// for inset, light at the top left for raised. Defaults: flat for
/// GridLines, inset for GridLinesFixed.
enum GridLineSettings : qint32 { flexGridNone = 0, flexGridFlat = 1, flexGridInset = 2, flexGridRaised = 3 };
Q_ENUM_NS(GridLineSettings)
/// TextStyle, TextStyleFixed and a cell's own TextStyle: how a cell's text
/// is drawn. Flat draws it once; the others draw a shade one pixel right and
/// below it first, so that the text looks raised or inset. The plain
/// raised and inset styles use the palette's dark (raised) or light (inset)
/// shade, the light variants its mid-light shade. Default flat.
enum TextStyleSettings : qint32 {
    flexTextFlat = 0, flexTextRaised = 1, flexTextInset = 2, flexTextRaisedLight = 3, flexTextInsetLight = 4 };
Q_ENUM_NS(TextStyleSettings)
/// HighLight: when the selected block is drawn in BackColorSel and
/// ForeColorSel: never, always (the default), or only while the grid itself
/// has the keyboard focus (not while the in-cell editor has it).
enum HighLightSettings : qint32 { flexHighlightNever = 0, flexHighlightAlways = 1, flexHighlightWithFocus = 2 };
Q_ENUM_NS(HighLightSettings)
/// SelectionMode: how the selected block is highlighted (fixed cells never
/// are). Free (the default) highlights the block's cells except the current
/// cell; by row highlights every scrollable cell of the block's rows, by
/// column every scrollable cell of its columns. Only the drawing changes:
/// the block itself (Row, Col, RowSel, ColSel), and with it Clip and the
/// selection object, stays what the user or code selected.
enum SelectionModeSettings : qint32 { flexSelectionFree = 0, flexSelectionByRow = 1, flexSelectionByColumn = 2 };
Q_ENUM_NS(SelectionModeSettings)
/// AllowUserResizing: which borders the user may drag with the left button
/// to resize: column borders inside the fixed rows, row borders inside the
/// fixed columns, both, or none (the default). A drag changes ColWidth or
/// RowHeight and sends no notification.
enum AllowUserResizeSettings : qint32 {
    flexResizeNone = 0, flexResizeColumns = 1, flexResizeRows = 2, flexResizeBoth = 3 };
Q_ENUM_NS(AllowUserResizeSettings)
/// Whether a cell format assigned by code reaches only the current cell
/// (single) or every cell of the selected block (repeat). The grid starts
/// with single, and the control has no member that changes it, so the
/// format setters of Cells1 and Selection1 reach the current cell only.
enum FillStyleSettings : qint32 { flexFillSingle = 0, flexFillRepeat = 1 };
Q_ENUM_NS(FillStyleSettings)
/// The frame drawn around the current cell while the grid has the focus:
/// none, a dotted line (light, the grid's setting) or a two-pixel line
/// (heavy). The control has no member that changes it.
enum FocusRectSettings : qint32 { flexFocusNone = 0, flexFocusLight = 1, flexFocusHeavy = 2 };
Q_ENUM_NS(FocusRectSettings)
/// Which scroll bars the grid shows when its cells do not fit: none,
/// horizontal, vertical or both (the grid's setting). The control has no
/// member that changes it.
enum ScrollBarsSettings : qint32 {
    flexScrollBarNone = 0, flexScrollBarHorizontal = 1, flexScrollBarVertical = 2, flexScrollBarBoth = 3 };
Q_ENUM_NS(ScrollBarsSettings)
/// Appearance: the grid's border, when BorderStyle draws one, as a flat
/// one-pixel line (flat) or a sunken two-pixel frame (3D, the default).
enum AppearanceSettings : qint32 { flexFlat = 0, flex3D = 1 };
Q_ENUM_NS(AppearanceSettings)
/// BorderStyle: no border around the grid, or a border (single, the
/// default) drawn as Appearance says.
enum BorderStyleSettings : qint32 { flexBorderNone = 0, flexBorderSingle = 1 };
Q_ENUM_NS(BorderStyleSettings)
/// PictureType: whether a picture of the whole grid is taken in colour (the
/// default) or black and white. The control keeps and saves the setting, but
/// publishes no member that takes such a picture.
enum PictureTypeSettings : qint32 { flexPictureColor = 0, flexPictureMonochrome = 1 };
Q_ENUM_NS(PictureTypeSettings)
/// ColAlignment, FixedAlignment and a cell's own Alignment (16-bit values,
/// 0 to 9; anything else is refused with VbError 5): the nine positions of a
/// text in its cell, horizontal position first (left, centre, right), then
/// vertical (top, centre, bottom); general (the default of every column)
/// puts a number on the right and any other text on the left, both
/// vertically centred. Texts are drawn on one line, 2 pixels in from the
/// cell's left and right edges.
enum AlignmentSettings : qint16 {
    flexAlignLeftTop = 0, flexAlignLeftCenter = 1, flexAlignLeftBottom = 2,
    flexAlignCenterTop = 3, flexAlignCenterCenter = 4, flexAlignCenterBottom = 5,
    flexAlignRightTop = 6, flexAlignRightCenter = 7, flexAlignRightBottom = 8,
    flexAlignGeneral = 9 };
Q_ENUM_NS(AlignmentSettings)
/// A cell's PictureAlignment (16-bit, 0 to 10; anything else is refused with
/// VbError 5): 0 to 8 place the picture at its own size in the nine
/// positions of AlignmentSettings (clipped to the cell), 9 stretches it over
/// the cell, 10 tiles the cell with it. The default is 0, the top left.
enum PictureAlignmentSettings : qint16 { flexPicAlignStretch = 9, flexPicAlignTile = 10 };
Q_ENUM_NS(PictureAlignmentSettings)
/// Sort (16-bit, 0 to 9; anything else is refused with VbError 5): the order
/// Sort gives the rows, comparing the texts of the block's columns from left
/// to right until two differ; rows that compare equal keep their order.
/// None does nothing. Generic: numbers by value before other texts, texts
/// without regard to case. Numeric: by value, a text that is not a number
/// counting 0. String no case / string: texts without or with regard to
/// case. Each in ascending or descending order. Custom raises the Compare
/// event for pairs of rows and orders by its answers. A number is an
/// optional sign, digits with a decimal point or comma, and an optional
/// exponent, blanks around it allowed.
enum SortSettings : qint16 {
    flexSortNone = 0, flexSortGenericAscending = 1, flexSortGenericDescending = 2,
    flexSortNumericAscending = 3, flexSortNumericDescending = 4,
    flexSortStringNoCaseAscending = 5, flexSortStringNoCaseDescending = 6,
    flexSortStringAscending = 7, flexSortStringDescending = 8, flexSortCustom = 9 };
Q_ENUM_NS(SortSettings)
/// MousePointer (0 to 15 or 99; anything else is refused with VbError 5):
/// the pointer shown over the grid's cells. Default and custom without a
/// MouseIcon show the desktop's usual pointer; custom with a MouseIcon shows
/// that picture; icon shows the arrow; the others show the pointer their
/// name says (size: a four-way arrow; hourglass: the wait pointer; arrow and
/// hourglass: the busy pointer; arrow and question: the what's-this
/// pointer). Over a border the user may drag, the resize pointer shows
/// instead.
enum MousePointerSettings : qint32 {
    flexDefault = 0, flexArrow = 1, flexCross = 2, flexIBeam = 3, flexIcon = 4, flexSize = 5,
    flexSizeNESW = 6, flexSizeNS = 7, flexSizeNWSE = 8, flexSizeEW = 9, flexUpArrow = 10,
    flexHourglass = 11, flexNoDrop = 12, flexArrowHourGlass = 13, flexArrowQuestion = 14,
    flexSizeAll = 15, flexCustom = 99 };
Q_ENUM_NS(MousePointerSettings)
/// The Button argument of the mouse events: the buttons, summed. MouseDown
/// and MouseUp report the button that was pressed or released, MouseMove
/// every button held down.
enum MouseButtons : qint16 { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
Q_ENUM_NS(MouseButtons)
/// The Shift argument of the key and mouse events: the modifier keys held
/// down, summed.
enum ShiftState : qint16 { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };
Q_ENUM_NS(ShiftState)

}  // namespace GridSettings
