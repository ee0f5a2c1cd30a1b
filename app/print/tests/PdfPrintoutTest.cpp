// The printout through Qt's printing as a real PDF, read back with poppler's
// pdfinfo and pdftotext.
#include "DefaultPrinter.h"
#include "PlainTable.h"
#include "PrintoutFixture.h"
#include "ProductInfo.h"
#include "QtPrinter.h"
#include "SchedulePrintout.h"

#include "FileSizeLimit.h"
#include "PdfText.h"
#include "QtPrinters.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

PlainTable Schedule(int months) {
    return PrintedSchedule(months,
                           {"Месяц", "Дата платежа", "Платеж", "Годовые проценты", "Размер кредита", "Комиссии и %",
                            "Остаток кредита"},
                           [](int r, int c) {
                               return c == 1 ? std::string("05.03.2026")
                                             : std::to_string(1000 + r) + "," + std::to_string(10 + c);
                           });
}

LoanTerms Terms() { return PrintedTerms("100000", "600", "12", "0", "0", "5000"); }

AnnuityTotals Totals() { return PrintedTotals("632244,7712", "Эту сумму банк Вам сможет дать", "2634,35"); }

class PdfPrintout : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString pdf = dir.filePath(QStringLiteral("schedule.pdf"));

    QString PrintAnnuity(int months) {
        const auto printer = QtPrinter::PdfFile(pdf);
        PlainTable table = Schedule(months);
        PrintAnnuitySchedule(*printer, Terms(), Totals(), table);
        return printer->error();
    }
};

TEST_F(PdfPrintout, SixHundredMonthsOnElevenPages) {
    ASSERT_EQ(PrintAnnuity(600), QString());
    ASSERT_EQ(PdfPageCount(pdf), 11);

    const QString first = PdfPageText(pdf, 1);
    for (const char* text : {"Pavora v6", "Условия кредита:", "Аннуитетные платежи", "Сумма кредита в банке 100000",
                             "На 600 мес.", "Под 12% годовых", "Вся сумма выплат банку 632244,77", "Ваш доход 5000",
                             "Эту сумму банк Вам сможет дать", "не меньше чем : 2634,35", "График платежей", "Месяц",
                             "Остаток кредита", "1049,16", WebSiteAddress})
        EXPECT_TRUE(first.contains(QString::fromUtf8(text))) << text << "\n" << first.toStdString();
    EXPECT_FALSE(first.contains(QStringLiteral("1050,12")));
    EXPECT_EQ(first.count(QString::fromUtf8(WebSiteAddress)), 1);

    // Later pages: months only, no title row, and the footer.
    const QString second = PdfPageText(pdf, 2);
    EXPECT_TRUE(second.contains(QStringLiteral("1050,12")));
    EXPECT_TRUE(second.contains(QStringLiteral("1109,16")));
    EXPECT_FALSE(second.contains(QStringLiteral("1110,12")));
    EXPECT_FALSE(second.contains(QStringLiteral("Месяц")));
    EXPECT_EQ(second.count(QString::fromUtf8(WebSiteAddress)), 1);

    const QString last = PdfPageText(pdf, 11);
    EXPECT_TRUE(last.contains(QStringLiteral("1590,12")));
    EXPECT_TRUE(last.contains(QStringLiteral("1600,16")));
    EXPECT_TRUE(last.contains(QString::fromUtf8(WebSiteAddress)));
}

TEST_F(PdfPrintout, FullPageIsFollowedByABlankOne) {
    ASSERT_EQ(PrintAnnuity(49), QString());
    EXPECT_EQ(PdfPageCount(pdf), 2);
    EXPECT_EQ(PdfPageText(pdf, 2).trimmed(), QString());
    ASSERT_EQ(PrintAnnuity(48), QString());
    EXPECT_EQ(PdfPageCount(pdf), 1);
}

