#include "BatchExport.h"
#include "Settings.h"
#include "TextFile.h"

#include <QFile>
#include <QTemporaryDir>
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

class Batch : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString settingsPath = dir.filePath(QStringLiteral("01.bdat"));
    QString outPath = dir.filePath(QStringLiteral("out.txt"));
    QString out, err;

    void SetUp() override {
        Settings s = DefaultSettings();
        s.text(FieldId::annDOXOD) = QStringLiteral("1000");
        ASSERT_TRUE(SaveSettings(settingsPath, s));
    }

    int Run(QStringList args) {
        args = QStringList{args.takeFirst(), QStringLiteral("--settings"), settingsPath, QStringLiteral("--out"), outPath} + args;
        out.clear();
        err.clear();
        QTextStream o(&out), e(&err);
        return RunBatchExport(args, o, e);
    }

    QStringList Lines() { return TextFile::ReadLines(outPath).value_or(QStringList{QStringLiteral("<no file>")}); }
};

TEST_F(Batch, AnnuityExportFile) {
    ASSERT_EQ(Run({"annuity", "--amount", "1000", "--term", "12", "--rate", "12", "--income", "220", "--date", "05.03.2026"}), 0)
        << err.toStdString();
    const QStringList lines = Lines();
    ASSERT_EQ(lines.size(), 34);
    EXPECT_EQ(lines[0], "Этот файл оптимизирован под Microsoft Excel");
    EXPECT_EQ(lines[5], "Кредит аннуитетными платежами");
    EXPECT_EQ(lines[7], "Сумма кредита в банке: 1000");
    EXPECT_EQ(lines[8], "На 12 мес.");
    EXPECT_EQ(lines[9], "Под 12% годовых");
    EXPECT_EQ(lines[15], "Ваш доход 220");
    EXPECT_EQ(lines[16], "Эту сумму банк Вам сможет дать");
    EXPECT_EQ(lines[17], "При таких условиях Ваш доход должен быть не меньше 220");
    EXPECT_EQ(lines[21], "Месяц\tДата платежа\tПлатеж\tГодовые проценты\tРазмер кредита\tКомиссии и %\tОстаток кредита\t");
    EXPECT_EQ(lines[22], "1\t05.03.2026\t88,85\t9,86\t78,99\t0\t921,01\t");
    EXPECT_EQ(lines[33], "12\t29.01.2027\t87,87\t0,86\t87,02\t0\t0\t");
    for (int i = 21; i < lines.size(); ++i) EXPECT_EQ(lines[i].count('\t'), 7);
    // Windows-1251 with CR LF, byte for byte.
    QFile file(outPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("\xDD\xF2\xEE\xF2 \xF4\xE0\xE9\xEB"));  // "Этот файл"
    EXPECT_EQ(bytes.count("\r\n"), 34);
    EXPECT_EQ(bytes.count('\n'), 34);
}

TEST_F(Batch, DifferentiatedExportFile) {
    ASSERT_EQ(Run({"differentiated", "--amount=600", "--term=12", "--rate=12", "--fee1=0,5", "--income=100",
                   "--date=05.03.2026"}),
              0)
        << err.toStdString();
    const QStringList lines = Lines();
    ASSERT_EQ(lines.size(), 34);
    EXPECT_EQ(lines[5], "Кредит дифферинцированными платежами");
    EXPECT_EQ(lines[7], "Сумма кредита в банке: 1000");  // raised to 1000 when the field is left
    EXPECT_EQ(lines[8], "На 12 мес.");
    EXPECT_EQ(lines[10], "Ежемесячный % от суммы кредита №1 0,5%");
    EXPECT_EQ(lines[12], "Вся сумма выплат банку 1125");
    EXPECT_EQ(lines[13], "Все выплаченные проценты 125");
    EXPECT_EQ(lines[16], "При таком доходе банк Вам откажет");
    EXPECT_EQ(lines[22], "1\t05.03.2026\t1125\t1000\t83,33\t15\t98,33\t");
}

