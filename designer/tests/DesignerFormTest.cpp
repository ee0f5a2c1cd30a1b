// Both controls inside Qt Designer's own form editor (the library Qt Designer
// is built from), with the plugin found in the designer/ folder of a plugin
// path as Designer finds it: what Designer writes into a form, resetting a
// property, and a newly placed link label.
#include "MessageLog.h"
#include "PluginFixture.h"
#include "QtPrinters.h"

#include <Cellaro/Cellaro.h>
#include <ControlHost/OleColor.h>
#include <Vistel/Vistel.h>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QBuffer>
#include <QMainWindow>
#include <QMetaProperty>
#include <QUiLoader>
#include <QXmlStreamReader>
#include <QtDesigner/QDesignerComponents>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerIntegration>
#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QExtensionManager>
#include <QtDesigner/QDesignerWidgetDataBaseInterface>
#include <map>
#include <memory>

using namespace PluginFixture;

namespace {

// The properties a saved form gives each widget, by widget name, in order.
using WrittenProperties = std::map<QString, QStringList>;

WrittenProperties PropertiesIn(const QString& form) {
    WrittenProperties written;
    QXmlStreamReader reader(form);
    QStringList widgets;  // the open <widget> elements
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("widget"))
            widgets << reader.attributes().value("name").toString();
        else if (reader.isEndElement() && reader.name() == QLatin1String("widget"))
            widgets.removeLast();
        else if (reader.isStartElement() && reader.name() == QLatin1String("property") && !widgets.isEmpty())
            written[widgets.last()] << reader.attributes().value("name").toString();
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return written;
}

// The kind of value (the element's name: "color", "UInt", ...) that a saved
// form gives one property of one widget, or an empty text.
QString ValueKind(const QString& form, const QString& widget, const QString& property) {
    QXmlStreamReader reader(form);
    QStringList widgets;  // the open <widget> elements
    bool inProperty = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("widget")) {
            widgets << reader.attributes().value("name").toString();
        } else if (reader.isEndElement() && reader.name() == QLatin1String("widget")) {
            widgets.removeLast();
        } else if (reader.isStartElement() && reader.name() == QLatin1String("property")) {
            inProperty = !widgets.isEmpty() && widgets.last() == widget && reader.attributes().value("name") == property;
        } else if (reader.isStartElement() && inProperty) {
            return reader.name().toString();
        }
    }
    return {};
}

QString ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

const QString EmptyForm = QStringLiteral(
    "<ui version=\"4.0\"><class>F</class><widget class=\"QWidget\" name=\"F\"><property name=\"geometry\">"
    "<rect><x>0</x><y>0</y><width>400</width><height>300</height></rect></property></widget></ui>");

// Designer's form editor with the plugin loaded, one for all tests (it loads
// its plugins once), and a fresh form window for each test.
class DesignerForm : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Designer looks for custom widget plugins in <plugin path>/designer.
        QCoreApplication::addLibraryPath(QDir(PluginFolder()).absoluteFilePath(".."));
        core_ = QDesignerComponents::createFormEditor(nullptr);
        QDesignerComponents::initializePlugins(core_);
        integration_ = new QDesignerIntegration(core_, nullptr);
        window_ = new QMainWindow;
    }
    static void TearDownTestSuite() {
        delete window_;
        delete integration_;
        delete core_;
    }
    void SetUp() override {
        form_ = core_->formWindowManager()->createFormWindow(window_);
        window_->setCentralWidget(form_);
        window_->show();
    }
    void TearDown() override { core_->formWindowManager()->removeFormWindow(form_); }

    QDesignerFormWindowInterface* Open(const QString& contents) {
        EXPECT_TRUE(form_->setContents(contents));
        core_->formWindowManager()->setActiveFormWindow(form_);
        QApplication::processEvents();
        return form_;
    }
    template <class Control>
    Control* Find(const char* name) { return form_->mainContainer()->findChild<Control*>(QLatin1String(name)); }

    // Pastes a control the way Designer places one: Designer names it after
    // the snippet's name, made unique on the form.
    void Paste(const QString& className, const QString& name) {
        QApplication::clipboard()->setText(QStringLiteral(
            "<ui version=\"4.0\"><widget class=\"QWidget\" name=\"__qt_fake_top_level\">"
            "<widget class=\"%1\" name=\"%2\"><property name=\"geometry\"><rect><x>10</x><y>10</y>"
            "<width>121</width><height>17</height></rect></property></widget></widget></ui>").arg(className, name));
        // The paste action follows the clipboard when the active form changes.
        core_->formWindowManager()->setActiveFormWindow(nullptr);
        core_->formWindowManager()->setActiveFormWindow(form_);
        QApplication::processEvents();
        core_->formWindowManager()->action(QDesignerFormWindowManagerInterface::PasteAction)->trigger();
        QApplication::processEvents();
    }

    static QDesignerFormEditorInterface* core_;
    static QDesignerIntegration* integration_;
    static QMainWindow* window_;
    QDesignerFormWindowInterface* form_ = nullptr;
};

