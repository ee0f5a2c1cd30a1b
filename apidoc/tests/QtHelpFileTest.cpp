// The Qt Help file of the API documentation, read back with Qt's help engine
// as Qt Creator and Qt Assistant read it: it registers under its namespace,
// and the identifiers that F1 looks up lead to the pages that document them.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QTemporaryDir>

namespace {

const QString HelpFile = QStringLiteral(PAVORA_APIDOC_QCH);

}  // namespace

TEST(ApiHelpFile, RegistersUnderTheControlsNamespace) {
    ASSERT_TRUE(QFileInfo::exists(HelpFile)) << HelpFile.toStdString();
    EXPECT_EQ(QHelpEngineCore::namespaceName(HelpFile), QStringLiteral("org.example.pavora.controls.600"));
}

TEST(ApiHelpFile, F1OnAClassOrMemberOpensItsDocumentation) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QHelpEngineCore engine(folder.filePath(QStringLiteral("collection.qhc")));
    engine.setReadOnly(false);  // a collection of its own, as Qt Creator keeps one
    ASSERT_TRUE(engine.setupData()) << engine.error().toStdString();
    ASSERT_TRUE(engine.registerDocumentation(HelpFile)) << engine.error().toStdString();

    struct Case {
        const char* identifier;  // what Qt Creator looks up under the cursor
        const char* page;        // the page it must lead to
        const char* text;        // a text that page shows
    };
    const Case cases[] = {
        {"Cellaro", "classCellaro.html", "grid control"},
        {"Cellaro::BackColor", "classCellaro.html", "BackColor"},
        {"Cellaro::SaveToDatabase", "classCellaro.html", "SaveToDatabase"},
        {"Cells1", "classCells1.html", "current cell"},
        {"Vistel", "classVistel.html", "MouseOverForeColor"},
        {"Vistel::Execute", "classVistel.html", "ExecuteType"},
        {"ControlHost::PropertyBag", "classControlHost_1_1PropertyBag.html", "ReadProperty"},
        {"ControlHost::ColorFromOle", "namespaceControlHost.html", "system colour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identifier);
        // An overloaded or also-referenced name gives several pages to choose
        // from; the documenting page must be among them.
        QStringList offered;
        QUrl url;
        for (const QHelpLink& link : engine.documentsForIdentifier(QLatin1String(c.identifier))) {
            offered << link.url.toString();
            if (link.url.fileName() == QLatin1String(c.page)) url = link.url;
        }
        ASSERT_TRUE(url.isValid()) << offered.join(' ').toStdString();
        const QString page = QString::fromUtf8(engine.fileData(url));
        EXPECT_TRUE(page.contains(QLatin1String(c.text))) << url.toString().toStdString();
    }
    EXPECT_TRUE(engine.documentsForIdentifier(QStringLiteral("Cellaro::NoSuchMember")).isEmpty());
}
