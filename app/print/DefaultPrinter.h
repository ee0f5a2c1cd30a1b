#pragma once
// Printing from a schedule window: on the system's default printer, or,
// where no printer is installed, into a PDF file on the desktop.

#include "Printer.h"

#include <QString>

#include <functional>

struct PrintReport {
    bool toPdf = false;   // no printer: the printout went to a PDF file
    QString destination;  // the printer's name or the PDF file's path
    QString error;        // empty when the job went through
};

// Runs `print` on the default printer, or on the PDF file `pdfFileName` in
// the desktop folder when there is no printer (an error when there is no
// desktop or home folder).
PrintReport PrintOnDefaultPrinter(const char* pdfFileName, const std::function<void(Printer&)>& print);

// What the user is told after the job: where the PDF went ("<saved> в файл
// PDF"), or what failed. Empty after a job that went to the printer without
// an error.
QString PrintReportMessage(const PrintReport& report,
                           const QString& saved = QStringLiteral("График платежей сохранен"));
