// The batch commands as the real program runs them, in a home folder of its
// own: what the process itself decides (a signal, Qt's own messages, the
// configuration files it reads at start) and what a user sees of it.
#include "SystemReason.h"
#include "TextFile.h"

#include "PdfText.h"

#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Finished {
    int status = -1;  // the exit status; -1 when a signal ended it or it did not end in time
    int signal = 0;   // the signal that ended it
    QString out, err;
};

class BatchProgram : public ::testing::Test {
protected:
    QTemporaryDir home;
    QString config = home.filePath(QStringLiteral("cfg"));

    void SetUp() override { ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("cfg"))); }

    // Runs orvel with `args` in the test's home folder. `fileSizeLimit`, when
    // given, limits the files it writes, with SIGXFSZ at its default as a
    // shell leaves it.
    Finished Run(const QStringList& args, qint64 fileSizeLimit = -1, int seconds = 60,
                 const QStringList& unset = {}) {
        QProcess orvel;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        for (const QString& name : unset) env.remove(name);
        orvel.setProcessEnvironment(env);
        if (fileSizeLimit >= 0)
            orvel.setChildProcessModifier([fileSizeLimit] {
                std::signal(SIGXFSZ, SIG_DFL);
                const rlimit limit{rlim_t(fileSizeLimit), rlim_t(fileSizeLimit)};
                setrlimit(RLIMIT_FSIZE, &limit);
            });
        orvel.start(qEnvironmentVariable("PAVORA_BINARY_DIR") + QStringLiteral("/app/orvel"), args);
        Finished finished;
        if (!orvel.waitForFinished(seconds * 1000)) {
            orvel.kill();
            orvel.waitForFinished();
            finished.err = QStringLiteral("<did not end within %1 s>").arg(seconds);
            return finished;
        }
        if (orvel.exitStatus() == QProcess::NormalExit) finished.status = orvel.exitCode();
        finished.out = QString::fromUtf8(orvel.readAllStandardOutput());
        finished.err += QString::fromUtf8(orvel.readAllStandardError());
        return finished;
    }

    QStringList Entries(const QString& folder) const {
        return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

// A file that outgrows the size limit (ulimit -f) is a failed write like a
// full disk: exit status 1, one line with the system's reason, the old file
// whole and no part of the new one left, instead of SIGXFSZ ending the
// program without a word.
TEST_F(BatchProgram, AFileSizeLimitIsAFailedWriteNotASilentDeath) {
    const QByteArray old(3000, 'o');
    const QString outputs[] = {home.filePath("out.txt"), home.filePath("out.pdf")};
    for (const QString& path : outputs) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    const QString tooLarge = SystemReasonText(EFBIG);
    const struct {
        const char* command;
        const char* option;
        QString path;
    } cases[] = {{"export", "--out", outputs[0]}, {"print", "--pdf", outputs[1]}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const Finished run = Run({c.command, "differentiated", "--term", "600", c.option, c.path}, 4096);
        EXPECT_EQ(run.status, 1) << run.err.toStdString();
        EXPECT_EQ(run.err, QStringLiteral("orvel %1: Не удалось записать файл %2: %3\n").arg(c.command, c.path, tooLarge));
        QFile file(c.path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), old);
    }
    EXPECT_EQ(Entries(home.path()), (QStringList{"cfg", "out.pdf", "out.txt"}));
}

// A printout that succeeds writes only where it went; Qt's own warnings (no
// XDG_RUNTIME_DIR, as under a bare su or in a container) are not shown.
TEST_F(BatchProgram, APrintoutWritesNothingButItsResult) {
    const QString pdf = home.filePath("out.pdf");
    const Finished run = Run({"print", "annuity", "--term", "24", "--pdf", pdf}, -1, 60, {"XDG_RUNTIME_DIR"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, QString());
    EXPECT_EQ(run.out, "Записан файл " + pdf + "\n");
    EXPECT_EQ(PdfPageCount(pdf), 1);
}

// The desktop folder's entry is read only from a regular file: a pipe in its
// place (which would make a reader wait for ever for a writer) counts as no
// entry, and the files go to ~/Desktop.
TEST_F(BatchProgram, APipeInPlaceOfUserDirsIsNoEntry) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(config + "/user-dirs.dirs").constData(), 0600), 0);
    ASSERT_TRUE(QDir(home.path()).mkdir("Desktop"));
    const Finished exported = Run({"export", "annuity"}, -1, 20);
    EXPECT_EQ(exported.status, 0) << exported.err.toStdString();
    EXPECT_TRUE(QFile::exists(home.filePath("Desktop/pav6-annplat.txt")));
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
    const Finished printed = Run({"print", "differentiated"}, -1, 20);
    EXPECT_EQ(printed.status, 0) << printed.err.toStdString();
    EXPECT_EQ(PdfPageCount(home.filePath("Desktop/pav6-deffplat.pdf")), 1);
}

// An entry that climbs to the root with ".." is the root, which never takes
// the files: they go to the home folder.
TEST_F(BatchProgram, AnEntryThatClimbsToTheRootIsRefused) {
    const QString climb = QStringLiteral("/..").repeated(QDir::cleanPath(home.path()).count('/') + 3);
    QFile dirs(config + "/user-dirs.dirs");
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DESKTOP_DIR=\"$HOME" + climb.toUtf8() + "\"\n");
    dirs.close();
    const bool rootHadOne = QFile::exists(QStringLiteral("/pav6-annplat.txt"));
    const Finished run = Run({"export", "annuity"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(QFile::exists(home.filePath("pav6-annplat.txt")));
    EXPECT_EQ(QFile::exists(QStringLiteral("/pav6-annplat.txt")), rootHadOne);
}

}  // namespace
