#include "InputFields.h"
#include "Settings.h"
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

QStringList Lines19() {
    return {"150000", "0",  "150", "0,5", "0", "junk", "40000", "200000", "24", "12,5",
            "0,1",    "0",  "junk", "50000", " 55 ", "3000",  "100",    "200", "50"};
}

class SettingsFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Tolvane/Pavora v6/01.bdat"));
    void Write(const QStringList& lines) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        ASSERT_TRUE(TextFile::WriteLines(path, lines));
    }
    QByteArray Bytes() {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
};

TEST_F(SettingsFile, LoadsTheNineteenLines) {
    Write(Lines19() + QStringList{"extra"});
    const Settings s = LoadSettings(path);
    EXPECT_EQ(s.text(FieldId::annSUMMbank), "150000");
    EXPECT_EQ(s.text(FieldId::annGODpros), "150");
    EXPECT_EQ(s.text(FieldId::deffGODpros), "12,5");
    EXPECT_EQ(s.text(FieldId::deffDOXOD), "50000");
    EXPECT_EQ(s.incomeRatioPercent, 55);
    EXPECT_EQ(s.text(FieldId::annOtherKomis), "50");

    // The change rules run on load; the percent fields keep the raw text as start value.
    const InputFields fields(s);
    EXPECT_EQ(fields.text(FieldId::annMES), "1");
    EXPECT_EQ(fields.text(FieldId::annGODpros), "100");
    EXPECT_EQ(fields.startValue(FieldId::annGODpros), "150");
}

// Every field has a line of its own: distinct texts on every line, read and
// written back through the same line numbers.
TEST_F(SettingsFile, EveryFieldKeepsItsLine) {
    const struct {
        int line;  // 1-based
        FieldId field;
    } lines[] = {
        {1, FieldId::annSUMMbank},   {2, FieldId::annMES},        {3, FieldId::annGODpros},
        {4, FieldId::annMESpros1},   {5, FieldId::annMESpros2},   {7, FieldId::annDOXOD},
        {8, FieldId::deffSUMMbank},  {9, FieldId::deffMES},       {10, FieldId::deffGODpros},
        {11, FieldId::deffMESpros1}, {12, FieldId::deffMESpros2}, {14, FieldId::deffDOXOD},
        {16, FieldId::annGetPlat},   {17, FieldId::annRazKomis},  {18, FieldId::annFirstKomis},
        {19, FieldId::annOtherKomis},
    };
    QStringList file(19);
    for (const auto& l : lines) file[l.line - 1] = QString::number(100 + l.line);
    file[15 - 1] = QStringLiteral(" 45 ");
    Write(file);

    const Settings loaded = LoadSettings(path);
    for (const auto& l : lines) EXPECT_EQ(loaded.text(l.field), QString::number(100 + l.line)) << "line " << l.line;
    EXPECT_EQ(loaded.incomeRatioPercent, 45);

    ASSERT_TRUE(SaveSettings(path, loaded));
    EXPECT_EQ(TextFile::ReadLines(path), std::optional<QStringList>(file));
}

