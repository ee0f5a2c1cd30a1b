// The batch commands as the real program runs them, in a home folder of its
// own: what the process itself decides (a signal, Qt's own messages, the
// configuration files it reads at start) and what a user sees of it.
#include "SystemReason.h"
#include "TextFile.h"

#include "FileBytes.h"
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
    QByteArray outBytes;  // standard output as written
};

class BatchProgram : public ::testing::Test {
protected:
    QTemporaryDir home;
    QString config = home.filePath(QStringLiteral("cfg"));
    // Where the next run's standard output goes instead of a pipe: a file,
    // or nowhere (the stream closed, as `>&-` leaves it).
    QString outputFile;
    bool outputClosed = false;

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
        if (!outputFile.isEmpty()) orvel.setStandardOutputFile(outputFile);
        const bool closeOutput = outputClosed;
        orvel.setChildProcessModifier([fileSizeLimit, closeOutput] {
            if (fileSizeLimit >= 0) {
                std::signal(SIGXFSZ, SIG_DFL);
                const rlimit limit{rlim_t(fileSizeLimit), rlim_t(fileSizeLimit)};
                setrlimit(RLIMIT_FSIZE, &limit);
            }
            if (closeOutput) ::close(STDOUT_FILENO);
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
        finished.outBytes = orvel.readAllStandardOutput();
        finished.out = QString::fromUtf8(finished.outBytes);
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

// Output that never arrives is no success: a full device, a write cut
// short by a file-size limit and a stream the shell closed each end with
// status 1 and one line on standard error, for the help and the version as
// for the commands. With standard output closed, no file the program opens
// takes its place (the export's file gets none of the output line).
TEST_F(BatchProgram, LostStandardOutputIsAFailure) {
    const QString saved = home.filePath("saved.txt");
    const QString exported = home.filePath("out.txt");
    const QString noSpace = SystemReasonText(ENOSPC), tooLarge = SystemReasonText(EFBIG);
    const QString closed = QStringLiteral("стандартный вывод закрыт");
    const struct {
        QStringList args;
        QString file;  // empty: closed
        qint64 limit;
        QString reason;
    } cases[] = {
        {{"summary", "annuity", "--json"}, "/dev/full", -1, noSpace},
        {{"summary", "differentiated"}, QString(), -1, closed},
        {{"summary", "annuity"}, saved, 100, tooLarge},
        {{"--help"}, "/dev/full", -1, noSpace},
        {{"--help"}, saved, 2000, tooLarge},
        {{"--version"}, QString(), -1, closed},
        {{"help"}, QString(), -1, closed},
        {{"export", "annuity", "--out", exported}, QString(), -1, closed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.args.join(' ') + " > " + c.file).toStdString());
        QFile::remove(saved);
        outputFile = c.file;
        outputClosed = c.file.isEmpty();
        const Finished run = Run(c.args, c.limit);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "orvel: вывод не записан: " + c.reason + "\n");
    }
    EXPECT_TRUE(FileBytes(exported).contains("\r\n"));
    EXPECT_FALSE(FileBytes(exported).contains("Записан")) << "the export's file took the output line";
    // A run whose output arrives whole is unchanged.
    outputFile = saved;
    outputClosed = false;
    const Finished whole = Run({"--version"}, 100);
    EXPECT_EQ(whole.status, 0);
    EXPECT_EQ(whole.err, QString());
}

// "-" as the output file is standard output, as GNU tools read it: the
// export's very bytes, or the whole PDF, and nothing else on it.
TEST_F(BatchProgram, ADashWritesTheFileToStandardOutput) {
    const QStringList loan = {"--amount", "100000", "--term", "12", "--rate", "12", "--date", "05.03.2026"};
    const QString file = home.filePath("out.txt");
    ASSERT_EQ(Run(QStringList{"export", "annuity", "--out", file} + loan).status, 0);
    const Finished exported = Run(QStringList{"export", "annuity", "--out", "-"} + loan);
    EXPECT_EQ(exported.status, 0);
    EXPECT_EQ(exported.err, QString());
    EXPECT_EQ(exported.outBytes, FileBytes(file));
    const Finished printed = Run(QStringList{"print", "differentiated", "--pdf=-"} + loan);
    EXPECT_EQ(printed.status, 0);
    EXPECT_EQ(printed.err, QString());
    EXPECT_TRUE(printed.outBytes.startsWith("%PDF-")) << printed.outBytes.left(40).toStdString();
    EXPECT_TRUE(printed.outBytes.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(Entries(home.path()), (QStringList{"cfg", "out.txt"}));
}

// Any other output path that is no regular file (standard output's own
// name over a pipe, a FIFO, a device, a folder) is refused on one line with
// status 2 before anything is read or computed: no warning about the values
// comes first, and nothing waits on the FIFO.
TEST_F(BatchProgram, AnOutputThatIsNoRegularFileIsRefusedBeforeComputing) {
    const QString fifo = home.filePath("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct {
        const char* command;
        const char* option;
        QString path;
    } cases[] = {
        {"export", "--out", "/dev/stdout"}, {"print", "--pdf", "/dev/stdout"}, {"export", "--out", fifo},
        {"print", "--pdf", "/dev/zero"},    {"export", "--out", home.path()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((QString(c.command) + ' ' + c.path).toStdString());
        // 5 roubles: the fields' rule would replace it with a warning.
        const Finished run = Run({c.command, "annuity", "--amount", "5", c.option, c.path}, -1, 20);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, QStringLiteral("orvel %1: нельзя записать %2: это не обычный файл\nПодробнее: orvel --help\n")
                               .arg(c.command, c.path));
        EXPECT_EQ(run.outBytes, QByteArray());
    }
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
