// The control's design-time settings: the 36 entries it restores from its
// form's property bag and saves back, in a fixed order with their defaults.
// Cell texts, widths, formats, the editor's text and the data-column arrays
// are not among them; the arrays start afresh after every restore.
#include "CellaroPrivate.h"
#include "GridDefaults.h"

#include <ControlHost/FontMapping.h>
#include <ControlHost/OleColor.h>
#include <ControlHost/PropertyBag.h>
#include <ControlHost/StoredValues.h>
#include <ControlHost/VariantConvert.h>


using ControlHost::PropertyBag;
using ControlHost::StoredBool;
using ControlHost::StoredColor;
using ControlHost::StoredFont;
using ControlHost::StoredPicture;
using ControlHost::ToInt32;

namespace {

// The ambient font of the forms: "MS Sans Serif" 8.25 pt.
QFont AmbientFont() { return ControlHost::FormFont(); }

// Binds a color setting's stored name and default to the grid's getter and setter. ReadProperties
// and WriteProperties walk the same table, so each name and default is written once and both
// directions follow the table's order.
struct ColorEntry {
    const char* name;
    quint32 defaultValue;
    quint32 (FlexGrid::*get)() const;
    void (FlexGrid::*set)(quint32);
};

// Entries 6 to 14, in their order.
constexpr ColorEntry ColorEntries[] = {
    {"BackColor", GridDefaults::BackColor, &FlexGrid::BackColor, &FlexGrid::setBackColor},
    {"BackColorBkg", GridDefaults::BackColorBkg, &FlexGrid::BackColorBkg, &FlexGrid::setBackColorBkg},
    {"BackColorFixed", GridDefaults::BackColorFixed, &FlexGrid::BackColorFixed, &FlexGrid::setBackColorFixed},
    {"BackColorSel", GridDefaults::BackColorSel, &FlexGrid::BackColorSel, &FlexGrid::setBackColorSel},
    {"ForeColor", GridDefaults::ForeColor, &FlexGrid::ForeColor, &FlexGrid::setForeColor},
    {"ForeColorFixed", GridDefaults::ForeColorFixed, &FlexGrid::ForeColorFixed, &FlexGrid::setForeColorFixed},
    {"ForeColorSel", GridDefaults::ForeColorSel, &FlexGrid::ForeColorSel, &FlexGrid::setForeColorSel},
    {"GridColor", GridDefaults::GridColor, &FlexGrid::GridColor, &FlexGrid::setGridColor},
    {"GridColorFixed", GridDefaults::GridColorFixed, &FlexGrid::GridColorFixed, &FlexGrid::setGridColorFixed},
};

// The same binding for 32-bit integer settings. Read and Write below take one entry each, so a
// table of these is restored and saved by a single loop.
struct IntEntry {
    const char* name;
    qint32 defaultValue;
    qint32 (FlexGrid::*get)() const;
    void (FlexGrid::*set)(qint32);
};

// Entries 15 to 18.
constexpr IntEntry StructureEntries[] = {
    {"FixedCols", GridDefaults::FixedCols, &FlexGrid::FixedCols, &FlexGrid::setFixedCols},
    {"FixedRows", GridDefaults::FixedRows, &FlexGrid::FixedRows, &FlexGrid::setFixedRows},
    {"GridLines", GridDefaults::GridLines, &FlexGrid::GridLines, &FlexGrid::setGridLines},
    {"GridLinesFixed", GridDefaults::GridLinesFixed, &FlexGrid::GridLinesFixed, &FlexGrid::setGridLinesFixed},
};
// Entries 20 to 22.
constexpr IntEntry TextStyleEntries[] = {
    {"PictureType", GridDefaults::PictureType, &FlexGrid::PictureType, &FlexGrid::setPictureType},
    {"TextStyle", GridDefaults::TextStyle, &FlexGrid::TextStyle, &FlexGrid::setTextStyle},
    {"TextStyleFixed", GridDefaults::TextStyleFixed, &FlexGrid::TextStyleFixed, &FlexGrid::setTextStyleFixed},
};
// Entries 24 and 25.
constexpr IntEntry FrameEntries[] = {
    {"Appearance", GridDefaults::Appearance, &FlexGrid::Appearance, &FlexGrid::setAppearance},
    {"BorderStyle", GridDefaults::BorderStyle, &FlexGrid::BorderStyle, &FlexGrid::setBorderStyle},
};
// Entries 29 to 31.
constexpr IntEntry PointerEntries[] = {
    {"MousePointer", GridDefaults::MousePointer, &FlexGrid::MousePointer, &FlexGrid::setMousePointer},
    {"SelectionMode", GridDefaults::SelectionMode, &FlexGrid::SelectionMode, &FlexGrid::setSelectionMode},
    {"AllowUserResizing", GridDefaults::AllowUserResizing, &FlexGrid::AllowUserResizing, &FlexGrid::setAllowUserResizing},
};

// Property bag keys are QStrings; every name in this file is plain ASCII, so Latin-1 conversion
// gives it unchanged.
QString Name(const char* name) { return QString::fromLatin1(name); }

// Falls back to the entry's default when the bag has no value, converts it with ToInt32 and hands
// it to the entry's setter.
void Read(FlexGrid& grid, const PropertyBag& bag, const IntEntry& e) {
    (grid.*e.set)(ToInt32(bag.ReadProperty(Name(e.name), e.defaultValue)));
}
// Passes the same default that Read falls back to. The two must stay equal for a setting equal to
// its default to come back unchanged.
void Write(const FlexGrid& grid, PropertyBag& bag, const IntEntry& e) {
    bag.WriteProperty(Name(e.name), qint32((grid.*e.get)()), e.defaultValue);
}
// For integer settings outside the tables. The matching writes are spelled out in WriteProperties.
void ReadInt(FlexGrid& grid, const PropertyBag& bag, const char* name, qint32 defaultValue,
             void (FlexGrid::*set)(qint32)) {
    (grid.*set)(ToInt32(bag.ReadProperty(Name(name), defaultValue)));
}

}  // namespace

