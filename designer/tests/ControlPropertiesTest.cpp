// The controls' Qt properties: every stored setting is one, named as its
// getter, wired to that getter and setter, offered to Designer with its named
// values, and kept when the control saves and restores its settings.
#include "PluginFixture.h"
#include "QtPrinters.h"

#include <Cellaro/Cellaro.h>
#include <ControlHost/PropertyBag.h>
#include <Vistel/Vistel.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QMetaProperty>
#include <functional>
#include <memory>
#include <set>

using namespace PluginFixture;

namespace {

// One stored setting: a value unlike the newly placed control's, the
// getter that must return it after the property is written, and what the
// property then reads when that differs from the value (a colour, written
// as its stored number, reads as the QColor on screen).
template <class Control>
struct Row {
    const char* name;
    QVariant value;
    std::function<QVariant(const Control&)> get;
    QVariant reads = {};
};

// The colour on screen of a system colour, from the application's palette,
// in eight bits a channel.
QVariant Shown(QPalette::ColorRole role) { return QColor(QApplication::palette().color(role).rgb()); }
QVariant Shown(int red, int green, int blue) { return QColor(red, green, blue); }

QFont OtherFont() {
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSizeF(12);
    font.setBold(true);
    return font;
}

template <class Enum>
QVariant E(Enum value) { return QVariant::fromValue(value); }

// The 36 stored entries of the grid control except "MouseIcon", which is
// checked on its own below.
const std::vector<Row<Cellaro>>& GridRows() {
    using C = Cellaro;
    static const std::vector<Row<Cellaro>> rows = {
        {"TextEdit", true, [](const C& c) { return QVariant(c.TextEdit()); }},
        {"Cols", 7, [](const C& c) { return QVariant(c.Cols()); }},
        {"Col", 0, [](const C& c) { return QVariant(c.Col()); }},
        {"Rows", 9, [](const C& c) { return QVariant(c.Rows()); }},
        {"Row", 0, [](const C& c) { return QVariant(c.Row()); }},
        {"BackColor", 0x00FFFFu, [](const C& c) { return QVariant(c.BackColor()); }, Shown(255, 255, 0)},
        {"BackColorBkg", 0x80000005u, [](const C& c) { return QVariant(c.BackColorBkg()); }, Shown(QPalette::Base)},
        {"BackColorFixed", 0xE0E0E0u, [](const C& c) { return QVariant(c.BackColorFixed()); }, Shown(224, 224, 224)},
        {"BackColorSel", 0xC0FFFFu, [](const C& c) { return QVariant(c.BackColorSel()); }, Shown(255, 255, 192)},
        {"ForeColor", 0x800000u, [](const C& c) { return QVariant(c.ForeColor()); }, Shown(0, 0, 128)},
        {"ForeColorFixed", 0xFFu, [](const C& c) { return QVariant(c.ForeColorFixed()); }, Shown(255, 0, 0)},
        {"ForeColorSel", 0x80000012u, [](const C& c) { return QVariant(c.ForeColorSel()); }, Shown(QPalette::ButtonText)},
        {"GridColor", 0x80000010u, [](const C& c) { return QVariant(c.GridColor()); }, Shown(QPalette::Dark)},
        {"GridColorFixed", 0x808080u, [](const C& c) { return QVariant(c.GridColorFixed()); }, Shown(128, 128, 128)},
        {"FixedCols", 0, [](const C& c) { return QVariant(c.FixedCols()); }},
        {"FixedRows", 2, [](const C& c) { return QVariant(c.FixedRows()); }},
        {"GridLines", E(C::flexGridInset), [](const C& c) { return E(c.GridLines()); }},
        {"GridLinesFixed", E(C::flexGridRaised), [](const C& c) { return E(c.GridLinesFixed()); }},
        {"GridLineWidth", 3, [](const C& c) { return QVariant(int(c.GridLineWidth())); }},
        {"PictureType", E(C::flexPictureMonochrome), [](const C& c) { return E(c.PictureType()); }},
        {"TextStyle", E(C::flexTextRaised), [](const C& c) { return E(c.TextStyle()); }},
        {"TextStyleFixed", E(C::flexTextInsetLight), [](const C& c) { return E(c.TextStyleFixed()); }},
        {"AllowBigSelection", false, [](const C& c) { return QVariant(c.AllowBigSelection()); }},
        {"Appearance", E(C::flexFlat), [](const C& c) { return E(c.Appearance()); }},
        {"BorderStyle", E(C::flexBorderNone), [](const C& c) { return E(c.BorderStyle()); }},
        {"Enabled", false, [](const C& c) { return QVariant(c.Enabled()); }},
        {"HighLight", E(C::flexHighlightWithFocus), [](const C& c) { return E(c.HighLight()); }},
        {"MousePointer", E(C::flexCross), [](const C& c) { return E(c.MousePointer()); }},
        {"SelectionMode", E(C::flexSelectionByRow), [](const C& c) { return E(c.SelectionMode()); }},
        {"AllowUserResizing", E(C::flexResizeBoth), [](const C& c) { return E(c.AllowUserResizing()); }},
        {"Font", OtherFont(), [](const C& c) { return QVariant(c.Font()); }},
        {"Scroll", true, [](const C& c) { return QVariant(c.Scroll()); }},
        {"MaxLength", 12, [](const C& c) { return QVariant(c.MaxLength()); }},
        {"FormatString", E(C::vbNumber), [](const C& c) { return E(c.FormatString()); }},
        {"MouseRowColChange", E(C::vbMouseBothButton), [](const C& c) { return E(c.MouseRowColChange()); }},
    };
    return rows;
}

// The 15 stored entries of the link label.
const std::vector<Row<Vistel>>& LinkRows() {
    using V = Vistel;
    static const std::vector<Row<Vistel>> rows = {
        {"MouseIcon", E(V::IE_HAND), [](const V& v) { return E(v.MouseIcon()); }},
        {"BackColor", 0xC0FFFFu, [](const V& v) { return QVariant(v.BackColor()); }, Shown(255, 255, 192)},
        {"ForeColor", 0xFF0000u, [](const V& v) { return QVariant(v.ForeColor()); }, Shown(0, 0, 255)},
        {"Enabled", false, [](const V& v) { return QVariant(v.Enabled()); }},
        {"Font", OtherFont(), [](const V& v) { return QVariant(v.Font()); }},
        {"BorderStyle", E(V::FixedSingle), [](const V& v) { return E(v.BorderStyle()); }},
        {"Alignment", E(V::Center), [](const V& v) { return E(v.Alignment()); }},
        {"Appearance", E(V::Flat), [](const V& v) { return E(v.Appearance()); }},
        {"AutoSize", true, [](const V& v) { return QVariant(v.AutoSize()); }},
        {"Caption", QStringLiteral("Наш сайт"), [](const V& v) { return QVariant(v.Caption()); }},
        {"MouseOverBackColor", 0x80000005u, [](const V& v) { return QVariant(v.MouseOverBackColor()); }, Shown(QPalette::Base)},
        {"MouseOverForeColor", 0xFFu, [](const V& v) { return QVariant(v.MouseOverForeColor()); }, Shown(255, 0, 0)},
        {"MouseOverUnderlined", true, [](const V& v) { return QVariant(v.MouseOverUnderlined()); }},
        {"ExecuteType", E(V::CLICK_EVENT), [](const V& v) { return E(v.ExecuteType()); }},
        {"Execute", QStringLiteral("https://example.ru/"), [](const V& v) { return QVariant(v.Execute()); }},
    };
    return rows;
}

// The names of the class's own properties, in declaration order.
QStringList OwnProperties(const QMetaObject& meta) {
    QStringList names;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) names << QString::fromLatin1(meta.property(i).name());
    return names;
}

