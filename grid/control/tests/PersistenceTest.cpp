// Starting, laying out, restoring and saving the control: the stored
// settings in their order with their defaults, the data-column arrays after
// a restore, the registry creating the control by class name.
#include "ControlFixture.h"

#include <ControlHost/ControlRegistry.h>
#include <ControlHost/FontMapping.h>
#include <ControlHost/PropertyBag.h>

#include <memory>

namespace {

using ControlHost::PropertyBag;

// The calculator's schedule grids as their forms store them.
PropertyBag ScheduleGridBag() {
    // Rows is not among the entries, so a restore of this bag leaves it at its default of 2. Cols,
    // Row and FixedCols are given, and the colours are stored as the raw numbers a form file
    // holds.
    PropertyBag bag;
    bag.WriteProperty("TextEdit", false);
    bag.WriteProperty("Cols", 7);
    bag.WriteProperty("Row", 1);
    bag.WriteProperty("BackColorFixed", quint32(0x8000000F));
    bag.WriteProperty("BackColorSel", quint32(0xC0FFFF));
    bag.WriteProperty("ForeColorFixed", qint32(0x80000012));  // a negative Long, as old forms keep it
    bag.WriteProperty("FixedCols", 0);
    bag.WriteProperty("AllowBigSelection", false);
    bag.WriteProperty("Appearance", 0);
    bag.WriteProperty("SelectionMode", 1);
    bag.WriteProperty("Font", ControlHost::FormFont());
    // A null variant for MouseIcon restores as a null picture and is not refused.
    bag.WriteProperty("MouseIcon", QVariant());
    return bag;
}

using PersistenceTest = ControlFixture;

// InitProperties alone, with no bag read, must give the designed values below.
TEST_F(PersistenceTest, AFreshControlHasTheDesignedDefaults) {
    Cellaro fresh;
    fresh.InitProperties();
    // At 15 twips per pixel, 4800 / 15 = 320 and 3600 / 15 = 240.
    EXPECT_EQ(fresh.size(), QSize(320, 240));  // 4800 x 3600 twips
    EXPECT_EQ(fresh.Rows(), 2);
    EXPECT_EQ(fresh.Cols(), 2);
    EXPECT_EQ(fresh.FixedRows(), 1);
    EXPECT_EQ(fresh.FixedCols(), 1);
    EXPECT_FALSE(fresh.TextEdit());
    EXPECT_FALSE(fresh.Scroll());
    EXPECT_EQ(fresh.FormatString(), Cellaro::vbString);
    EXPECT_EQ(fresh.MouseRowColChange(), Cellaro::vbMouseLeftButton);
    EXPECT_THROW(fresh.DataColName(1), VbError);  // arrays are sized by a restore only
    // The control's own line edit named Text1 starts hidden.
    EXPECT_TRUE(fresh.findChild<QLineEdit*>("Text1")->isHidden());
}

TEST_F(PersistenceTest, TheScheduleGridsBagRestoresTwoRowsOfSevenNamedColumns) {
    // The bag holds no Col entry, yet Col ends at 0 once FixedCols is 0.
    grid->ReadProperties(ScheduleGridBag());
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->Cols(), 7);
    EXPECT_EQ(grid->FixedCols(), 0);
    EXPECT_EQ(grid->FixedRows(), 1);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 0);
    EXPECT_FALSE(grid->TextEdit());
    EXPECT_FALSE(grid->AllowBigSelection());
    EXPECT_EQ(grid->Appearance(), Cellaro::flexFlat);
    EXPECT_EQ(grid->SelectionMode(), Cellaro::flexSelectionByRow);
    EXPECT_EQ(grid->BackColorSel(), 0xC0FFFFu);
    // Written as a signed 32-bit value, it reads back as the same bits through the unsigned colour
    // getter.
    EXPECT_EQ(grid->ForeColorFixed(), 0x80000012u);
    EXPECT_TRUE(grid->MouseIcon().isNull());
    // Each of the seven columns gets a data-column name and a size of 20. With FixedCols 0 the
    // number in the name equals the column index, and index 7, one past Cols - 1, raises VbError.
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(grid->DataColName(c), QStringLiteral("Поле %1").arg(c));
        EXPECT_EQ(grid->DataColSize(c), 20);
    }
    EXPECT_THROW(grid->DataColName(7), VbError);
    // Without a fixed column the view starts at column 0 (the month).
    EXPECT_EQ(grid->LeftCol(), 0);
    EXPECT_TRUE(grid->ColIsVisible(0));
}

