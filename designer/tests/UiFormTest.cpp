// .ui forms that hold both controls: read by QUiLoader as a program does,
// and written and read back by QFormBuilder.
#include "BothControlsForm.h"
#include "ColorsForm.h"
#include "ControlsFormBuilder.h"
#include "MessageLog.h"
#include "PluginFixture.h"
#include "QtPrinters.h"

#include <Cellaro/Cellaro.h>
#include <ControlHost/OleColor.h>
#include <Vistel/Vistel.h>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QMetaProperty>
#include <QUiLoader>
#include <memory>

using namespace PluginFixture;

namespace {

// Builds a widget tree from the .ui text in device and hands ownership of the top-level widget to
// the caller; QUiLoader returns null when the text cannot be built, and error then holds its
// explanation if the caller asked for it.
std::unique_ptr<QWidget> LoadWithUiLoader(QIODevice& device, QString* error = nullptr) {
    QUiLoader loader;
    // With the default plugin paths dropped, Cellaro and Vistel can only come from the build-tree
    // plugin, so an installed copy elsewhere cannot stand in for it.
    loader.clearPluginPaths();
    loader.addPluginPath(PluginFolder());
    std::unique_ptr<QWidget> form(loader.load(&device));
    if (error) *error = loader.errorString();
    return form;
}

// Reads one of the forms from the forms folder; a file that cannot be opened gives null without a
// failure of its own, and the caller's ASSERT_NE stops the test.
std::unique_ptr<QWidget> LoadUiFile(const QString& name) {
    QFile file(FormFile(name));
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    QString error;
    std::unique_ptr<QWidget> form = LoadWithUiLoader(file, &error);
    // Checked here rather than by the caller so the loader's error text is printed beside the
    // failure.
    EXPECT_NE(form, nullptr) << error.toStdString();
    return form;
}

// A form in memory with one grid whose properties are given as .ui text.
QByteArray GridForm(const QString& properties) {
    // The grid sits inside a top-level QWidget named F, so findChild on the loaded form reaches
    // Cellaro1 and the grid gets a parent as in a real form.
    return QStringLiteral(
               "<ui version=\"4.0\"><class>F</class><widget class=\"QWidget\" name=\"F\">"
               "<widget class=\"Cellaro\" name=\"Cellaro1\">%1</widget></widget></ui>")
        .arg(properties)
        .toUtf8();
}

// For example NumberProperty("Col", 9) gives <property name="Col"><number>9</number></property>,
// which GridForm places inside the grid's element.
QString NumberProperty(const char* name, int value) {
    return QStringLiteral("<property name=\"%1\"><number>%2</number></property>").arg(QLatin1String(name)).arg(value);
}

}  // namespace

TEST(UiForm, QUiLoaderKnowsBothControlsFromThePlugin) {
    QUiLoader loader;
    loader.clearPluginPaths();
    loader.addPluginPath(PluginFolder());
    // availableWidgets lists what the loader can create, which includes the classes of the plugins
    // on its paths.
    const QStringList available = loader.availableWidgets();
    EXPECT_TRUE(available.contains("Cellaro"));
    EXPECT_TRUE(available.contains("Vistel"));
}

TEST(UiForm, QUiLoaderGivesWorkingControlsWithEveryStoredSetting) {
    std::unique_ptr<QWidget> form = LoadUiFile(QStringLiteral("BothControls.ui"));
    ASSERT_NE(form, nullptr);

    auto* grid = form->findChild<Cellaro*>(QStringLiteral("Cellaro1"));
    auto* link = form->findChild<Vistel*>(QStringLiteral("Vistel1"));
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(link, nullptr);
    ExpectFormSettings(*grid, *link);
    // The geometry comes from the form, not from the control's newly placed size.
    EXPECT_EQ(grid->geometry(), QRect(8, 8, 464, 280));
    // What the form does not store stays as newly placed.
    EXPECT_EQ(grid->BackColor(), ControlHost::SysWindowBackground);
    EXPECT_EQ(grid->GridLinesFixed(), Cellaro::flexGridInset);
    EXPECT_TRUE(grid->Enabled());
    EXPECT_EQ(link->BackColor(), ControlHost::SysButtonFace);
    // A working grid.
    grid->Cells(11, 6).setText(QStringLiteral("1 234,50"));
    EXPECT_EQ(grid->TextMatrix(11, 6), QStringLiteral("1 234,50"));
}

// A form with colours stored as colours, as Designer saves a picked colour,
// and as stored numbers, as forms were saved before: both give the control
// the same stored colours.
TEST(UiForm, QUiLoaderGivesColoursStoredAsColoursAndAsNumbers) {
    std::unique_ptr<QWidget> form = LoadUiFile(QStringLiteral("ColorsForm.ui"));
    ASSERT_NE(form, nullptr);
    auto* grid = form->findChild<Cellaro*>(QStringLiteral("Cellaro1"));
    auto* link = form->findChild<Vistel*>(QStringLiteral("Vistel1"));
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(link, nullptr);
    ExpectFormColours(*grid, *link);
}