TEST_F(Batch, PaymentModeAndCommissions) {
    ASSERT_EQ(Run({"annuity", "--amount", "1000", "--rate", "12", "--payment", "50"}), 0) << err.toStdString();
    EXPECT_EQ(Lines()[8], "На 23 мес.");
    ASSERT_EQ(Run({"annuity", "--amount", "1000", "--term", "24", "--rate", "12", "--fee1", "0,5", "--first-year", "10",
                   "--later-years", "50"}),
              0);
    EXPECT_EQ(Lines()[22].split('\t')[5], "15");
    EXPECT_EQ(Lines()[34].split('\t')[5], "55");
}

TEST_F(Batch, ExportsTheScheduleShown) {
    // Each case: options, the term line, and one schedule line (row, expected text).
    const struct {
        QStringList args;
        const char* termLine;
        int row;
        const char* rowLine;
    } cases[] = {
        {{"annuity", "--amount", "100000", "--term", "600", "--rate", "12", "--date", "01.01.2026"}, "На 420 мес.", 0, nullptr},
        {{"annuity", "--amount", "100000", "--term", "240", "--rate", "25", "--date", "01.01.2026"}, "На 191 мес.", 0, nullptr},
        {{"annuity", "--amount", "1000", "--rate", "12", "--payment", "50", "--date", "01.01.2026"}, "На 23 мес.", 23,
         "23\t23.10.2027\t19,42\t0,19\t19,24\t0\t0\t"},
        {{"annuity", "--amount", "1000", "--rate", "0", "--payment", "100", "--date", "01.01.2026"}, "На 10 мес.", 10,
         "10\t28.09.2026\t100\t0\t100\t0\t0\t"},
        {{"differentiated", "--amount", "1000", "--term", "3", "--rate", "12,4", "--date", "01.01.2026"}, "На 3 мес.", 3,
         "3\t02.03.2026\t336,78\t333,33\t333,33\t3,44\t336,78\t"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Run(c.args), 0) << err.toStdString();
        const QStringList lines = Lines();
        EXPECT_EQ(lines[8], QString::fromUtf8(c.termLine)) << c.args.join(' ').toStdString();
        const int months = lines[8].split(' ')[1].toInt();
        EXPECT_EQ(lines.size(), 22 + months);
        if (c.rowLine) {
            EXPECT_EQ(lines[21 + c.row], QString::fromUtf8(c.rowLine));
        }
    }
}

TEST_F(Batch, NegativeScheduleWritesNothing) {
    EXPECT_EQ(Run({"annuity", "--amount", "1000", "--term", "12", "--rate", "12", "--one-off", "500"}), 1);
    EXPECT_TRUE(err.contains("Кредит невозможен"));
    EXPECT_FALSE(QFile::exists(outPath));
}

TEST_F(Batch, BadInputIsRefusedAndWritesNothing) {
    const struct {
        QStringList args;
        const char* message;
    } cases[] = {
        {{"annuity", "--colour", "red"}, "неизвестный параметр"},
        {{"leasing"}, "неизвестный вид кредита"},
        {{"annuity", "--rate", "12.5"}, "запятой"},
        {{"annuity", "--amount", "10a"}, "--amount"},
        {{"annuity", "--ratio", "71"}, "от 30 до 70"},
        {{"annuity", "--ratio", "abc"}, "от 30 до 70"},
        {{"annuity", "--date", "31.02.2026"}, "ДД.ММ.ГГГГ"},
        {{"annuity", "--date", "1.3.2026"}, "ДД.ММ.ГГГГ"},
        {{"differentiated", "--payment", "100"}, "аннуитетного"},
        {{"annuity", "--term"}, "не указано значение"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.args), 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.message))) << err.toStdString();
        EXPECT_EQ(err.count('\n'), 1);
        EXPECT_FALSE(QFile::exists(outPath));
    }
}

TEST_F(Batch, NeverWritesTheSettingsFile) {
    QFile before(settingsPath);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();
    before.close();
    ASSERT_EQ(Run({"annuity", "--amount", "5000", "--ratio", "55"}), 0);
    QFile after(settingsPath);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), bytes);
}

}  // namespace
