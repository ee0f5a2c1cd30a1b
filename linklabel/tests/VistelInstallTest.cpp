// Installs the link label package (with the host layer it needs) into a
// temporary prefix, builds a small program outside the tree against it with
// find_package(Vistel) and runs it.
#include "PackageTest.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace PackageTest;

TEST(VistelPackage, InstalledPackageBuildsAndRunsAProgramOutsideTheTree) {
    ASSERT_FALSE(SourceDir().isEmpty());
    ASSERT_FALSE(BinaryDir().isEmpty());
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString prefix = temp.filePath("prefix");

    const ProcessResult install = Install({"core", "host", "linklabel"}, prefix);
    ASSERT_EQ(install.exitCode, 0) << install.output.toStdString();
    ASSERT_TRUE(QFile::exists(prefix + "/include/Vistel/Vistel.h"));
    ASSERT_TRUE(QFile::exists(LibDir(prefix) + "/cmake/Vistel/VistelConfig.cmake"));

    // Only the public surface leaves the library.
    const ProcessResult symbols = ExportedSymbols(LibDir(prefix) + "/libVistel.so");
    ASSERT_EQ(symbols.exitCode, 0) << symbols.output.toStdString();
    EXPECT_TRUE(symbols.output.contains("Vistel::RegisterClass()"));
    EXPECT_TRUE(symbols.output.contains("VistelPlatform::ExecuteLink"));
    EXPECT_TRUE(symbols.output.contains("VistelPlatform::OpenOnDesktop"));
    EXPECT_FALSE(symbols.output.contains("VistelMouse")) << "VistelMouse is exported";

    const ProcessResult program = BuildAndRunOutside("linklabel/tests/outside", prefix, temp.filePath("build"), "vistel_outside");
    EXPECT_EQ(program.exitCode, 0) << program.output.toStdString();
    EXPECT_TRUE(program.output.contains("opened=mailto:author@example.ru clicks=1")) << program.output.toStdString();
}