QDesignerFormEditorInterface* DesignerForm::core_ = nullptr;
QDesignerIntegration* DesignerForm::integration_ = nullptr;
QMainWindow* DesignerForm::window_ = nullptr;

}  // namespace

TEST_F(DesignerForm, DesignerListsBothControlsInTheirGroupWithTheirHeaders) {
    QDesignerWidgetDataBaseInterface* widgets = core_->widgetDataBase();
    for (const char* className : {"Cellaro", "Vistel"}) {
        SCOPED_TRACE(className);
        const int index = widgets->indexOfClassName(QLatin1String(className));
        ASSERT_GE(index, 0);
        EXPECT_EQ(widgets->item(index)->group(), QStringLiteral("Pavora"));
        EXPECT_TRUE(widgets->item(index)->isCustom());
        EXPECT_EQ(widgets->item(index)->includeFile(), QStringLiteral("%1/%1.h").arg(className));
    }
}

// A form keeps exactly the settings that differ from a newly placed control:
// Designer writes back what the file holds and nothing else.
TEST_F(DesignerForm, DesignerWritesOnlyTheSettingsThatDifferFromANewlyPlacedControl) {
    const QString file = ReadFile(FormFile("BothControls.ui"));
    Open(file);
    ASSERT_NE(Find<Cellaro>("Cellaro1"), nullptr);
    EXPECT_EQ(Find<Cellaro>("Cellaro1")->Rows(), 12);
    const WrittenProperties before = PropertiesIn(file);
    const WrittenProperties after = PropertiesIn(form_->contents());
    EXPECT_EQ(after.at("Cellaro1"), before.at("Cellaro1"));
    // Designer writes in the declared order, so MouseIcon comes first.
    QStringList link = before.at("Vistel1");
    link.move(link.indexOf("MouseIcon"), 1);
    EXPECT_EQ(after.at("Vistel1"), link);
}

TEST_F(DesignerForm, ChangedPropertyIsWrittenAndResettingItTakesItOut) {
    Open(ReadFile(FormFile("BothControls.ui")));
    Cellaro* grid = Find<Cellaro>("Cellaro1");
    ASSERT_NE(grid, nullptr);
    form_->cursor()->setWidgetProperty(grid, QStringLiteral("BackColor"), QVariant(quint32(0xFF)));
    EXPECT_EQ(grid->BackColor(), 0xFFu);
    EXPECT_TRUE(PropertiesIn(form_->contents()).at("Cellaro1").contains("BackColor"));

    for (const char* property : {"BackColor", "BackColorSel", "FormatString"})
        form_->cursor()->resetWidgetProperty(grid, QLatin1String(property));
    EXPECT_EQ(grid->BackColor(), ControlHost::SysWindowBackground);
    EXPECT_EQ(grid->BackColorSel(), ControlHost::SysHighlight);
    EXPECT_EQ(grid->FormatString(), Cellaro::vbString);
    const QStringList written = PropertiesIn(form_->contents()).at("Cellaro1");
    for (const char* property : {"BackColor", "BackColorSel", "FormatString"})
        EXPECT_FALSE(written.contains(QLatin1String(property))) << property;
    EXPECT_TRUE(written.contains("Rows"));
}

