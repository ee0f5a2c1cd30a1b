// Installs the grid control package (with the host layer it needs) into a
// temporary prefix, builds a small program outside the tree against it with
// find_package(Cellaro) and runs it offscreen.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

struct ProcessResult {
    int exitCode = -1;
    QString output;
};

ProcessResult Execute(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment = {}) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!environment.isEmpty()) process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ProcessResult run;
    if (!process.waitForStarted(10000)) return run;
    if (!process.waitForFinished(300000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.output = QString::fromUtf8(process.readAll());
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return run;
}

TEST(CellaroPackage, InstalledPackageBuildsAndRunsAProgramOutsideTheTree) {
    const QString sourceDir = qEnvironmentVariable("PAVORA_SOURCE_DIR");
    const QString binaryDir = qEnvironmentVariable("PAVORA_BINARY_DIR");
    ASSERT_FALSE(sourceDir.isEmpty());
    ASSERT_FALSE(binaryDir.isEmpty());
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString prefix = temp.filePath("prefix");
    const QString build = temp.filePath("build");
    const QString libDir = prefix + "/" CELLARO_LIBDIR;

    // The host layer's package and this one, from their own build directories,
    // so that the test does not wait for every other target of the tree.
    for (const char* part : {"platform", "grid/control"}) {
        ProcessResult install = Execute("cmake", {"--install", binaryDir + "/" + part, "--prefix", prefix});
        ASSERT_EQ(install.exitCode, 0) << install.output.toStdString();
    }
    for (const char* header : {"Cellaro.h", "Cells1.h", "Selection1.h", "Export.h"})
        EXPECT_TRUE(QFile::exists(prefix + "/include/Cellaro/" + header)) << header;
    EXPECT_FALSE(QFile::exists(prefix + "/include/Cellaro/FlexGrid.h"));
    ASSERT_TRUE(QFile::exists(libDir + "/cmake/Cellaro/CellaroConfig.cmake"));

    // Only the public surface leaves the library: nothing of the grid widget
    // or the number readings taken in with it.
    ProcessResult symbols = Execute("nm", {"-D", "-C", "--defined-only", libDir + "/libCellaro.so"});
    ASSERT_EQ(symbols.exitCode, 0) << symbols.output.toStdString();
    EXPECT_TRUE(symbols.output.contains("Cellaro::RegisterClass()"));
    EXPECT_TRUE(symbols.output.contains("Selection1::Sum()"));
    for (const char* internal : {"FlexGrid", "CellStore", "CellEditor", "LeadingNumber", "AttachGrid", "AboutWindow"})
        EXPECT_FALSE(symbols.output.contains(internal)) << internal << " is exported";

    // Built the way this project is built, so that sanitized libraries load.
    ProcessResult configure = Execute("cmake", {"-S", sourceDir + "/grid/control/tests/outside", "-B", build, "-G", "Ninja",
                                      "-DCMAKE_BUILD_TYPE=Debug", "-DCMAKE_PREFIX_PATH=" + prefix,
                                      "-DCMAKE_CXX_FLAGS=" CELLARO_OUTSIDE_FLAGS,
                                      "-DCMAKE_EXE_LINKER_FLAGS=" CELLARO_OUTSIDE_FLAGS});
    ASSERT_EQ(configure.exitCode, 0) << configure.output.toStdString();
    ProcessResult compile = Execute("cmake", {"--build", build});
    ASSERT_EQ(compile.exitCode, 0) << compile.output.toStdString();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    ProcessResult program = Execute(build + "/cellaro_outside", {}, environment);
    EXPECT_EQ(program.exitCode, 0) << program.output.toStdString();
    EXPECT_TRUE(program.output.contains("rows=4 cols=3 name=Поле 2 moves=18 stopped=1 sum=123"))
        << program.output.toStdString();
}

}  // namespace