// A hand-edited form with a value the grid refuses: the loader reports it and
// builds the rest of the form.
TEST(UiForm, RefusedValueInAFormIsReportedAndTheRestIsApplied) {
    // Col 9 is out of range for the newly placed 2 columns and GridLineWidth 70000 is outside 1 to
    // 10, so both are refused and keep 1, while Rows 4, given between them, is still applied.
    QByteArray text = GridForm(NumberProperty("Col", 9) + NumberProperty("Rows", 4) + NumberProperty("GridLineWidth", 70000));
    QBuffer buffer(&text);
    // Created before the load so that the refusals reported while the loader sets properties are
    // collected in it.
    MessageLog log;
    std::unique_ptr<QWidget> form = LoadWithUiLoader(buffer);
    ASSERT_NE(form, nullptr);
    auto* grid = form->findChild<Cellaro*>(QStringLiteral("Cellaro1"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(grid->Rows(), 4);
    EXPECT_EQ(grid->GridLineWidth(), 1);
    EXPECT_TRUE(log.all().contains("Cellaro.Col: error 9")) << log.all().toStdString();
    EXPECT_TRUE(log.all().contains("Cellaro.GridLineWidth: error")) << log.all().toStdString();
}

// Every stored setting of both controls, changed from the newly placed
// state, goes through QFormBuilder's save and load unchanged.
TEST(UiForm, QFormBuilderSavesAndLoadsBothControlsWithTheirSettings) {
    QWidget form;
    form.setObjectName(QStringLiteral("ScheduleForm"));
    // Made through the plugin, so both controls start from the newly placed state that the round
    // trip is compared against.
    Cellaro* grid = Create<Cellaro>(&form);
    Vistel* link = Create<Vistel>(&form);
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(link, nullptr);
    grid->setObjectName(QStringLiteral("Cellaro1"));
    link->setObjectName(QStringLiteral("Vistel1"));

    grid->setTextEdit(true);
    // Cols and Rows are raised before Col, Row and FixedRows are set, because those are refused
    // when they fall outside the current size (Col 6 needs at least 7 columns).
    grid->setCols(8);
    grid->setRows(30);
    grid->setFixedCols(0);
    grid->setFixedRows(2);
    grid->setCol(6);
    grid->setRow(25);
    // Colours are set as stored colour numbers, so the round trip covers the numeric form as well
    // as the system colours below.
    grid->setBackColorSel(0xC0FFFF);
    grid->setGridColorFixed(ControlHost::SysButtonShadow);
    grid->setGridLines(Cellaro::flexGridRaised);
    grid->setGridLineWidth(4);
    grid->setSelectionMode(Cellaro::flexSelectionByColumn);
    grid->setAllowBigSelection(false);
    grid->setScroll(true);
    grid->setMaxLength(10);
    grid->setFormatString(Cellaro::vbNumber);
    grid->setMouseRowColChange(Cellaro::vbMouseBothButton);
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSizeF(11);
    grid->setFont(font);

    link->setCaption(QStringLiteral("Наш сайт"));
    link->setExecuteType(Vistel::E_MAIL);
    link->setExecute(QStringLiteral("mailto:author@example.ru"));
    link->setForeColor(0xFF0000);
    link->setMouseOverForeColor(0xFF);
    link->setMouseOverUnderlined(true);
    link->setAlignment(Vistel::RightJustify);
    link->setBorderStyle(Vistel::FixedSingle);
    link->setMouseIcon(Vistel::IE_HAND);

    ControlsFormBuilder builder;
    // Without the plugin folder the builder could not create Cellaro and Vistel when it loads the
    // saved text.
    builder.setPluginPath({PluginFolder()});
    QBuffer saved;
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    builder.save(&saved, &form);
    // Closing and reopening read-only keeps the written bytes and starts reading from their
    // beginning.
    saved.close();

    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    std::unique_ptr<QWidget> loaded(builder.load(&saved));
    ASSERT_NE(loaded, nullptr) << builder.errorString().toStdString() << "\n" << saved.data().toStdString();

    const struct {
        QWidget* original;
        const char* name;
    } controls[] = {{grid, "Cellaro1"}, {link, "Vistel1"}};
    for (const auto& control : controls) {
        QWidget* copy = loaded->findChild<QWidget*>(QLatin1String(control.name));
        ASSERT_NE(copy, nullptr) << control.name;
        EXPECT_STREQ(copy->metaObject()->className(), control.original->metaObject()->className());
        const QMetaObject* meta = control.original->metaObject();
        // Starting at propertyOffset compares only the properties the control class declares
        // itself, not those inherited from QWidget.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const char* name = meta->property(i).name();
            if (QByteArray(name) == "MouseIcon" && meta == &Cellaro::staticMetaObject) continue;  // no picture set
            // QVariant equality compares type and value, so a property that comes back as a
            // different type also fails.
            EXPECT_EQ(copy->property(name), control.original->property(name)) << control.name << "." << name;
        }
    }
}
