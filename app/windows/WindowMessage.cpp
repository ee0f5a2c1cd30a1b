#include "WindowMessage.h"

#include "DefaultPrinter.h"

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
    if (const QString message = PrintReportMessage(report, saved); !message.isEmpty())
        ShowWindowMessage(window, QStringLiteral("PrintMessage"), message, !report.error.isEmpty());
}
