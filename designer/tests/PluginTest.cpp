// The plugin as Qt Designer loads it: one collection with both controls in a
// group of their own, the snippet a newly placed control starts from, and
// controls that work.
#include "MessageLog.h"
#include "PluginFixture.h"
#include "QtPrinters.h"

#include <Cellaro/Cellaro.h>
#include <PavoraCore/VbError.h>
#include <Vistel/Vistel.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QJsonObject>
#include <QXmlStreamReader>
#include <memory>

using namespace PluginFixture;

namespace {

// What the snippet of domXml() places on the form.
struct Snippet {
    QString className, name, header, headerLocation;
    int width = 0, height = 0;
};

Snippet ReadSnippet(const QString& xml) {
    Snippet snippet;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) continue;
        const auto name = reader.name();
        if (name == QLatin1String("widget")) {
            snippet.className = reader.attributes().value("class").toString();
            snippet.name = reader.attributes().value("name").toString();
        } else if (name == QLatin1String("width")) {
            snippet.width = reader.readElementText().toInt();
        } else if (name == QLatin1String("height")) {
            snippet.height = reader.readElementText().toInt();
        } else if (name == QLatin1String("header")) {
            snippet.headerLocation = reader.attributes().value("location").toString();
            snippet.header = reader.readElementText();
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return snippet;
}

}  // namespace

TEST(DesignerPlugin, IsFoundByDesignerAsACollectionOfBothControlsInOneGroup) {
    QPluginLoader loader(PluginFile());
    EXPECT_EQ(loader.metaData().value("IID").toString(),
              QStringLiteral("org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface"));
    ASSERT_NE(Collection(), nullptr);

    QStringList names;
    for (QDesignerCustomWidgetInterface* widget : Collection()->customWidgets()) {
        names << widget->name();
        EXPECT_EQ(widget->group(), QStringLiteral("Pavora")) << widget->name().toStdString();
        EXPECT_FALSE(widget->icon().isNull()) << widget->name().toStdString();
        EXPECT_FALSE(widget->icon().pixmap(32).toImage().isNull()) << widget->name().toStdString();
        EXPECT_TRUE(widget->toolTip().startsWith(widget->name() + QLatin1String(": "))) << widget->toolTip().toStdString();
        EXPECT_FALSE(widget->whatsThis().isEmpty());
        EXPECT_FALSE(widget->isContainer());
    }
    EXPECT_EQ(names, QStringList({"Cellaro", "Vistel"}));
}

TEST(DesignerPlugin, SnippetPlacesEachControlAtItsNewlyPlacedSizeWithItsPublicHeader) {
    struct Case {
        const char* className;
        const char* name;
        const char* header;
        int width, height;
    };
    // Cellaro: 4800 x 3600 twips; Vistel: 1815 x 255 twips (15 twips a pixel).
    const Case cases[] = {
        {"Cellaro", "cellaro", "Cellaro/Cellaro.h", 320, 240},
        {"Vistel", "vistel", "Vistel/Vistel.h", 121, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        QDesignerCustomWidgetInterface* widget = WidgetInterface(c.className);
        ASSERT_NE(widget, nullptr);
        const Snippet snippet = ReadSnippet(widget->domXml());
        EXPECT_EQ(snippet.className, c.className);
        EXPECT_EQ(snippet.name, c.name);
        EXPECT_EQ(snippet.width, c.width);
        EXPECT_EQ(snippet.height, c.height);
        EXPECT_EQ(snippet.header, c.header);
        EXPECT_EQ(snippet.headerLocation, "global");
        EXPECT_EQ(widget->includeFile(), c.header);
        // The header uic names is one the packages install.
        const QString dir = QLatin1String(c.className) == QLatin1String("Cellaro") ? "grid/control/include/" : "linklabel/include/";
        EXPECT_TRUE(QFile::exists(qEnvironmentVariable("PAVORA_SOURCE_DIR") + "/" + dir + c.header));
    }
}

TEST(DesignerPlugin, CreatesWorkingControlsThatStartAsNewlyPlaced) {
    QWidget form;
    Cellaro* grid = Create<Cellaro>(&form);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->parentWidget(), &form);
    EXPECT_STREQ(grid->metaObject()->className(), "Cellaro");  // what Designer writes into the form
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->Cols(), 2);
    EXPECT_EQ(grid->FixedRows(), 1);
    EXPECT_EQ(grid->FixedCols(), 1);
    EXPECT_FALSE(grid->TextEdit());
    grid->setCols(4);
    grid->setTextMatrix(1, 3, QStringLiteral("88,85"));
    EXPECT_EQ(grid->TextMatrix(1, 3), QStringLiteral("88,85"));

    Vistel* link = Create<Vistel>(&form);
    ASSERT_NE(link, nullptr);
    EXPECT_STREQ(link->metaObject()->className(), "Vistel");
    EXPECT_EQ(link->Caption(), QStringLiteral("lblLink"));
    EXPECT_EQ(link->MouseIcon(), Vistel::ARROW);
    link->setExecuteType(Vistel::E_MAIL);
    EXPECT_EQ(link->Execute(), QStringLiteral("mailto:"));
}

// Outside Designer (a program loading a form) the caption is whatever the
// form stores; the control's name does not replace it.
TEST(DesignerPlugin, LinkLabelMadeForAFormLoaderKeepsItsCaptionWhenNamed) {
    QWidget form;
    Vistel* link = Create<Vistel>(&form);
    ASSERT_NE(link, nullptr);
    link->setObjectName(QStringLiteral("Vistel1"));
    QApplication::processEvents();
    EXPECT_EQ(link->Caption(), QStringLiteral("lblLink"));
}

// Designer's property sheet and the form loaders write through Qt's property
// system; a value the grid refuses must not unwind through their code.
TEST(DesignerPlugin, RefusedPropertyWriteIsReportedAndLeavesTheValue) {
    struct Case {
        const char* property;
        QVariant value;
        int expected;  // the property afterwards
    };
    const Case cases[] = {
        {"Col", 2, 1},            // Cols is 2: columns 0 and 1
        {"Rows", 0, 2},           // at least one row
        {"FixedRows", 3, 1},      // at most Rows
        {"GridLineWidth", 0, 1},  // 1 to 10
        {"GridLineWidth", 11, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        std::unique_ptr<Cellaro> grid(Create<Cellaro>());
        ASSERT_NE(grid, nullptr);
        MessageLog log;
        EXPECT_NO_THROW(grid->setProperty(c.property, c.value));
        EXPECT_EQ(grid->property(c.property).toInt(), c.expected);
        ASSERT_EQ(log.messages().size(), 1) << log.all().toStdString();
        EXPECT_TRUE(log.all().startsWith(QStringLiteral("Cellaro.%1: error ").arg(c.property))) << log.all().toStdString();
    }
    // A program's own control raises the error to the program, as its setters do.
    Cellaro plain;
    EXPECT_THROW(plain.setProperty("Col", 2), VbError);
}
