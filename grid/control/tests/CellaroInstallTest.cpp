// Installs the grid control package (with the host layer it needs) into a
// temporary prefix, builds a small program outside the tree against it with
// find_package(Cellaro) and runs it offscreen.
#include "PackageTest.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace PackageTest;

TEST(CellaroPackage, InstalledPackageBuildsAndRunsAProgramOutsideTheTree) {
    ASSERT_FALSE(SourceDir().isEmpty());
    ASSERT_FALSE(BinaryDir().isEmpty());
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString prefix = temp.filePath("prefix");

    const ProcessResult install = Install({"core", "host", "grid/control"}, prefix);
    ASSERT_EQ(install.exitCode, 0) << install.output.toStdString();
    for (const char* header : {"Cellaro.h", "Cells1.h", "Selection1.h", "Export.h"})
        EXPECT_TRUE(QFile::exists(prefix + "/include/Cellaro/" + header)) << header;
    EXPECT_FALSE(QFile::exists(prefix + "/include/Cellaro/FlexGrid.h"));
    ASSERT_TRUE(QFile::exists(LibDir(prefix) + "/cmake/Cellaro/CellaroConfig.cmake"));

    // Only the public surface leaves the library: nothing of the grid widget
    // or the number readings taken in with it.
    const ProcessResult symbols = ExportedSymbols(LibDir(prefix) + "/libCellaro.so");
    ASSERT_EQ(symbols.exitCode, 0) << symbols.output.toStdString();
    EXPECT_TRUE(symbols.output.contains("Cellaro::RegisterClass()"));
    EXPECT_TRUE(symbols.output.contains("Selection1::Sum()"));
    for (const char* internal : {"FlexGrid", "CellStore", "CellEditor", "LeadingNumber", "AttachGrid", "AboutWindow"})
        EXPECT_FALSE(symbols.output.contains(internal)) << internal << " is exported";

    const ProcessResult program =
        BuildAndRunOutside("grid/control/tests/outside", prefix, temp.filePath("build"), "cellaro_outside");
    EXPECT_EQ(program.exitCode, 0) << program.output.toStdString();
    EXPECT_TRUE(program.output.contains("rows=4 cols=3 name=Поле 2 moves=18 stopped=1 sum=123"))
        << program.output.toStdString();
    EXPECT_TRUE(program.output.contains("database=ok")) << program.output.toStdString();
}
