#pragma once
// Helpers for the tests that install a control library's package into a
// temporary prefix and build a small program outside the tree against it.
// The test target is made with pavora_add_package_test (cmake/Testing.cmake),
// which defines PAVORA_LIBDIR and PAVORA_OUTSIDE_FLAGS.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace PackageTest {

struct ProcessResult {
    int exitCode = -1;  // -1: did not start, crashed or timed out
    QString output;     // standard output and error together
};

inline ProcessResult Execute(const QString& program, const QStringList& arguments,
                             const QProcessEnvironment& environment = {}) {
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

inline QString SourceDir() { return qEnvironmentVariable("PAVORA_SOURCE_DIR"); }
inline QString BinaryDir() { return qEnvironmentVariable("PAVORA_BINARY_DIR"); }
inline QString LibDir(const QString& prefix) { return prefix + QStringLiteral("/" PAVORA_LIBDIR); }

// Installs the given folders of the build tree (each with its own install
// rules), so the test does not wait for every other target of the tree.
inline ProcessResult Install(const QStringList& parts, const QString& prefix) {
    ProcessResult last;
    for (const QString& part : parts) {
        last = Execute(QStringLiteral("cmake"), {QStringLiteral("--install"), BinaryDir() + QLatin1Char('/') + part,
                                                 QStringLiteral("--prefix"), prefix});
        if (last.exitCode != 0) return last;
    }
    return last;
}

// The dynamic symbols a shared library exports, demangled.
inline ProcessResult ExportedSymbols(const QString& library) {
    return Execute(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("-C"), QStringLiteral("--defined-only"), library});
}

// Configures and builds the project in `source` (relative to the source
// tree) against `prefix`, the way this project is built so that sanitized
// libraries load, then runs `program` on the offscreen platform. Returns the
// first step that failed, or the program's run.
inline ProcessResult BuildAndRunOutside(const QString& source, const QString& prefix, const QString& build,
                                        const QString& program) {
    const QString flags = QStringLiteral(PAVORA_OUTSIDE_FLAGS);
    ProcessResult step = Execute(QStringLiteral("cmake"),
                                 {QStringLiteral("-S"), SourceDir() + QLatin1Char('/') + source, QStringLiteral("-B"), build,
                                  QStringLiteral("-G"), QStringLiteral("Ninja"), QStringLiteral("-DCMAKE_BUILD_TYPE=Debug"),
                                  QStringLiteral("-DCMAKE_PREFIX_PATH=") + prefix, QStringLiteral("-DCMAKE_CXX_FLAGS=") + flags,
                                  QStringLiteral("-DCMAKE_EXE_LINKER_FLAGS=") + flags});
    if (step.exitCode != 0) return step;
    step = Execute(QStringLiteral("cmake"), {QStringLiteral("--build"), build});
    if (step.exitCode != 0) return step;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return Execute(build + QLatin1Char('/') + program, {}, environment);
}

}  // namespace PackageTest