template <class Control>
QStringList RowNames(const std::vector<Row<Control>>& rows) {
    QStringList names;
    for (const Row<Control>& row : rows) names << QString::fromLatin1(row.name);
    return names;
}

// Each property, written alone on a newly placed control, reaches its
// getter, reads back, notifies once under its own name, and survives the
// control's own saving and restoring.
template <class Control>
void CheckRows(const std::vector<Row<Control>>& rows) {
    for (const Row<Control>& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<Control> control(Create<Control>());
        ASSERT_NE(control, nullptr);
        const QMetaProperty property = control->metaObject()->property(control->metaObject()->indexOfProperty(row.name));
        ASSERT_TRUE(property.isValid());
        EXPECT_TRUE(property.isWritable());
        EXPECT_TRUE(property.isDesignable());
        EXPECT_TRUE(property.isStored());
        EXPECT_EQ(property.notifySignal().name(), QByteArray("PropertyChanged"));
        ASSERT_NE(row.get(*control), row.value) << "the row's value must differ from the newly placed one";

        QStringList notified;
        QObject::connect(control.get(), &Control::PropertyChanged, [&](const QString& name) { notified << name; });
        EXPECT_TRUE(control->setProperty(row.name, row.value));
        EXPECT_EQ(row.get(*control), row.value);
        EXPECT_EQ(control->property(row.name), row.reads.isValid() ? row.reads : row.value);
        EXPECT_TRUE(notified.contains(QString::fromLatin1(row.name))) << notified.join(',').toStdString();

        ControlHost::PropertyBag bag;
        control->WriteProperties(bag);
        std::unique_ptr<Control> restored(Create<Control>());
        restored->ReadProperties(bag);
        EXPECT_EQ(row.get(*restored), row.value);
    }
}

}  // namespace

