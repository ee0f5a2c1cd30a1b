// The one safe replacement of a file that the export, the settings and the
// printout share: where it writes, what it keeps of the old file, and that no
// failure or interruption leaves a cut file or a temporary one behind.
#include "ReplacingFile.h"
#include "SystemReason.h"

#include "FailingFsync.h"
#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "InChild.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {


// Writes `bytes` as the new version of `path`; the error, or empty.
QString Replace(const QString& path, const QByteArray& bytes) {
    ReplacingFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) return {};
    return file.error();
}

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

struct stat Status(const QString& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status;
}

class ReplacingFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    void link(const QString& target, const QString& name) {
        ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path(name)).constData()), 0);
    }
};

// Links are followed to the end of their chain, relative targets from the
// link's folder; the file at the end is replaced and every link stays.
TEST_F(ReplacingFileTest, AChainOfLinksLeadsToTheFileItReplaces) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    PutFileBytes(path("real.txt"), "old");
    link("real.txt", "l1");
    link("l1", "l2");
    link("../l2", "sub/l3");
    link("missing.txt", "dangling");
    const struct {
        const char* given;
        const char* replaced;
    } cases[] = {
        {"l2", "real.txt"},
        {"sub/l3", "real.txt"},
        {"dangling", "missing.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        EXPECT_EQ(QDir::cleanPath(ResolveReplaceTarget(path(c.given)).finalPath), path(c.replaced));
        ASSERT_EQ(Replace(path(c.given), c.given), QString());
        EXPECT_EQ(FileBytes(path(c.replaced)), QByteArray(c.given));
    }
    for (const char* name : {"l1", "l2", "sub/l3", "dangling"}) EXPECT_TRUE(QFileInfo(path(name)).isSymLink()) << name;
    EXPECT_EQ(Entries(dir.path()), QStringList({"dangling", "l1", "l2", "missing.txt", "real.txt", "sub"}));
}

