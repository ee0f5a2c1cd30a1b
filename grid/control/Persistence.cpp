// The control's design-time settings: the 36 entries it restores from its
// form's property bag and saves back, in a fixed order with their defaults.
// Cell texts, widths, formats, the editor's text and the data-column arrays
// are not among them; the arrays start afresh after every restore.
#include "CellaroPrivate.h"

#include <ControlHost/FontMapping.h>
#include <ControlHost/OleColor.h>
#include <ControlHost/PropertyBag.h>
#include <ControlHost/VariantConvert.h>

#include <QImage>
#include <cmath>

using ControlHost::PropertyBag;
using ControlHost::ToInt32;

namespace {

[[noreturn]] void ThrowTypeMismatch() { throw VbError(VbError::TypeMismatch, "Несоответствие типа"); }

bool ToBool(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool();
    case QMetaType::QString: {
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
        if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
        return ControlHost::ToDouble(value) != 0;
    }
    default: return ControlHost::ToDouble(value) != 0;  // numbers; Empty is False; others 13
    }
}

// A stored colour: a signed 32-bit value (&H80000005 read as a negative Long)
// or its unsigned form.
quint32 ToColor(const QVariant& value) {
    const double rounded = std::nearbyint(ControlHost::ToDouble(value));
    if (!(rounded >= -2147483648.0 && rounded <= 4294967295.0)) throw VbError(VbError::Overflow, "Переполнение");
    return quint32(qint64(rounded));
}

QPixmap ToPicture(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::UnknownType: return QPixmap();
    case QMetaType::QPixmap: return value.value<QPixmap>();
    case QMetaType::QImage: return QPixmap::fromImage(value.value<QImage>());
    default: ThrowTypeMismatch();
    }
}

QFont ToFont(const QVariant& value) {
    if (value.typeId() != QMetaType::QFont) ThrowTypeMismatch();
    return value.value<QFont>();
}

// The ambient font of the forms: "MS Sans Serif" 8.25 pt.
QFont AmbientFont() { return ControlHost::FormFont(); }

struct ColorEntry {
    const char* name;
    quint32 defaultValue;
    quint32 (FlexGrid::*get)() const;
    void (FlexGrid::*set)(quint32);
};

// Entries 6 to 14, in their order.
constexpr ColorEntry ColorEntries[] = {
    {"BackColor", 0x80000005u, &FlexGrid::BackColor, &FlexGrid::setBackColor},
    {"BackColorBkg", 0x808080u, &FlexGrid::BackColorBkg, &FlexGrid::setBackColorBkg},
    {"BackColorFixed", 0x8000000Fu, &FlexGrid::BackColorFixed, &FlexGrid::setBackColorFixed},
    {"BackColorSel", 0x8000000Du, &FlexGrid::BackColorSel, &FlexGrid::setBackColorSel},
    {"ForeColor", 0x80000008u, &FlexGrid::ForeColor, &FlexGrid::setForeColor},
    {"ForeColorFixed", 0x80000012u, &FlexGrid::ForeColorFixed, &FlexGrid::setForeColorFixed},
    {"ForeColorSel", 0x8000000Eu, &FlexGrid::ForeColorSel, &FlexGrid::setForeColorSel},
    {"GridColor", 0xC0C0C0u, &FlexGrid::GridColor, &FlexGrid::setGridColor},
    {"GridColorFixed", 0u, &FlexGrid::GridColorFixed, &FlexGrid::setGridColorFixed},
};

struct IntEntry {
    const char* name;
    qint32 defaultValue;
    qint32 (FlexGrid::*get)() const;
    void (FlexGrid::*set)(qint32);
};

// Entries 15 to 18.
constexpr IntEntry StructureEntries[] = {
    {"FixedCols", 1, &FlexGrid::FixedCols, &FlexGrid::setFixedCols},
    {"FixedRows", 1, &FlexGrid::FixedRows, &FlexGrid::setFixedRows},
    {"GridLines", 1, &FlexGrid::GridLines, &FlexGrid::setGridLines},
    {"GridLinesFixed", 2, &FlexGrid::GridLinesFixed, &FlexGrid::setGridLinesFixed},
};
// Entries 20 to 22.
constexpr IntEntry TextStyleEntries[] = {
    {"PictureType", 0, &FlexGrid::PictureType, &FlexGrid::setPictureType},
    {"TextStyle", 0, &FlexGrid::TextStyle, &FlexGrid::setTextStyle},
    {"TextStyleFixed", 0, &FlexGrid::TextStyleFixed, &FlexGrid::setTextStyleFixed},
};
// Entries 24 and 25.
constexpr IntEntry FrameEntries[] = {
    {"Appearance", 1, &FlexGrid::Appearance, &FlexGrid::setAppearance},
    {"BorderStyle", 1, &FlexGrid::BorderStyle, &FlexGrid::setBorderStyle},
};
// Entries 29 to 31.
constexpr IntEntry PointerEntries[] = {
    {"MousePointer", 0, &FlexGrid::MousePointer, &FlexGrid::setMousePointer},
    {"SelectionMode", 0, &FlexGrid::SelectionMode, &FlexGrid::setSelectionMode},
    {"AllowUserResizing", 0, &FlexGrid::AllowUserResizing, &FlexGrid::setAllowUserResizing},
};

