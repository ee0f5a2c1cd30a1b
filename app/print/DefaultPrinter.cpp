#include "DefaultPrinter.h"

#include "QtPrinter.h"
#include "DesktopFolder.h"

PrintReport PrintOnDefaultPrinter(const char* pdfFileName, const std::function<void(Printer&)>& print) {
    std::unique_ptr<QtPrinter> printer = QtPrinter::DefaultPrinter();
    PrintReport report;
    if (!printer) {
        report.toPdf = true;
        const QString path = DesktopFilePath(pdfFileName, &report.error);
        if (path.isEmpty()) return report;
        printer = QtPrinter::PdfFile(path);
    }
    print(*printer);
    printer->end();
    report.destination = printer->destination();
    report.error = printer->error();
    return report;
}

QString PrintReportMessage(const PrintReport& report, const QString& saved) {
    if (report.toPdf && report.error.isEmpty())
        return QStringLiteral("Принтер не установлен. %1 в файл PDF:\n%2").arg(saved, report.destination);
    if (report.toPdf)
        return QStringLiteral("Принтер не установлен, а файл PDF не записан.\n%1").arg(report.error);
    if (!report.error.isEmpty())
        return QStringLiteral("Печать на принтере «%1» не удалась.\n%2")
            .arg(report.destination, report.error);
    return {};
}