// The whole path of a form: designed in Designer, saved, and loaded by a
// program with QUiLoader, which gets both controls as Designer showed them.
TEST_F(DesignerForm, FormSavedByDesignerLoadsInAProgramWithEverySetting) {
    Open(ReadFile(FormFile("BothControls.ui")));
    Cellaro* grid = Find<Cellaro>("Cellaro1");
    Vistel* link = Find<Vistel>("Vistel1");
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(link, nullptr);
    QDesignerFormWindowCursorInterface* cursor = form_->cursor();
    cursor->setWidgetProperty(grid, QStringLiteral("GridLinesFixed"), QVariant::fromValue(Cellaro::flexGridRaised));
    cursor->setWidgetProperty(grid, QStringLiteral("BackColor"), QVariant(quint32(ControlHost::SysButtonFace)));
    cursor->setWidgetProperty(grid, QStringLiteral("Enabled"), false);
    cursor->setWidgetProperty(link, QStringLiteral("Caption"), QStringLiteral("Наш сайт"));
    cursor->setWidgetProperty(link, QStringLiteral("BorderStyle"), QVariant::fromValue(Vistel::FixedSingle));
    ASSERT_EQ(grid->GridLinesFixed(), Cellaro::flexGridRaised);

    QByteArray saved = form_->contents().toUtf8();
    QBuffer buffer(&saved);
    QUiLoader loader;
    loader.clearPluginPaths();
    loader.addPluginPath(PluginFolder());
    std::unique_ptr<QWidget> loaded(loader.load(&buffer));
    ASSERT_NE(loaded, nullptr) << loader.errorString().toStdString();
    for (QWidget* designed : {static_cast<QWidget*>(grid), static_cast<QWidget*>(link)}) {
        QWidget* copy = loaded->findChild<QWidget*>(designed->objectName());
        ASSERT_NE(copy, nullptr) << designed->objectName().toStdString();
        const QMetaObject* meta = designed->metaObject();
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const char* name = meta->property(i).name();
            if (meta->property(i).metaType().id() == QMetaType::QPixmap) continue;  // no picture set
            EXPECT_EQ(copy->property(name), designed->property(name)) << designed->objectName().toStdString() << "." << name;
        }
    }
}

