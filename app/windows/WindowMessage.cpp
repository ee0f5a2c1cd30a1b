#include "WindowMessage.h"

#include "DefaultPrinter.h"
#include "MessageText.h"

#include <QMessageBox>

void ShowWindowMessage(QWidget& window, const QString& name, const QString& text, bool failed) {
    auto* box = new QMessageBox(failed ? QMessageBox::Warning : QMessageBox::Information, QStringLiteral("Pavora v6"),
                                text, QMessageBox::Ok, &window);
    box->setObjectName(name);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void PrintFromWindow(QWidget& window, const char* pdfFileName, const QString& saved,
                     const std::function<void(Printer&)>& print) {
    const PrintReport report = PrintOnDefaultPrinter(pdfFileName, print);
    QString message = PrintReportMessage(report, saved);
    if (message.isEmpty()) return;
    // A printer's name stays in its sentence; a PDF file's path gets a line.
    if (report.toPdf) message = WithPathOnItsOwnLine(message, report.destination);
    ShowWindowMessage(window, QStringLiteral("PrintMessage"), message, !report.error.isEmpty());
}