// A chain as long as the system follows in one path (40 links) works; one
// link more, or a loop, is refused with the system's reason and every link
// stays as it was.
TEST_F(ReplacingFileTest, LoopsAndOverlongChainsAreRefusedAndLeftAlone) {
    PutFileBytes(path("real.txt"), "old");
    QString previous = "real.txt";
    for (int i = 1; i <= 41; ++i) {
        const QString name = QStringLiteral("c%1").arg(i);
        link(previous, name);
        previous = name;
    }
    link("loopB", "loopA");
    link("loopA", "loopB");
    link("self", "self");
    const QString loop = SystemReasonText(ELOOP);
    const struct {
        const char* given;
        bool refused;
    } cases[] = {{"c40", false}, {"c41", true}, {"loopA", true}, {"self", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        EXPECT_EQ(ResolveReplaceTarget(path(c.given)).problem, c.refused ? loop : QString());
        const QString error = Replace(path(c.given), "new");
        EXPECT_EQ(error.isEmpty(), !c.refused) << error.toStdString();
        if (c.refused) {
            EXPECT_EQ(error, "Не удалось записать файл " + path(c.given) + ": " + loop);
        }
    }
    for (const char* name : {"c1", "c41", "loopA", "loopB", "self"}) EXPECT_TRUE(QFileInfo(path(name)).isSymLink()) << name;
    EXPECT_EQ(Entries(dir.path()).size(), 45);  // nothing added
}

TEST_F(ReplacingFileTest, TargetsThatAreNoRegularFileOrLieInNoFolderAreRefused) {
    ASSERT_EQ(mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    PutFileBytes(path("plain"), "x");
    link("fifo", "link-to-fifo");
    // A name that the system leads to a pipe through a text that names no
    // file, as /dev/stdout does when output goes into a pipe.
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const QString pipeName = QStringLiteral("/proc/self/fd/%1").arg(pipeEnds[1]);
    link(pipeName, "link-to-pipe");
    const struct {
        QString given;
        QString problem;
    } cases[] = {
        {path("fifo"), "это не обычный файл"},
        {path("link-to-fifo"), "это не обычный файл"},
        {pipeName, "это не обычный файл"},
        {path("link-to-pipe"), "это не обычный файл"},
        {path("folder"), "это не обычный файл"},
        {path("missing/f.txt"), "папка " + path("missing") + " не существует"},
        {path("plain/f.txt"), "папка " + path("plain") + " не существует"},
        {QString(), "не указано имя файла"},
        {path("new.txt"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given.toStdString());
        EXPECT_EQ(ResolveReplaceTarget(c.given).problem, c.problem);
        const QString error = Replace(c.given, "y");
        EXPECT_EQ(error.isEmpty(), c.problem.isEmpty()) << error.toStdString();
        EXPECT_TRUE(error.endsWith(c.problem)) << error.toStdString();
    }
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    EXPECT_EQ(Entries(dir.path()), QStringList({"fifo", "folder", "link-to-fifo", "link-to-pipe", "new.txt", "plain"}));
}

// A link in a sticky folder that everyone may write to (/tmp) is followed
// only as the kernel's fs.protected_symlinks would: by the link's owner, or
// when the folder's owner made it. Another user's link there is refused on
// one line and the file it leads to stays as it was, also at the end of a
// chain that starts elsewhere.
TEST_F(ReplacingFileTest, AnotherUsersLinkInASharedStickyFolderIsNotFollowed) {
    if (geteuid() != 0) GTEST_SKIP() << "only root may plant a link owned by another user";
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    PutFileBytes(path("victim.conf"), "root's");
    const uid_t root = 0, nobody = UnprivilegedId;
    const struct {
        const char* name;
        mode_t folderMode;
        uid_t folderOwner, linkOwner;
        bool viaOuterLink;  // the write names a link elsewhere that leads to this one
        bool refused;
    } cases[] = {
        {"another user's link in /tmp-like folder", 01777, root, nobody, false, true},
        {"the same, reached through a chain", 01777, root, nobody, true, true},
        {"the writer's own link", 01777, root, root, false, false},
        {"a link made by the folder's owner", 01777, nobody, nobody, false, false},
        {"a folder without the sticky bit", 0777, root, nobody, false, false},
        {"a sticky folder not everyone may write to", 01775, root, nobody, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(path("shared")).removeRecursively();
        QFile::remove(path("outer"));
        ASSERT_TRUE(QDir(dir.path()).mkdir("shared"));
        const QByteArray folder = QFile::encodeName(path("shared"));
        const QByteArray planted = QFile::encodeName(path("shared/report.txt"));
        ASSERT_EQ(::symlink(QFile::encodeName(path("victim.conf")).constData(), planted.constData()), 0);
        ASSERT_EQ(::lchown(planted.constData(), c.linkOwner, c.linkOwner), 0);
        ASSERT_EQ(::chown(folder.constData(), c.folderOwner, c.folderOwner), 0);
        ASSERT_EQ(::chmod(folder.constData(), c.folderMode), 0);
        if (c.viaOuterLink) link("shared/report.txt", "outer");
        const QString given = path(c.viaOuterLink ? "outer" : "shared/report.txt");
        const QString problem = "ссылка " + path("shared/report.txt") +
                                " в общей папке принадлежит другому пользователю, по ней файл не пишется";
        EXPECT_EQ(ResolveReplaceTarget(given).problem, c.refused ? problem : QString());
        EXPECT_EQ(Replace(given, "planted"), c.refused ? "Не удалось записать файл " + given + ": " + problem : QString());
        EXPECT_EQ(FileBytes(path("victim.conf")), c.refused ? "root's" : "planted");
        EXPECT_EQ(Entries(path("shared")), QStringList{"report.txt"});
        PutFileBytes(path("victim.conf"), "root's");
    }
    // The link's owner follows it, as the kernel lets them.
    QDir(path("shared")).removeRecursively();
    ASSERT_TRUE(QDir(dir.path()).mkdir("shared"));
    ASSERT_EQ(::chmod(QFile::encodeName(path("shared")).constData(), 01777), 0);
    const QByteArray theirs = QFile::encodeName(path("shared/theirs.txt"));
    ASSERT_EQ(::symlink("elsewhere.txt", theirs.constData()), 0);
    ASSERT_EQ(::lchown(theirs.constData(), UnprivilegedId, UnprivilegedId), 0);
    EXPECT_EQ(InChildWithoutPrivileges([&] { return ResolveReplaceTarget(path("shared/theirs.txt")).problem; }),
              QString());
}

// A folder on the way that the user may not enter is named with the
// system's reason, not taken for a missing one.
TEST_F(ReplacingFileTest, AFolderTheUserMayNotEnterIsNamedWithTheReason) {
    ASSERT_TRUE(QDir(dir.path()).mkpath("locked/inner"));
    ASSERT_EQ(chmod(QFile::encodeName(path("locked")).constData(), 0), 0);
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString denied = SystemReasonText(EACCES);
    const QString problems = InChildWithoutPrivileges([&] {
        return ResolveReplaceTarget(path("locked/out.txt")).problem + '|' +
               ResolveReplaceTarget(path("locked/inner/out.txt")).problem + '|' + Replace(path("locked/out.txt"), "x");
    });
    chmod(QFile::encodeName(path("locked")).constData(), 0700);
    EXPECT_EQ(problems, "папка " + path("locked") + ": " + denied + "|папка " + path("locked/inner") + ": " + denied +
                            "|Не удалось записать файл " + path("locked/out.txt") + ": папка " + path("locked") +
                            ": " + denied);
    EXPECT_EQ(Entries(path("locked")), QStringList{"inner"});
}

// The replaced file keeps its permission bits and, where the system lets
// the writer give them, its owner and group; a new file gets 0666 less the
// umask.
TEST_F(ReplacingFileTest, TheReplacedFileKeepsItsModeAndOwner) {
    for (const mode_t mode : {0600, 0640, 0604, 0444, 0755}) {
        SCOPED_TRACE(mode);
        PutFileBytes(path("f.txt"), "old");
        ASSERT_EQ(chmod(QFile::encodeName(path("f.txt")).constData(), mode), 0);
        ASSERT_EQ(Replace(path("f.txt"), "new"), QString());
        EXPECT_EQ(Status(path("f.txt")).st_mode & 07777, mode);
        EXPECT_EQ(FileBytes(path("f.txt")), "new");
    }
    for (const mode_t mask : {022, 077, 002}) {
        SCOPED_TRACE(mask);
        QFile::remove(path("n.txt"));
        const mode_t before = umask(mask);
        const QString error = Replace(path("n.txt"), "new");
        umask(before);
        ASSERT_EQ(error, QString());
        EXPECT_EQ(Status(path("n.txt")).st_mode & 07777, 0666 & ~mask);
    }
    if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    PutFileBytes(path("theirs.txt"), "old");
    ASSERT_EQ(chown(QFile::encodeName(path("theirs.txt")).constData(), UnprivilegedId, UnprivilegedId + 1), 0);
    ASSERT_EQ(Replace(path("theirs.txt"), "new"), QString());
    EXPECT_EQ(Status(path("theirs.txt")).st_uid, UnprivilegedId);
    EXPECT_EQ(Status(path("theirs.txt")).st_gid, UnprivilegedId + 1);
}

// A name of up to 255 bytes, the most a folder entry holds, is written as
// any other: the temporary file's name is cut to fit, never inside a UTF-8
// character.
TEST_F(ReplacingFileTest, NamesOfUpTo255BytesAreWritten) {
    const QString cyrillic = QString(127, QChar(u'ж')) + "x";  // 255 bytes in UTF-8
    for (const QString& name : {QString(255, 'a'), QString(249, 'b'), QString(248, 'c'), cyrillic,
                                QString(127, QChar(u'ж'))}) {
        SCOPED_TRACE(QFile::encodeName(name).size());
        ASSERT_EQ(Replace(path(name), "first"), QString());
        ASSERT_EQ(Replace(path(name), "second"), QString());
        EXPECT_EQ(FileBytes(path(name)), "second");
        EXPECT_EQ(Entries(dir.path()), QStringList{name});
        QFile::remove(path(name));
    }
    EXPECT_FALSE(Replace(path(QString(256, 'd')), "x").isEmpty());
    EXPECT_TRUE(Entries(dir.path()).isEmpty());
}

// A link to a file on another filesystem: the temporary file lies beside the
// file, not beside the link, so that the rename stays on one filesystem.
TEST_F(ReplacingFileTest, ALinkToAnotherFilesystemReplacesTheFileThere) {
    QString other;
    const dev_t here = Status(dir.path()).st_dev;
    for (const char* candidate : {"/dev/shm", "/run/shm", "/run/user"}) {
        struct stat status {};
        if (::stat(candidate, &status) == 0 && status.st_dev != here && access(candidate, W_OK) == 0) {
            other = QString::fromLatin1(candidate);
            break;
        }
    }
    if (other.isEmpty()) GTEST_SKIP() << "no second writable filesystem";
    QTemporaryDir there(other + "/replacing-XXXXXX");
    ASSERT_TRUE(there.isValid());
    PutFileBytes(there.filePath("real.txt"), "old");
    link(there.filePath("real.txt"), "link");
    ASSERT_EQ(Replace(path("link"), "new"), QString());
    EXPECT_EQ(FileBytes(there.filePath("real.txt")), "new");
    EXPECT_TRUE(QFileInfo(path("link")).isSymLink());
    EXPECT_EQ(Entries(there.path()), QStringList{"real.txt"});
}

// Every failure keeps the old file whole and leaves no temporary file: a
// full disk met by a write or only by the flush, and a writer that gives up.
TEST_F(ReplacingFileTest, AFailedWriteKeepsTheOldFileAndSaysWhy) {
    const QByteArray old(5000, 'o');
    PutFileBytes(path("f.txt"), old);
    const QByteArray big(200000, 'n');  // more than one buffer
    const QString tooLarge = SystemReasonText(EFBIG);
    EXPECT_EQ(InChildWithFileSizeLimit(1000, [&] { return Replace(path("f.txt"), big); }),
              "Не удалось записать файл " + path("f.txt") + ": " + tooLarge);
    // Less than the writer gathers before it writes: the disk fills only at
    // the commit.
    EXPECT_EQ(InChildWithFileSizeLimit(1000, [&] { return Replace(path("f.txt"), QByteArray(2000, 's')); }),
              "Не удалось записать файл " + path("f.txt") + ": " + tooLarge);

    QString error;
    {
        FsyncFailure failure(ENOSPC);
        error = Replace(path("f.txt"), "new");
    }
    EXPECT_EQ(error, "Не удалось записать файл " + path("f.txt") + ": " + SystemReasonText(ENOSPC));

    {
        ReplacingFile file(path("f.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("abandoned");
    }
    {
        ReplacingFile file(path("f.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("cancelled");
        file.cancel();
        EXPECT_FALSE(file.commit());
    }
    EXPECT_EQ(FileBytes(path("f.txt")), old);
    EXPECT_EQ(Entries(dir.path()), QStringList{"f.txt"});
}

// The temporary file is created once, exclusively, and written through the
// open file: whatever is put under its name meanwhile (a link planted by
// another user of the folder) is neither written through nor moved over the
// final file.
TEST_F(ReplacingFileTest, SomethingPutInPlaceOfTheTemporaryFileIsNeverUsed) {
    PutFileBytes(path("f.txt"), "old");
    PutFileBytes(path("victim"), "victim");
    ReplacingFile file(path("f.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(QByteArray(100000, 'n')), 100000);
    QStringList temporary = Entries(dir.path());
    temporary.removeAll("f.txt");
    temporary.removeAll("victim");
    ASSERT_EQ(temporary.size(), 1);
    ASSERT_TRUE(QFile::remove(path(temporary[0])));
    link(path("victim"), temporary[0]);
    ASSERT_EQ(file.write(QByteArray(100000, 'm')), 100000);
    EXPECT_FALSE(file.commit());
    EXPECT_TRUE(file.error().contains("подменен")) << file.error().toStdString();
    EXPECT_EQ(FileBytes(path("victim")), "victim");
    EXPECT_EQ(FileBytes(path("f.txt")), "old");
    EXPECT_FALSE(QFileInfo(path("f.txt")).isSymLink());
}

// SIGTERM, SIGINT and SIGHUP end the program as before, but remove the
// temporary file first; a signal the program ignores stays ignored.
TEST_F(ReplacingFileTest, AnInterruptionRemovesTheTemporaryFile) {
    PutFileBytes(path("f.txt"), "old");
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        const ChildEnd end = InChild(
            [] { return true; },
            [&] {
                ReplacingFile file(path("f.txt"));
                if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(100000, 'n')) != 100000)
                    return QStringLiteral("not written");
                std::raise(signal);
                return QStringLiteral("survived");
            },
            nullptr);
        EXPECT_FALSE(end.exited);
        EXPECT_EQ(end.status, signal);
        EXPECT_EQ(Entries(dir.path()), QStringList{"f.txt"});
        EXPECT_EQ(FileBytes(path("f.txt")), "old");
    }
    const QString ignored = InChild([] { return std::signal(SIGTERM, SIG_IGN) != SIG_ERR; },
                                    [&] {
                                        ReplacingFile file(path("f.txt"));
                                        if (!file.open(QIODevice::WriteOnly)) return file.error();
                                        file.write("new");
                                        std::raise(SIGTERM);
                                        return file.commit() ? QStringLiteral("committed") : file.error();
                                    });
    EXPECT_EQ(ignored, "committed");
    EXPECT_EQ(FileBytes(path("f.txt")), "new");
    EXPECT_EQ(Entries(dir.path()), QStringList{"f.txt"});
}

}  // namespace