QString Name(const char* name) { return QString::fromLatin1(name); }

void Read(FlexGrid& grid, const PropertyBag& bag, const IntEntry& e) {
    (grid.*e.set)(ToInt32(bag.ReadProperty(Name(e.name), e.defaultValue)));
}
void Write(const FlexGrid& grid, PropertyBag& bag, const IntEntry& e) {
    bag.WriteProperty(Name(e.name), qint32((grid.*e.get)()), e.defaultValue);
}
void ReadInt(FlexGrid& grid, const PropertyBag& bag, const char* name, qint32 defaultValue,
             void (FlexGrid::*set)(qint32)) {
    (grid.*set)(ToInt32(bag.ReadProperty(Name(name), defaultValue)));
}

}  // namespace

void Cellaro::ReadProperties(const PropertyBag& bag) {
    FlexGrid& grid = *d->MSFlexGrid1;
    // "Col" comes before "FixedCols" and "Rows": the column exists once "Cols" is applied.
    d->TextEditFlag = ToBool(bag.ReadProperty(Name("TextEdit"), true));
    ReadInt(grid, bag, "Cols", 2, &FlexGrid::setCols);
    ReadInt(grid, bag, "Col", 0, &FlexGrid::setCol);
    ReadInt(grid, bag, "Rows", 2, &FlexGrid::setRows);
    ReadInt(grid, bag, "Row", 0, &FlexGrid::setRow);
    for (const ColorEntry& e : ColorEntries)
        (grid.*e.set)(ToColor(bag.ReadProperty(Name(e.name), e.defaultValue)));
    for (const IntEntry& e : StructureEntries) Read(grid, bag, e);
    grid.setGridLineWidth(ControlHost::ToInt16(bag.ReadProperty(Name("GridLineWidth"), 1)));
    for (const IntEntry& e : TextStyleEntries) Read(grid, bag, e);
    grid.setAllowBigSelection(ToBool(bag.ReadProperty(Name("AllowBigSelection"), true)));
    for (const IntEntry& e : FrameEntries) Read(grid, bag, e);
    // Restored without a notification, as before the form is shown.
    d->EnabledState = ToBool(bag.ReadProperty(Name("Enabled"), true));
    QWidget::setEnabled(d->EnabledState);
    ReadInt(grid, bag, "HighLight", 1, &FlexGrid::setHighLight);
    setMouseIcon(ToPicture(bag.ReadProperty(Name("MouseIcon"))));
    for (const IntEntry& e : PointerEntries) Read(grid, bag, e);
    setFont(ToFont(bag.ReadProperty(Name("Font"), AmbientFont())));
    d->ScrollFlag = ToBool(bag.ReadProperty(Name("Scroll"), false));
    d->Text1->setMaxLength(ToInt32(bag.ReadProperty(Name("MaxLength"), 0)));
    d->FormatStringMode = FormatStringConst(ToInt32(bag.ReadProperty(Name("FormatString"), 0)));
    d->MouseRowColChangeMode = MouseButtonConst(ToInt32(bag.ReadProperty(Name("MouseRowColChange"))));

    d->ResetDataColumns();
}

void Cellaro::WriteProperties(PropertyBag& bag) const {
    const FlexGrid& grid = *d->MSFlexGrid1;
    bag.WriteProperty(Name("TextEdit"), d->TextEditFlag, true);
    bag.WriteProperty(Name("Cols"), grid.Cols(), 2);
    bag.WriteProperty(Name("Col"), grid.Col(), 0);
    bag.WriteProperty(Name("Rows"), grid.Rows(), 2);
    bag.WriteProperty(Name("Row"), grid.Row(), 0);
    for (const ColorEntry& e : ColorEntries) bag.WriteProperty(Name(e.name), (grid.*e.get)(), e.defaultValue);
    for (const IntEntry& e : StructureEntries) Write(grid, bag, e);
    bag.WriteProperty(Name("GridLineWidth"), qint16(grid.GridLineWidth()), qint16(1));
    for (const IntEntry& e : TextStyleEntries) Write(grid, bag, e);
    bag.WriteProperty(Name("AllowBigSelection"), grid.AllowBigSelection(), true);
    for (const IntEntry& e : FrameEntries) Write(grid, bag, e);
    bag.WriteProperty(Name("Enabled"), Enabled(), true);
    bag.WriteProperty(Name("HighLight"), grid.HighLight(), 1);
    // No picture is the default: nothing stored.
    const QPixmap icon = MouseIcon();
    if (icon.isNull())
        bag.remove(Name("MouseIcon"));
    else
        bag.WriteProperty(Name("MouseIcon"), icon);
    for (const IntEntry& e : PointerEntries) Write(grid, bag, e);
    bag.WriteProperty(Name("Font"), Font(), AmbientFont());
    bag.WriteProperty(Name("Scroll"), d->ScrollFlag, false);
    bag.WriteProperty(Name("MaxLength"), d->Text1->MaxLength(), 0);
    bag.WriteProperty(Name("FormatString"), qint32(d->FormatStringMode), 0);
    bag.WriteProperty(Name("MouseRowColChange"), qint32(d->MouseRowColChangeMode), 0);
}