TEST(ControlProperties, GridDeclaresEveryStoredSettingInTheOrderAFormAppliesThem) {
    QStringList expected = RowNames(GridRows());
    expected.insert(expected.indexOf("MousePointer"), QStringLiteral("MouseIcon"));
    EXPECT_EQ(OwnProperties(Cellaro::staticMetaObject), expected);
}

TEST(ControlProperties, LinkLabelDeclaresEveryStoredSettingWithExecuteTypeBeforeExecute) {
    EXPECT_EQ(OwnProperties(Vistel::staticMetaObject), RowNames(LinkRows()));
}

TEST(ControlProperties, EveryGridPropertyIsWiredToItsGetterAndStoredSetting) { CheckRows(GridRows()); }

TEST(ControlProperties, EveryLinkLabelPropertyIsWiredToItsGetterAndStoredSetting) { CheckRows(LinkRows()); }

TEST(ControlProperties, GridMouseIconIsAPictureProperty) {
    std::unique_ptr<Cellaro> grid(Create<Cellaro>());
    ASSERT_NE(grid, nullptr);
    QPixmap icon(16, 16);
    icon.fill(Qt::red);
    EXPECT_TRUE(grid->setProperty("MouseIcon", icon));
    EXPECT_EQ(grid->MouseIcon().toImage(), icon.toImage());
    EXPECT_TRUE(grid->property("MouseIcon").value<QPixmap>().toImage() == icon.toImage());
}

