#include "TextFile.h"

#include "SystemReason.h"

#include "FailingFsync.h"
#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

TEST(TextFile, WritesWindows1251WithCrLfAndReadsItBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("file.txt"));
    ASSERT_TRUE(TextFile::WriteLines(path, {QStringLiteral("Месяц\t1"), QString(), QStringLiteral("12,5")}));
    // "Месяц" in Windows-1251 is CC E5 F1 FF F6.
    EXPECT_EQ(FileBytes(path), QByteArray("\xCC\xE5\xF1\xFF\xF6\t1\r\n\r\n12,5\r\n"));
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
    PutFileBytes(path, old);
    const QStringList lines(300, QStringLiteral("новая строка"));  // about 4 KB
    const QString error = InChildWithFileSizeLimit(1000, [&] {
        QString e;
        return TextFile::WriteLines(path, lines, &e) ? QStringLiteral("<written>") : e;
    });
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    EXPECT_TRUE(error.endsWith(SystemReasonText(EFBIG))) << error.toStdString();
    EXPECT_EQ(FileBytes(path), old);
    // A disk that fails only when the data are flushed.
    {
        FsyncFailure failure(EIO);
        QString flushError;
        EXPECT_FALSE(TextFile::WriteLines(path, lines, &flushError));
        EXPECT_EQ(flushError, "Не удалось записать файл " + path + ": " + SystemReasonText(EIO));
    }
    EXPECT_EQ(FileBytes(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("f.txt")});
}

TEST(TextFile, ReadsOnlyARegularFileAndOnlyItsStart) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = dir.filePath(QStringLiteral("zero"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    const QString sparse = dir.filePath(QStringLiteral("sparse"));
    PutFileBytes(sparse, "a\r\nb\r\n");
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

// An editor may put a UTF-8 byte-order mark before the first line; in the
// code page its bytes would read as three letters of that line.
TEST(TextFile, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.txt"));
    const struct {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"\xEF\xBB\xBF" "100000\r\n12\r\n", {"100000", "12"}},
        {"\xEF\xBB\xBF", {}},
        {"\xEF\xBB" "100\r\n", {QStringLiteral("п»100")}},  // not a whole mark: the code page's letters
        {"1\r\n\xEF\xBB\xBF" "2\r\n", {"1", QStringLiteral("п»ї2")}},  // only at the start
    };
    for (const auto& c : cases) {
        PutFileBytes(path, c.bytes);
        EXPECT_EQ(TextFile::ReadLines(path), c.lines) << c.bytes.toHex().toStdString();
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
        PutFileBytes(path, c.bytes);
        const std::optional<QStringList> lines = TextFile::ReadLines(path);
        ASSERT_TRUE(lines.has_value());
        EXPECT_EQ(lines->size(), c.count) << c.bytes.size() - cap;
        EXPECT_EQ(lines->last().left(8), QString::fromLatin1(c.last)) << c.bytes.size() - cap;
    }
}
