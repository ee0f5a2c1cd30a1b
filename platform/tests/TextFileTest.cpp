#include "TextFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(TextFile, WritesWindows1251WithCrLfAndReadsItBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("new/folder/file.txt"));
    ASSERT_TRUE(TextFile::WriteLines(path, {QStringLiteral("Месяц\t1"), QString(), QStringLiteral("12,5")}));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // "Месяц" in Windows-1251 is CC E5 F1 FF F6.
    EXPECT_EQ(file.readAll(), QByteArray("\xCC\xE5\xF1\xFF\xF6\t1\r\n\r\n12,5\r\n"));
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

TEST(TextFile, ReportsAFileThatCannotBeWritten) {
    QTemporaryDir dir;
    // A path below a plain file cannot be created.
    ASSERT_TRUE(TextFile::WriteLines(dir.filePath(QStringLiteral("plain")), {QStringLiteral("x")}));
    QString error;
    EXPECT_FALSE(TextFile::WriteLines(dir.filePath(QStringLiteral("plain/sub/f.txt")), {QStringLiteral("y")}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(TextFile::ReadLines(dir.filePath(QStringLiteral("missing.txt"))).has_value());
}
