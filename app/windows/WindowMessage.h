#pragma once
// Messages of the calculator's secondary windows, and printing from them
// with the message that says where the printout went.

#include "Printer.h"

#include <QString>

#include <functional>

class QWidget;

// A message box named `name` over the window, window-modal but not waiting:
// the window stays responsive to the event loop, and the tests read the
// message without a nested loop.
void ShowWindowMessage(QWidget& window, const QString& name, const QString& text, bool failed);

// Runs `print` on the default printer, or where none is installed on the
// PDF file of that name on the desktop, and tells the user (a message named
// PrintMessage) where the PDF went, "<saved> в файл PDF", or why printing
// failed.
void PrintFromWindow(QWidget& window, const char* pdfFileName, const QString& saved,
                     const std::function<void(Printer&)>& print);
