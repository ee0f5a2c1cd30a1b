#include "DefaultPrinter.h"

#include "DesktopFolder.h"
#include "QtPrinter.h"

#include <QDir>

PrintReport PrintOnDefaultPrinter(const QString& pdfFileName, const std::function<void(Printer&)>& print) {
    std::unique_ptr<QtPrinter> printer = QtPrinter::DefaultPrinter();
    PrintReport report;
    if (!printer) {
        printer = QtPrinter::PdfFile(QDir(DesktopFolder()).filePath(pdfFileName));
        report.toPdf = true;
    }
    print(*printer);
    printer->end();
    report.destination = printer->destination();
    report.error = printer->error();
    return report;
}

QString PrintReportMessage(const PrintReport& report) {
    if (report.toPdf && report.error.isEmpty())
        return QStringLiteral("Принтер не установлен. График платежей сохранен в файл PDF:\n%1").arg(report.destination);
    if (report.toPdf)
        return QStringLiteral("Принтер не установлен, а файл PDF записать не удалось: %1.").arg(report.error);
    if (!report.error.isEmpty())
        return QStringLiteral("Печать на принтере «%1» не удалась: %2.")
            .arg(report.destination, report.error);
    return {};
}
