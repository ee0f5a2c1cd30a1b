// The system's reasons in Russian, whatever the locale: the table itself,
// English texts as the C library and Qt write them, and failures the system
// really reports through the file layer.
#include "SystemReason.h"
#include "TextFile.h"

#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

// The reasons a user meets when a file cannot be written or read.
const struct {
    int code;
    const char* english;  // as glibc writes it in the C locale
    const char* russian;
} Reasons[] = {
    {ENOSPC, "No space left on device", "на диске нет места"},
    {EACCES, "Permission denied", "нет доступа"},
    {EPERM, "Operation not permitted", "нет доступа"},
    {EROFS, "Read-only file system", "файловая система доступна только для чтения"},
    {EFBIG, "File too large", "файл слишком большой"},
    {ENOENT, "No such file or directory", "нет такого файла или папки"},
    {ELOOP, "Too many levels of symbolic links", "слишком много ссылок"},
    {EMLINK, "Too many links", "слишком много ссылок"},
    {ENAMETOOLONG, "File name too long", "слишком длинное имя файла"},
};

TEST(SystemReason, TheCommonReasonsAreRussianByNumberAndByTheirEnglishText) {
    for (const auto& reason : Reasons) {
        SCOPED_TRACE(reason.english);
        EXPECT_EQ(SystemReasonText(reason.code), QString::fromUtf8(reason.russian));
        EXPECT_EQ(RussianSystemReason(QString::fromLatin1(reason.english)), QString::fromUtf8(reason.russian));
        // The C library's own text in the running locale, which Qt's file
        // errors carry.
        EXPECT_EQ(RussianSystemReason(QString::fromLocal8Bit(std::strerror(reason.code))),
                  QString::fromUtf8(reason.russian));
    }
}

TEST(SystemReason, OtherReasonsAndTextsStayAsTheyAre) {
    EXPECT_EQ(SystemReasonText(EBADF), QString::fromLocal8Bit(std::strerror(EBADF)));
    for (const char* text : {"Bad file descriptor", "Existing file is not writable", ""})
        EXPECT_EQ(RussianSystemReason(QString::fromUtf8(text)), QString::fromUtf8(text)) << text;
}

// Failures made by the system itself, under the test's C.UTF-8 locale.
TEST(SystemReason, FileErrorsOfTheSystemReachTheUserInRussian) {
    QTemporaryDir dir;
    const QString loop = dir.filePath(QStringLiteral("loop"));
    ASSERT_TRUE(QFile::link(loop, loop));
    QFile plain(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString longName = dir.filePath(QString(300, QLatin1Char('n')));

    const struct {
        QString path;
        const char* reason;
    } reads[] = {
        {loop, "слишком много ссылок"},
        {longName, "слишком длинное имя файла"},
        {dir.filePath(QStringLiteral("plain/f.txt")), "часть пути не является папкой"},
    };
    for (const auto& read : reads) {
        QString error;
        EXPECT_EQ(TextFile::ReadLines(read.path, &error), std::nullopt);
        EXPECT_EQ(error, QString::fromUtf8(read.reason)) << read.path.toStdString();
    }

    // Qt's file layer reports the name's length in English; the message
    // names the file and the reason in Russian.
    QString error;
    EXPECT_FALSE(TextFile::WriteLines(longName, {QStringLiteral("x")}, &error));
    EXPECT_EQ(error, QStringLiteral("Не удалось записать файл %1: слишком длинное имя файла").arg(longName));
}

}  // namespace