// Restores the settings in the same order that WriteProperties saves them. Counting TextEdit as
// entry 1, Cols to Row are 2 to 5, GridLineWidth is 19, AllowBigSelection 23, Enabled 26,
// HighLight 27, MouseIcon 28, and Font to MouseRowColChange are 32 to 36.
void Cellaro::ReadProperties(const PropertyBag& bag) {
    FlexGrid& grid = *d->MSFlexGrid1;
    // "Col" comes before "FixedCols" and "Rows": the column exists once "Cols" is applied.
    d->TextEditFlag = StoredBool(bag.ReadProperty(Name("TextEdit"), true));
    // Settings read into a control in use: editing off ends an edit under way.
    if (!d->TextEditFlag) d->EndEdit();
    ReadInt(grid, bag, "Cols", 2, &FlexGrid::setCols);
    ReadInt(grid, bag, "Col", 0, &FlexGrid::setCol);
    // Rows is likewise set before Row, so a stored current row falls within the restored row
    // count.
    ReadInt(grid, bag, "Rows", 2, &FlexGrid::setRows);
    ReadInt(grid, bag, "Row", 0, &FlexGrid::setRow);
    // Colors go through StoredColor rather than ToInt32, and are applied after the grid's size is
    // restored.
    for (const ColorEntry& e : ColorEntries)
        (grid.*e.set)(StoredColor(bag.ReadProperty(Name(e.name), e.defaultValue)));
    for (const IntEntry& e : StructureEntries) Read(grid, bag, e);
    // Restored as a 16-bit value, matching the qint16 that WriteProperties stores.
    grid.setGridLineWidth(ControlHost::ToInt16(bag.ReadProperty(Name("GridLineWidth"), GridDefaults::GridLineWidth)));
    for (const IntEntry& e : TextStyleEntries) Read(grid, bag, e);
    grid.setAllowBigSelection(StoredBool(bag.ReadProperty(Name("AllowBigSelection"), GridDefaults::AllowBigSelection)));
    for (const IntEntry& e : FrameEntries) Read(grid, bag, e);
    // Restored without a notification, as before the form is shown.
    d->OwnSettings.RestoreEnabled(StoredBool(bag.ReadProperty(Name("Enabled"), true)));
    ReadInt(grid, bag, "HighLight", GridDefaults::HighLight, &FlexGrid::setHighLight);
    // Read with no default. WriteProperties stores an icon only when one is set.
    setMouseIcon(StoredPicture(bag.ReadProperty(Name("MouseIcon"))));
    for (const IntEntry& e : PointerEntries) Read(grid, bag, e);
    // The default is the ambient form font, and WriteProperties compares against the same font.
    setFont(StoredFont(bag.ReadProperty(Name("Font"), AmbientFont())));
    d->ScrollFlag = StoredBool(bag.ReadProperty(Name("Scroll"), false));
    // The limit applies to the editor, not to the grid. A value of 0 is the default.
    d->Text1->setMaxLength(ToInt32(bag.ReadProperty(Name("MaxLength"), 0)));
    d->FormatStringMode = FormatStringConst(ToInt32(bag.ReadProperty(Name("FormatString"), 0)));
    // Chooses whether a right-button press also moves the current cell; GridMouseDown compares it
    // with vbMouseBothButton.
    d->MouseRowColChangeMode = MouseButtonConst(ToInt32(bag.ReadProperty(Name("MouseRowColChange"))));

    // Runs after every setting is in place, so the data-column arrays start from the restored grid
    // rather than from the earlier one.
    d->ResetDataColumns();
    d->EditorFollowsCurrentCell();  // the restored size and current cell
}

