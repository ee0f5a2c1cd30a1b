#include "TextFile.h"

#include "FileSizeLimit.h"
#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

namespace {

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

}  // namespace

TEST(TextFile, WritesWindows1251WithCrLfAndReadsItBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("file.txt"));
    ASSERT_TRUE(TextFile::WriteLines(path, {QStringLiteral("Месяц\t1"), QString(), QStringLiteral("12,5")}));
    // "Месяц" in Windows-1251 is CC E5 F1 FF F6.
    EXPECT_EQ(Bytes(path), QByteArray("\xCC\xE5\xF1\xFF\xF6\t1\r\n\r\n12,5\r\n"));
    EXPECT_EQ(TextFile::ReadLines(path), (QStringList{QStringLiteral("Месяц\t1"), QString(), QStringLiteral("12,5")}));
}

TEST(TextFile, ReplacesAnOlderFileWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.txt"));
    ASSERT_TRUE(TextFile::WriteLines(path, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    ASSERT_TRUE(TextFile::WriteLines(path, {QStringLiteral("x")}));
    EXPECT_EQ(TextFile::ReadLines(path), QStringList{QStringLiteral("x")});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("f.txt")});  // no temporary left
}

TEST(TextFile, AFailedWriteKeepsTheOldFileAndSaysWhy) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.txt"));
    const QByteArray old(5000, 'o');
    Put(path, old);
    const QStringList lines(300, QStringLiteral("новая строка"));  // about 4 KB
    const QString error = InChildWithFileSizeLimit(1000, [&] {
        QString e;
        return TextFile::WriteLines(path, lines, &e) ? QStringLiteral("<written>") : e;
    });
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    EXPECT_TRUE(error.endsWith(QStringLiteral(": файл слишком большой"))) << error.toStdString();
    EXPECT_EQ(Bytes(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("f.txt")});
}

TEST(TextFile, RefusesTargetsThatAreNoRegularFile) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    const QString folder = dir.filePath(QStringLiteral("folder"));
    const QString plain = dir.filePath(QStringLiteral("plain"));
    const QString linkToFifo = dir.filePath(QStringLiteral("link-to-fifo"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    Put(plain, "x");
    ASSERT_TRUE(QFile::link(fifo, linkToFifo));

    const struct {
        QString path;
        const char* problem;  // nullptr: written
    } cases[] = {
        {fifo, "это не обычный файл"},
        {linkToFifo, "это не обычный файл"},
        {folder, "это не обычный файл"},
        {dir.filePath(QStringLiteral("missing/f.txt")), "не существует"},
        {dir.filePath(QStringLiteral("plain/f.txt")), "не существует"},
        {QString(), "не указано имя файла"},
        {dir.filePath(QStringLiteral("new.txt")), nullptr},
    };
    for (const auto& c : cases) {
        QString error;
        const bool written = TextFile::WriteLines(c.path, {QStringLiteral("y")}, &error);
        EXPECT_EQ(written, c.problem == nullptr) << c.path.toStdString();
        if (c.problem) {
            EXPECT_TRUE(error.contains(QString::fromUtf8(c.problem))) << error.toStdString();
        }
        EXPECT_EQ(TextFile::WriteTargetProblem(c.path).isEmpty(), c.problem == nullptr) << c.path.toStdString();
    }
    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(fifo).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));

    // A symbolic link to a regular file is followed: the file is replaced, the link kept.
    const QString linkToPlain = dir.filePath(QStringLiteral("link-to-plain"));
    ASSERT_TRUE(QFile::link(plain, linkToPlain));
    ASSERT_TRUE(TextFile::WriteLines(linkToPlain, {QStringLiteral("z")}));
    EXPECT_TRUE(QFileInfo(linkToPlain).isSymLink());
    EXPECT_EQ(Bytes(plain), QByteArray("z\r\n"));
}

TEST(TextFile, ReadsOnlyARegularFileAndOnlyItsStart) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = dir.filePath(QStringLiteral("zero"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    const QString sparse = dir.filePath(QStringLiteral("sparse"));
    Put(sparse, "a\r\nb\r\n");
    ASSERT_TRUE(QFile::resize(sparse, qint64(64) << 30));  // 64 GiB, nearly all a hole

    const struct {
        QString path;
        std::optional<QStringList> lines;
        bool reported;  // an error reason is given
    } cases[] = {
        {fifo, std::nullopt, true},
        {zero, std::nullopt, true},
        {dir.path(), std::nullopt, true},
        {dir.filePath(QStringLiteral("missing")), std::nullopt, false},
        // The line that the cap cuts (a, b and then zeros) is dropped.
        {sparse, QStringList{QStringLiteral("a"), QStringLiteral("b")}, false},
    };
    for (const auto& c : cases) {
        QString error = QStringLiteral("<untouched>");
        EXPECT_EQ(TextFile::ReadLines(c.path, &error), c.lines) << c.path.toStdString();
        EXPECT_EQ(!error.isEmpty(), c.reported) << c.path.toStdString() << ": " << error.toStdString();
    }
}

TEST(TextFile, TheReadCapKeepsWholeLinesOnly) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.txt"));
    const qint64 cap = TextFile::MaxReadBytes;
    const QString longLine(cap - 12, QLatin1Char('a'));
    const QByteArray head = "first\r\n" + longLine.toLatin1() + "\r\n";  // ends 3 bytes before the cap
    const struct {
        QByteArray bytes;
        qsizetype count;  // lines read
        const char* last;  // the last one's start
    } cases[] = {
        {head + "b\r\n", 3, "b"},          // ends exactly at the cap
        {head + "b\r\nc", 3, "b"},         // one byte past it
        {head + "bc\r\n", 2, "aaaaaaaa"},  // the last line crosses it
    };
    for (const auto& c : cases) {
        Put(path, c.bytes);
        const std::optional<QStringList> lines = TextFile::ReadLines(path);
        ASSERT_TRUE(lines.has_value());
        EXPECT_EQ(lines->size(), c.count) << c.bytes.size() - cap;
        EXPECT_EQ(lines->last().left(8), QString::fromLatin1(c.last)) << c.bytes.size() - cap;
    }
}
