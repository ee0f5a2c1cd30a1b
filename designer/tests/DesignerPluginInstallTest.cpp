// Installs the Designer plugin with the libraries it needs into a temporary
// prefix: it lands in the designer/ folder of Qt's plugin path there, where
// Qt Designer looks when the prefix is /usr, and finds the control libraries
// of the same prefix.
#include "PackageTest.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace PackageTest;

TEST(DesignerPluginPackage, InstallsIntoQtsDesignerPluginFolderAndFindsTheControlLibraries) {
    ASSERT_FALSE(BinaryDir().isEmpty());
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString prefix = temp.filePath("prefix");

    const ProcessResult install = Install({"core", "host", "grid", "linklabel", "designer"}, prefix);
    ASSERT_EQ(install.exitCode, 0) << install.output.toStdString();
    const QString plugin = prefix + QStringLiteral("/" PAVORA_DESIGNER_PLUGIN_DIR "/" PAVORA_DESIGNER_PLUGIN_NAME);
    ASSERT_TRUE(QFile::exists(plugin)) << plugin.toStdString();
    EXPECT_TRUE(plugin.contains(QRegularExpression("/qt6/plugins/designer/[^/]+$"))) << plugin.toStdString();

    // Each library resolves to the copy installed beside the others.
    const ProcessResult libraries = Execute(QStringLiteral("ldd"), {plugin});
    ASSERT_EQ(libraries.exitCode, 0) << libraries.output.toStdString();
    for (const char* library : {"libCellaro.so", "libVistel.so", "libControlHost.so", "libPavoraCore.so"}) {
        const QRegularExpression resolved(QStringLiteral("%1\\.\\S* => (\\S+)").arg(QRegularExpression::escape(library)));
        const QRegularExpressionMatch match = resolved.match(libraries.output);
        ASSERT_TRUE(match.hasMatch()) << library << "\n" << libraries.output.toStdString();
        EXPECT_TRUE(match.captured(1).startsWith(LibDir(prefix))) << match.captured(1).toStdString();
    }
}