// The colour properties are colours in Designer's property editor (its
// colour picker), a picked colour is saved as a <color>, and the form read
// back, by Designer or by a program, has the colours that were picked.
TEST_F(DesignerForm, ColoursPickedInDesignerAreSavedAsColoursAndReadBack) {
    Open(ReadFile(FormFile("BothControls.ui")));
    Cellaro* grid = Find<Cellaro>("Cellaro1");
    Vistel* link = Find<Vistel>("Vistel1");
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(link, nullptr);
    const struct {
        QWidget* control;
        QStringList colours;
    } controls[] = {
        {grid, {"BackColor", "BackColorBkg", "BackColorFixed", "BackColorSel", "ForeColor", "ForeColorFixed",
                "ForeColorSel", "GridColor", "GridColorFixed"}},
        {link, {"BackColor", "ForeColor", "MouseOverBackColor", "MouseOverForeColor"}},
    };
    for (const auto& c : controls) {
        auto* sheet = qt_extension<QDesignerPropertySheetExtension*>(core_->extensionManager(), c.control);
        ASSERT_NE(sheet, nullptr);
        for (const QString& name : c.colours) {
            const int index = sheet->indexOf(name);
            ASSERT_GE(index, 0) << name.toStdString();
            EXPECT_EQ(sheet->property(index).metaType(), QMetaType::fromType<QColor>()) << name.toStdString();
        }
    }

    QDesignerFormWindowCursorInterface* cursor = form_->cursor();
    cursor->setWidgetProperty(grid, QStringLiteral("BackColor"), QColor(0x12, 0x34, 0x56));
    cursor->setWidgetProperty(grid, QStringLiteral("GridColorFixed"), QColor(Qt::red));
    cursor->setWidgetProperty(link, QStringLiteral("MouseOverForeColor"), QColor(0, 128, 0));
    EXPECT_EQ(grid->BackColor(), 0x563412u);
    const QString saved = form_->contents();
    EXPECT_EQ(ValueKind(saved, "Cellaro1", "BackColor"), QStringLiteral("color"));
    EXPECT_EQ(ValueKind(saved, "Cellaro1", "GridColorFixed"), QStringLiteral("color"));
    EXPECT_EQ(ValueKind(saved, "Vistel1", "MouseOverForeColor"), QStringLiteral("color"));
    EXPECT_EQ(ValueKind(saved, "Cellaro1", "BackColorBkg"), QString()) << "an unchanged colour stays out";

    QByteArray bytes = saved.toUtf8();
    QBuffer buffer(&bytes);
    QUiLoader loader;
    loader.clearPluginPaths();
    loader.addPluginPath(PluginFolder());
    std::unique_ptr<QWidget> loaded(loader.load(&buffer));
    ASSERT_NE(loaded, nullptr) << loader.errorString().toStdString();
    Open(saved);
    for (QWidget* form : {loaded.get(), form_->mainContainer()}) {
        auto* gridRead = form->findChild<Cellaro*>(QStringLiteral("Cellaro1"));
        auto* linkRead = form->findChild<Vistel*>(QStringLiteral("Vistel1"));
        ASSERT_NE(gridRead, nullptr);
        ASSERT_NE(linkRead, nullptr);
        EXPECT_EQ(gridRead->BackColor(), 0x563412u);
        EXPECT_EQ(gridRead->GridColorFixed(), 0x0000FFu);
        EXPECT_EQ(linkRead->MouseOverForeColor(), 0x008000u);
        EXPECT_EQ(gridRead->BackColorBkg(), 0x808080u);  // as newly placed
        EXPECT_EQ(gridRead->BackColorSel(), 0xC0FFFFu);  // from the file, a stored number before
    }
}

// A value typed into the property editor that the grid refuses leaves
// Designer running and the grid as it was.
TEST_F(DesignerForm, RefusedValueTypedInDesignerLeavesTheGridAsItWas) {
    Open(ReadFile(FormFile("BothControls.ui")));
    Cellaro* grid = Find<Cellaro>("Cellaro1");
    ASSERT_NE(grid, nullptr);
    MessageLog log;
    form_->cursor()->setWidgetProperty(grid, QStringLiteral("Col"), 50);
    EXPECT_EQ(grid->Col(), 5);
    EXPECT_TRUE(log.all().contains("Cellaro.Col: error 9")) << log.all().toStdString();
}

TEST_F(DesignerForm, NewlyPlacedLinkLabelShowsItsNameOnTheFormAsCaption) {
    Open(EmptyForm);
    Paste("Vistel", "vistel");
    Paste("Vistel", "vistel");
    ASSERT_NE(Find<Vistel>("vistel"), nullptr);
    ASSERT_NE(Find<Vistel>("vistel_2"), nullptr);
    EXPECT_EQ(Find<Vistel>("vistel")->Caption(), QStringLiteral("vistel"));
    EXPECT_EQ(Find<Vistel>("vistel_2")->Caption(), QStringLiteral("vistel_2"));
    // The caption is a setting of the form, so a program loading it shows it.
    const WrittenProperties written = PropertiesIn(form_->contents());
    EXPECT_TRUE(written.at("vistel_2").contains("Caption"));
    EXPECT_TRUE(form_->contents().contains("<string>vistel_2</string>"));
}

// A saved link label without a stored caption shows the stored default.
TEST_F(DesignerForm, LinkLabelReadFromAFormKeepsItsStoredCaption) {
    Open(QStringLiteral(
        "<ui version=\"4.0\"><class>F</class><widget class=\"QWidget\" name=\"F\">"
        "<widget class=\"Vistel\" name=\"Vistel1\"/></widget></ui>"));
    Vistel* link = Find<Vistel>("Vistel1");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->Caption(), QStringLiteral("lblLink"));
    EXPECT_FALSE(form_->isDirty());
}