TEST_F(SettingsFile, SavesWhatTheFieldsShow) {
    Write(Lines19() + QStringList{"extra"});
    const InputFields fields(LoadSettings(path));
    ASSERT_TRUE(SaveSettings(path, fields.settings()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("150000\r\n1\r\n100\r\n0,5\r\n0\r\n\r\n40000\r\n200000\r\n24\r\n12,5\r\n"
                                         "0,1\r\n0\r\n\r\n50000\r\n 55 \r\n3000\r\n100\r\n200\r\n50\r\n"));
}

TEST_F(SettingsFile, DamagedFilesGiveDefaults) {
    const Settings defaults = DefaultSettings();
    // Missing file: everything default, the folder is created on save.
    EXPECT_EQ(LoadSettings(path).texts, defaults.texts);
    EXPECT_TRUE(SaveSettings(path, defaults));
    EXPECT_EQ(LoadSettings(path).texts, defaults.texts);

    const struct {
        int line;
        const char* text;
        FieldId field;  // unused for the ratio line
    } damaged[] = {
        {1, "", FieldId::annSUMMbank},  {2, "abc", FieldId::annMES},    {3, "1.5", FieldId::annGODpros},
        {4, ",,", FieldId::annMESpros1}, {9, "12,5", FieldId::deffMES}, {15, "", {}},
        {15, "29", {}},                  {15, "71", {}},                {15, "x", {}},
    };
    for (const auto& d : damaged) {
        QStringList lines = Lines19();
        lines[d.line - 1] = QString::fromLatin1(d.text);
        Write(lines);
        const Settings s = LoadSettings(path);
        if (d.line == 15) {
            EXPECT_EQ(s.incomeRatioPercent, 40) << d.text;
        } else {
            EXPECT_EQ(s.text(d.field), defaults.text(d.field)) << d.line;
        }
    }
    // A short file: the lines present are taken, the rest default.
    Write({"5000", "36"});
    const Settings s = LoadSettings(path);
    EXPECT_EQ(s.text(FieldId::annMES), "36");
    EXPECT_EQ(s.text(FieldId::deffMES), defaults.text(FieldId::deffMES));
    EXPECT_EQ(s.incomeRatioPercent, 40);
}

TEST_F(SettingsFile, AFailedSaveKeepsTheOldFile) {
    Write(Lines19());
    const QByteArray before = Bytes();
    // Make the folder read-only: the temporary file cannot be created.
    QFile::setPermissions(QFileInfo(path).absolutePath(), QFile::ReadOwner | QFile::ExeOwner);
    QString error;
    const bool saved = SaveSettings(path, DefaultSettings(), &error);
    QFile::setPermissions(QFileInfo(path).absolutePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (saved) GTEST_SKIP() << "running as a user that ignores folder permissions";
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(Bytes(), before);
}

TEST_F(SettingsFile, ASaveOnAFullDiskKeepsTheOldFileAndSaysWhy) {
    Write(Lines19());
    const QByteArray before = Bytes();
    const QString error = InChildWithFileSizeLimit(20, [&] {
        QString e;
        return SaveSettings(path, DefaultSettings(), &e) ? QStringLiteral("<saved>") : e;
    });
    EXPECT_TRUE(error.endsWith(QStringLiteral(": файл слишком большой"))) << error.toStdString();
    EXPECT_EQ(Bytes(), before);
}

TEST_F(SettingsFile, AnythingButARegularFileCountsAsMissing) {
    Write(Lines19());
    const QString folder = QFileInfo(path).absolutePath();
    const QString fifo = folder + QStringLiteral("/fifo");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = folder + QStringLiteral("/zero");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    // The 19 lines, then a 64 GiB hole: only the start is read.
    const QString sparse = folder + QStringLiteral("/sparse");
    ASSERT_TRUE(QFile::copy(path, sparse));
    ASSERT_TRUE(QFile::resize(sparse, qint64(64) << 30));

    const struct {
        QString path;
        bool loaded;  // the file's values, not the defaults
        bool warned;
    } cases[] = {
        {fifo, false, true},
        {zero, false, true},
        {folder, false, true},
        {folder + QStringLiteral("/missing.bdat"), false, false},
        {sparse, true, false},
    };
    for (const auto& c : cases) {
        QString warning;
        const Settings s = LoadSettings(c.path, &warning);
        EXPECT_EQ(s.text(FieldId::annSUMMbank), c.loaded ? "150000" : "100000") << c.path.toStdString();
        EXPECT_EQ(s.incomeRatioPercent, c.loaded ? 55 : 40) << c.path.toStdString();
        EXPECT_EQ(!warning.isEmpty(), c.warned) << c.path.toStdString();
        EXPECT_FALSE(warning.contains('\n'));
    }
    // Without a place for it, the warning is one line on standard error.
    const QString oddName = folder + QStringLiteral("/fi\nfo");
    ASSERT_EQ(mkfifo(QFile::encodeName(oddName).constData(), 0600), 0);
    testing::internal::CaptureStderr();
    LoadSettings(oddName);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    EXPECT_NE(printed.find("fi\\nfo"), std::string::npos) << printed;
}

}  // namespace