TEST_F(PersistenceTest, AnEmptyBagRestoresTheDefaults) {
    // Three settings are moved away from their defaults first, so each default below is seen to be
    // put back and not merely kept.
    grid->setTextEdit(false);
    grid->setScroll(true);
    grid->setCols(5);
    // Forgets the names recorded by the three sets above, so the final list holds only what the
    // restore itself reports.
    changed.clear();
    grid->ReadProperties(PropertyBag());
    // A missing TextEdit entry restores as True, unlike the False that InitProperties gives a
    // fresh control.
    EXPECT_TRUE(grid->TextEdit());
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->Cols(), 2);
    EXPECT_EQ(grid->FixedRows(), 1);
    EXPECT_EQ(grid->FixedCols(), 1);
    EXPECT_FALSE(grid->Scroll());
    EXPECT_EQ(grid->FormatString(), Cellaro::vbString);
    EXPECT_EQ(grid->MouseRowColChange(), Cellaro::vbMouseLeftButton);
    EXPECT_EQ(grid->BackColor(), 0x80000005u);
    EXPECT_EQ(grid->GridLinesFixed(), Cellaro::flexGridInset);
    // The default Cols 2 with FixedCols 1 leaves column 1 as the only data column. It takes the
    // first name, and index 2 is past the array.
    EXPECT_EQ(grid->DataColName(1), "Поле 0");
    EXPECT_THROW(grid->DataColName(2), VbError);
    // Only the two object entries go through the control's own sets.
    EXPECT_EQ(changed, (QStringList{"MouseIcon", "Font"}));
}

TEST_F(PersistenceTest, ColIsRestoredBeforeFixedColsAndRows) {
    // The entries restore in the control's order, not the bag's. Col is set once Cols is 5 and
    // while FixedCols is still its default, and Row 8 is accepted because Rows has become 9 by
    // then.
    PropertyBag bag;
    bag.WriteProperty("Cols", 5);
    bag.WriteProperty("Col", 3);
    bag.WriteProperty("FixedCols", 4);
    bag.WriteProperty("Rows", 9);
    bag.WriteProperty("Row", 8);
    grid->ReadProperties(bag);
    EXPECT_EQ(grid->Cols(), 5);
    EXPECT_EQ(grid->Rows(), 9);
    EXPECT_EQ(grid->Row(), 8);
    EXPECT_EQ(grid->FixedCols(), 4);
    // Four fixed columns of five leave column 4 as the only data column, named with number 0.
    EXPECT_EQ(grid->DataColName(4), "Поле 0");
}

TEST_F(PersistenceTest, ARefusedValueStopsRestoringThere) {
    struct Case {
        const char* name;
        QVariant value;
    };
    // Each entry is refused: column 9 on four columns, a GridLines number outside its values, a
    // text where a colour is read and a number where a font is read.
    const Case cases[] = {{"Col", 9}, {"GridLines", 77}, {"BackColor", QString("blue")}, {"Font", 3}};
    for (const Case& c : cases) {
        // A new control for each case, so nothing from the previous refusal carries over.
        Cellaro control;
        PropertyBag bag;
        bag.WriteProperty("Cols", 4);
        bag.WriteProperty(c.name, c.value);
        bag.WriteProperty("Scroll", true);          // after every case's entry
        EXPECT_THROW(control.ReadProperties(bag), VbError) << c.name;
        EXPECT_EQ(control.Cols(), 4) << c.name;     // applied before the refusal
        EXPECT_FALSE(control.Scroll()) << c.name;   // not reached
        EXPECT_THROW(control.DataColName(1), VbError) << c.name;  // arrays not sized
    }
}

// Cols 1 with the default FixedCols 1 leaves no data column. The arrays are sized empty, and the
// restore still runs to its end and applies Scroll.
TEST_F(PersistenceTest, AGridWithoutDataColumnsRestoresWithEmptyArrays) {
    PropertyBag bag;
    bag.WriteProperty("Cols", 1);
    bag.WriteProperty("Scroll", true);
    grid->ReadProperties(bag);
    EXPECT_EQ(grid->Cols(), 1);
    EXPECT_TRUE(grid->Scroll());
    EXPECT_THROW(grid->DataColName(1), VbError);
}