// A job that draws nothing (here: a total the window could not compute)
// writes no file and says so.
TEST_F(PdfPrintout, EmptyJobWritesNothingAndSaysSo) {
    const auto printer = QtPrinter::PdfFile(pdf);
    PlainTable table = Schedule(12);
    AnnuityTotals totals = Totals();
    totals.totalPaidUnrounded.clear();
    PrintAnnuitySchedule(*printer, Terms(), totals, table);
    EXPECT_TRUE(printer->error().startsWith(QStringLiteral("Нечего печатать"))) << printer->error().toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(PdfPrintout, ReplacesAnOlderFileAndLeavesNoPartBehind) {
    QFile old(pdf);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    ASSERT_EQ(PrintAnnuity(12), QString());
    EXPECT_EQ(PdfPageCount(pdf), 1);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("schedule.pdf")});
}

// A disk that fills while the PDF is written keeps the older file whole and
// says so.
TEST_F(PdfPrintout, FullDiskKeepsTheOlderFile) {
    const QByteArray old = QByteArray("old printout\n").repeated(100);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(old);
    file.close();
    // One page fills the disk only as the document ends; many pages fill it
    // on the way.
    for (int months : {12, 600}) {
        const QString error = InChildWithFileSizeLimit(8000, [&] { return PrintAnnuity(months); });
        EXPECT_TRUE(error.startsWith(QStringLiteral("Не удалось записать файл ")) ||
                    error.startsWith(QStringLiteral("Файл ")))
            << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("schedule.pdf"))) << error.toStdString();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), old);
        file.close();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("schedule.pdf")});
    }
}

TEST_F(PdfPrintout, NoFolderPipeOrMissingFolderIsReplacedOrMade) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe"))).constData(), 0600), 0);
    for (const char* name : {"folder", "pipe", "missing/schedule.pdf"}) {
        pdf = dir.filePath(QString::fromLatin1(name));
        const QString error = PrintAnnuity(12);
        EXPECT_TRUE(error.startsWith(QStringLiteral("Не удалось создать файл"))) << name << ": " << error.toStdString();
    }
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("folder"))).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("folder"), QStringLiteral("pipe")}));
}

TEST_F(PdfPrintout, LinkKeepsPointingToTheReplacedFile) {
    const QString target = dir.filePath(QStringLiteral("target.pdf"));
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    ASSERT_TRUE(QFile::link(target, pdf));
    ASSERT_EQ(PrintAnnuity(12), QString());
    EXPECT_TRUE(QFileInfo(pdf).isSymLink());
    EXPECT_EQ(PdfPageCount(target), 1);
}

TEST_F(PdfPrintout, WithoutAPrinterTheDefaultPrinterIsAPdfOnTheDesktop) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(dir.path()));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Desktop")));
    PlainTable table = Schedule(3);
    const PrintReport report = PrintOnDefaultPrinter(AnnuityPrintFileName, [&](Printer& printer) {
        PrintAnnuitySchedule(printer, Terms(), Totals(), table);
    });
    qputenv("HOME", home);
    const QString expected = dir.filePath(QStringLiteral("Desktop/pav6-annplat.pdf"));
    EXPECT_TRUE(report.toPdf);
    EXPECT_EQ(report.error, QString());
    EXPECT_EQ(report.destination, expected);
    EXPECT_EQ(PdfPageCount(expected), 1);
    EXPECT_EQ(PrintReportMessage(report),
              QStringLiteral("Принтер не установлен. График платежей сохранен в файл PDF:\n") + expected);
}

TEST(PrintReportMessage, TellsWhatWentWrong) {
    EXPECT_EQ(PrintReportMessage({false, "Office", ""}), QString());
    EXPECT_EQ(PrintReportMessage({false, "Office", "ошибка принтера"}),
              QStringLiteral("Печать на принтере «Office» не удалась.\nошибка принтера"));
    EXPECT_EQ(PrintReportMessage({true, "/home/u/Desktop/pav6-deffplat.pdf", "не удалось создать файл"}),
              QStringLiteral("Принтер не установлен, а файл PDF не записан.\nне удалось создать файл"));
}

}  // namespace
