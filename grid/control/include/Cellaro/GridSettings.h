#pragma once
// The enumerations of the grid, with the values of the classic flex grid.
// The grid control publishes them as its own (Cellaro::GridLineSettings,
// Cellaro::flexGridFlat, ...); they are registered with Qt's meta-object
// system, so that property editors can show their names.
#include <Cellaro/Export.h>

#include <QObject>

namespace GridSettings {
Q_NAMESPACE_EXPORT(CELLARO_EXPORT)

// How the lines between cells are drawn.
enum GridLineSettings : qint32 { flexGridNone = 0, flexGridFlat = 1, flexGridInset = 2, flexGridRaised = 3 };
Q_ENUM_NS(GridLineSettings)
// How a cell's text is drawn: flat, or raised or inset with a heavy or light shade.
enum TextStyleSettings : qint32 {
    flexTextFlat = 0, flexTextRaised = 1, flexTextInset = 2, flexTextRaisedLight = 3, flexTextInsetLight = 4 };
Q_ENUM_NS(TextStyleSettings)
// When the selected block is shown highlighted.
enum HighLightSettings : qint32 { flexHighlightNever = 0, flexHighlightAlways = 1, flexHighlightWithFocus = 2 };
Q_ENUM_NS(HighLightSettings)
// Whether the user selects free blocks, whole rows or whole columns.
enum SelectionModeSettings : qint32 { flexSelectionFree = 0, flexSelectionByRow = 1, flexSelectionByColumn = 2 };
Q_ENUM_NS(SelectionModeSettings)
// Which lines between headers the user may drag to resize columns or rows.
enum AllowUserResizeSettings : qint32 {
    flexResizeNone = 0, flexResizeColumns = 1, flexResizeRows = 2, flexResizeBoth = 3 };
Q_ENUM_NS(AllowUserResizeSettings)
// Whether a cell format set by code reaches the current cell only or the whole block.
enum FillStyleSettings : qint32 { flexFillSingle = 0, flexFillRepeat = 1 };
Q_ENUM_NS(FillStyleSettings)
// The frame around the current cell.
enum FocusRectSettings : qint32 { flexFocusNone = 0, flexFocusLight = 1, flexFocusHeavy = 2 };
Q_ENUM_NS(FocusRectSettings)
// Which scroll bars the grid shows when its cells do not fit.
enum ScrollBarsSettings : qint32 {
    flexScrollBarNone = 0, flexScrollBarHorizontal = 1, flexScrollBarVertical = 2, flexScrollBarBoth = 3 };
Q_ENUM_NS(ScrollBarsSettings)
// A flat or sunken border around the grid.
enum AppearanceSettings : qint32 { flexFlat = 0, flex3D = 1 };
Q_ENUM_NS(AppearanceSettings)
// No border or a single line around the grid.
enum BorderStyleSettings : qint32 { flexBorderNone = 0, flexBorderSingle = 1 };
Q_ENUM_NS(BorderStyleSettings)
// Whether the grid's Picture is in colour or black and white.
enum PictureTypeSettings : qint32 { flexPictureColor = 0, flexPictureMonochrome = 1 };
Q_ENUM_NS(PictureTypeSettings)
// Text alignment in a cell: the nine positions, plus general (text left,
// numbers right, both vertically centred).
enum AlignmentSettings : qint16 {
    flexAlignLeftTop = 0, flexAlignLeftCenter = 1, flexAlignLeftBottom = 2,
    flexAlignCenterTop = 3, flexAlignCenterCenter = 4, flexAlignCenterBottom = 5,
    flexAlignRightTop = 6, flexAlignRightCenter = 7, flexAlignRightBottom = 8,
    flexAlignGeneral = 9 };
Q_ENUM_NS(AlignmentSettings)
// Picture alignment in a cell: the nine positions of AlignmentSettings, stretched, tiled.
enum PictureAlignmentSettings : qint16 { flexPicAlignStretch = 9, flexPicAlignTile = 10 };
Q_ENUM_NS(PictureAlignmentSettings)
// How Sort orders the rows; flexSortCustom asks the Compare event for each pair.
enum SortSettings : qint16 {
    flexSortNone = 0, flexSortGenericAscending = 1, flexSortGenericDescending = 2,
    flexSortNumericAscending = 3, flexSortNumericDescending = 4,
    flexSortStringNoCaseAscending = 5, flexSortStringNoCaseDescending = 6,
    flexSortStringAscending = 7, flexSortStringDescending = 8, flexSortCustom = 9 };
Q_ENUM_NS(SortSettings)
// The pointer shown over the grid; flexCustom shows MouseIcon.
enum MousePointerSettings : qint32 {
    flexDefault = 0, flexArrow = 1, flexCross = 2, flexIBeam = 3, flexIcon = 4, flexSize = 5,
    flexSizeNESW = 6, flexSizeNS = 7, flexSizeNWSE = 8, flexSizeEW = 9, flexUpArrow = 10,
    flexHourglass = 11, flexNoDrop = 12, flexArrowHourGlass = 13, flexArrowQuestion = 14,
    flexSizeAll = 15, flexCustom = 99 };
Q_ENUM_NS(MousePointerSettings)
// Mouse buttons and shift state as the mouse and key events report them.
enum MouseButtons : qint16 { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
Q_ENUM_NS(MouseButtons)
enum ShiftState : qint16 { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };
Q_ENUM_NS(ShiftState)

}  // namespace GridSettings