TEST_F(PersistenceTest, SavingWritesOnlyChangedSettingsAndReadsBackTheSame) {
    PropertyBag empty;
    // Every setting read back from an empty bag equals its default, and only settings that differ
    // from their defaults are written, so the saved bag stays empty.
    grid->ReadProperties(empty);
    PropertyBag saved;
    grid->WriteProperties(saved);
    EXPECT_TRUE(saved.isEmpty()) << saved.toText().toStdString();

    // The schedule bag plus changes made through the setters afterwards. All of them must reach
    // the saved text.
    grid->ReadProperties(ScheduleGridBag());
    grid->setGridLineWidth(3);
    grid->setMaxLength(12);
    grid->setFormatString(Cellaro::vbNumber);
    grid->setMouseRowColChange(Cellaro::vbMouseBothButton);
    grid->setScroll(true);
    grid->setEnabled(false);
    QPixmap icon(4, 4);
    icon.fill(Qt::blue);
    grid->setMouseIcon(icon);
    // Written into the same bag that stayed empty above.
    grid->WriteProperties(saved);
    // The text form a form file keeps, read back into a new control.
    const auto text = saved.toText();
    // In the text form the colour is written as &H, eight hex digits and a closing &.
    EXPECT_TRUE(text.contains("BackColorSel = &H00C0FFFF&")) << text.toStdString();
    // fromText gives an empty optional when it cannot parse the text, and the ASSERT stops there.
    const std::optional<PropertyBag> back = PropertyBag::fromText(text);
    ASSERT_TRUE(back);
    Cellaro copy;
    copy.ReadProperties(*back);
    PropertyBag again;
    copy.WriteProperties(again);
    // Restoring the text and saving again gives the identical text, so the round trip loses and
    // reformats nothing.
    EXPECT_EQ(again.toText(), text);
    EXPECT_EQ(copy.GridLineWidth(), 3);
    EXPECT_EQ(copy.MaxLength(), 12);
    EXPECT_EQ(copy.FormatString(), Cellaro::vbNumber);
    EXPECT_EQ(copy.MouseRowColChange(), Cellaro::vbMouseBothButton);
    EXPECT_FALSE(copy.Enabled());
    // The icon is stored as a picture, and a pixel of the restored icon keeps its blue.
    EXPECT_EQ(copy.MouseIcon().toImage().pixelColor(1, 1), QColor(Qt::blue));
    EXPECT_EQ(copy.Cols(), 7);
}

TEST_F(PersistenceTest, AnUnnamedEnumerationValueSurvivesSavingAndRestoring) {
    PropertyBag bag;
    // A FormatString number that the restore keeps as it stands and the save writes back
    // unchanged.
    bag.WriteProperty("FormatString", 7);
    grid->ReadProperties(bag);
    EXPECT_EQ(qint32(grid->FormatString()), 7);
    PropertyBag saved;
    grid->WriteProperties(saved);
    // The lower-case key still finds the FormatString entry, so the bag looks names up without
    // regard to case.
    EXPECT_EQ(saved.ReadProperty("formatstring").toInt(), 7);
}

TEST_F(PersistenceTest, TheGridFillsTheControlWhenItIsResized) {
    grid->resize(620, 400);  // 9300 x 6000 twips
    // The fixture's widget() must take the control's full new size, placed at the origin.
    EXPECT_EQ(widget()->geometry(), QRect(0, 0, 620, 400));
}

TEST_F(PersistenceTest, TheRegistryCreatesTheControlByClassName) {
    ASSERT_TRUE(Cellaro::RegisterClass());
    auto& registry = ControlHost::ControlRegistry::instance();
    // The class is asked for in lower case and created below in mixed case, so the registry
    // compares class names without regard to case.
    EXPECT_TRUE(registry.contains("cellaro_control.cellaro"));
    QWidget host;
    const PropertyBag bag = ScheduleGridBag();
    // create takes the parent, the extender name and the bag to restore from. The unique_ptr owns
    // the result, and qobject_cast gives null if the result is not a Cellaro.
    std::unique_ptr<QWidget> created(registry.create("Cellaro_Control.Cellaro", &host, "Cellaro2", &bag));
    auto* control = qobject_cast<Cellaro*>(created.get());
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->ExtenderName(), "Cellaro2");
    EXPECT_EQ(control->Cols(), 7);
    // Without a bag the control gets its designed values, so TextEdit reads False as on a fresh
    // control, not the True that an empty bag restores.
    std::unique_ptr<QWidget> placed(registry.create("Cellaro_Control.Cellaro", &host, "Cellaro1"));
    EXPECT_FALSE(qobject_cast<Cellaro*>(placed.get())->TextEdit());
}

}  // namespace