// Saves the same 36 entries, in the same order and with the same defaults as ReadProperties. A
// setting added to one must be added to the other.
void Cellaro::WriteProperties(PropertyBag& bag) const {
    const FlexGrid& grid = *d->MSFlexGrid1;
    bag.WriteProperty(Name("TextEdit"), d->TextEditFlag, true);
    bag.WriteProperty(Name("Cols"), grid.Cols(), 2);
    bag.WriteProperty(Name("Col"), grid.Col(), 0);
    bag.WriteProperty(Name("Rows"), grid.Rows(), 2);
    bag.WriteProperty(Name("Row"), grid.Row(), 0);
    // The getter's raw quint32 is stored; ReadProperties converts it back through StoredColor.
    for (const ColorEntry& e : ColorEntries) bag.WriteProperty(Name(e.name), (grid.*e.get)(), e.defaultValue);
    for (const IntEntry& e : StructureEntries) Write(grid, bag, e);
    bag.WriteProperty(Name("GridLineWidth"), qint16(grid.GridLineWidth()), qint16(GridDefaults::GridLineWidth));
    for (const IntEntry& e : TextStyleEntries) Write(grid, bag, e);
    bag.WriteProperty(Name("AllowBigSelection"), grid.AllowBigSelection(), GridDefaults::AllowBigSelection);
    for (const IntEntry& e : FrameEntries) Write(grid, bag, e);
    // Saved from the control's Enabled. ReadProperties brings it back through
    // OwnSettings.RestoreEnabled, without a notification.
    bag.WriteProperty(Name("Enabled"), Enabled(), true);
    bag.WriteProperty(Name("HighLight"), grid.HighLight(), GridDefaults::HighLight);
    // No picture is the default: nothing stored.
    const QPixmap icon = MouseIcon();
    // Removing the key drops any icon that an earlier save left in the same bag, so that icon
    // cannot come back on the next restore.
    if (icon.isNull())
        bag.remove(Name("MouseIcon"));
    else
        bag.WriteProperty(Name("MouseIcon"), icon);
    for (const IntEntry& e : PointerEntries) Write(grid, bag, e);
    bag.WriteProperty(Name("Font"), Font(), AmbientFont());
    bag.WriteProperty(Name("Scroll"), d->ScrollFlag, false);
    // The editor's length limit, saved with 0 as its default.
    bag.WriteProperty(Name("MaxLength"), d->Text1->MaxLength(), 0);
    // The two mode values are saved as plain integers and cast back to their enums by
    // ReadProperties.
    bag.WriteProperty(Name("FormatString"), qint32(d->FormatStringMode), 0);
    bag.WriteProperty(Name("MouseRowColChange"), qint32(d->MouseRowColChangeMode), 0);
}