// Designer offers an enumerated property's named values; the names are the
// control's own.
TEST(ControlProperties, EnumeratedPropertiesOfferTheirNamedValues) {
    struct Case {
        const QMetaObject* meta;
        const char* property;
        QStringList keys;
    };
    const Case cases[] = {
        {&Cellaro::staticMetaObject, "FormatString", {"vbString", "vbNumber"}},
        {&Cellaro::staticMetaObject, "MouseRowColChange", {"vbMouseLeftButton", "vbMouseBothButton"}},
        {&Cellaro::staticMetaObject, "GridLines", {"flexGridNone", "flexGridFlat", "flexGridInset", "flexGridRaised"}},
        {&Cellaro::staticMetaObject, "SelectionMode", {"flexSelectionFree", "flexSelectionByRow", "flexSelectionByColumn"}},
        {&Cellaro::staticMetaObject, "AllowUserResizing",
         {"flexResizeNone", "flexResizeColumns", "flexResizeRows", "flexResizeBoth"}},
        {&Vistel::staticMetaObject, "ExecuteType", {"URL", "E_MAIL", "UNLOAD_CMD", "CLICK_EVENT"}},
        {&Vistel::staticMetaObject, "MouseIcon", {"ARROW", "IE_HAND"}},
        {&Vistel::staticMetaObject, "Alignment", {"LeftJustify", "RightJustify", "Center"}},
        {&Vistel::staticMetaObject, "BorderStyle", {"BorderNone", "FixedSingle"}},
        {&Vistel::staticMetaObject, "Appearance", {"Flat", "ThreeD"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        const QMetaProperty property = c.meta->property(c.meta->indexOfProperty(c.property));
        ASSERT_TRUE(property.isEnumType());
        const QMetaEnum enumeration = property.enumerator();
        QStringList keys;
        for (int i = 0; i < enumeration.keyCount(); ++i) {
            keys << QString::fromLatin1(enumeration.key(i));
            EXPECT_EQ(enumeration.value(i), i) << enumeration.key(i);
        }
        EXPECT_EQ(keys, c.keys);
    }
}

// The colour properties as Designer sees them: a QColor to edit, stored as a
// plain colour when one is picked, and a reset that brings back the newly
// placed colour itself (a system colour, not the colour it shows today).
template <class Control>
void CheckColorRows(const std::vector<Row<Control>>& rows) {
    int colors = 0;
    for (const Row<Control>& row : rows) {
        if (!row.reads.isValid()) continue;  // not a colour
        ++colors;
        SCOPED_TRACE(row.name);
        std::unique_ptr<Control> control(Create<Control>());
        std::unique_ptr<Control> fresh(Create<Control>());
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->property(row.name).metaType(), QMetaType::fromType<QColor>());

        EXPECT_TRUE(control->setProperty(row.name, QColor(0x12, 0x34, 0x56)));
        EXPECT_EQ(row.get(*control), QVariant(0x563412u)) << "red in the low byte, blue in the third";
        EXPECT_EQ(control->property(row.name), QVariant(QColor(0x12, 0x34, 0x56)));

        const QMetaProperty property = control->metaObject()->property(control->metaObject()->indexOfProperty(row.name));
        ASSERT_TRUE(property.isResettable());
        EXPECT_TRUE(property.reset(control.get()));
        EXPECT_EQ(row.get(*control), row.get(*fresh));
    }
    EXPECT_GT(colors, 0);
}

TEST(ControlProperties, GridColoursAreEditedAsQColorAndResetToTheNewlyPlacedColour) {
    CheckColorRows(GridRows());
    // A newly placed grid's window background stays the system colour after a reset.
    std::unique_ptr<Cellaro> grid(Create<Cellaro>());
    grid->setBackColor(0xFFu);
    grid->metaObject()->property(grid->metaObject()->indexOfProperty("BackColor")).reset(grid.get());
    EXPECT_EQ(grid->BackColor(), 0x80000005u);
}

TEST(ControlProperties, LinkLabelColoursAreEditedAsQColorAndResetToTheNewlyPlacedColour) {
    CheckColorRows(LinkRows());
    std::unique_ptr<Vistel> link(Create<Vistel>());
    link->setBackColor(0xFFu);
    link->metaObject()->property(link->metaObject()->indexOfProperty("BackColor")).reset(link.get());
    EXPECT_EQ(link->BackColor(), 0x8000000Fu);
}

// The members take a QColor too, which is what uic's code for a form with
// <color> properties calls: the colour's red, green and blue, a plain colour.
TEST(ControlProperties, ColourSettersTakeAQColorAsAPlainColour) {
    std::unique_ptr<Cellaro> grid(Create<Cellaro>());
    std::unique_ptr<Vistel> link(Create<Vistel>());
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(link, nullptr);
    grid->setGridColorFixed(QColor(0xAB, 0xCD, 0xEF));
    link->setMouseOverForeColor(QColor(Qt::blue));
    EXPECT_EQ(grid->GridColorFixed(), 0xEFCDABu);
    EXPECT_EQ(link->MouseOverForeColor(), 0xFF0000u);
}
