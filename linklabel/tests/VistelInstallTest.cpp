// Installs the link label package (with the host layer it needs) into a
// temporary prefix, builds a small program outside the tree against it with
// find_package(Vistel) and runs it.
#include <gtest/gtest.h>

#include <QDir>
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

TEST(VistelPackage, InstalledPackageBuildsAndRunsAProgramOutsideTheTree) {
    const QString sourceDir = qEnvironmentVariable("PAVORA_SOURCE_DIR");
    const QString binaryDir = qEnvironmentVariable("PAVORA_BINARY_DIR");
    ASSERT_FALSE(sourceDir.isEmpty());
    ASSERT_FALSE(binaryDir.isEmpty());
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString prefix = temp.filePath("prefix");
    const QString build = temp.filePath("build");

    // The host layer's package and this one, from their build directories, so
    // that the test does not hang on every other target of the tree being built.
    for (const char* part : {"platform", "linklabel"}) {
        ProcessResult install = Execute("cmake", {"--install", binaryDir + "/" + part, "--prefix", prefix});
        ASSERT_EQ(install.exitCode, 0) << install.output.toStdString();
    }
    ASSERT_TRUE(QFile::exists(prefix + "/include/Vistel/Vistel.h"));
    ASSERT_TRUE(QFile::exists(prefix + "/" VISTEL_LIBDIR "/cmake/Vistel/VistelConfig.cmake"));

    // Only the public surface leaves the library.
    ProcessResult symbols = Execute("nm", {"-D", "-C", "--defined-only", prefix + "/" VISTEL_LIBDIR "/libVistel.so"});
    ASSERT_EQ(symbols.exitCode, 0) << symbols.output.toStdString();
    EXPECT_TRUE(symbols.output.contains("Vistel::RegisterClass()"));
    EXPECT_TRUE(symbols.output.contains("VistelPlatform::ExecuteLink"));
    EXPECT_FALSE(symbols.output.contains("VistelMouse")) << "internal helpers are exported";
    EXPECT_FALSE(symbols.output.contains("DesktopLaunch")) << "internal helpers are exported";

    // Built the way this project is built, so that sanitized libraries load.
    ProcessResult configure = Execute("cmake", {"-S", sourceDir + "/linklabel/tests/outside", "-B", build, "-G", "Ninja",
                                      "-DCMAKE_BUILD_TYPE=Debug", "-DCMAKE_PREFIX_PATH=" + prefix,
                                      "-DCMAKE_CXX_FLAGS=" VISTEL_OUTSIDE_FLAGS,
                                      "-DCMAKE_EXE_LINKER_FLAGS=" VISTEL_OUTSIDE_FLAGS});
    ASSERT_EQ(configure.exitCode, 0) << configure.output.toStdString();
    ProcessResult compile = Execute("cmake", {"--build", build});
    ASSERT_EQ(compile.exitCode, 0) << compile.output.toStdString();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    ProcessResult program = Execute(build + "/vistel_outside", {}, environment);
    EXPECT_EQ(program.exitCode, 0) << program.output.toStdString();
    EXPECT_TRUE(program.output.contains("opened=mailto:author@example.ru clicks=1")) << program.output.toStdString();
}

}  // namespace
