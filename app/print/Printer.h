#pragma once
// What the printouts need of a printer. Positions are millimetres
// from the top-left corner of the printable area, y downwards; a text is
// placed by its top-left corner. The document begins with the first output
// and ends with end(). The printout draws only through this interface: the
// real printer (QtPrinter) serves the windows and the batch mode, a recording
// one serves the tests.

#include <QImage>
#include <QString>

#include <cstdint>

class Printer {
public:
    // The VbError number that a failing printer raises from any output call.
    static constexpr std::int32_t ErrorNumber = 482;

    virtual ~Printer() = default;

    virtual double printableWidth() const = 0;
    virtual void setFontSize(int points) = 0;
    // The width of the text in the current font.
    virtual double textWidth(const QString& text) = 0;
    virtual void drawText(double x, double y, const QString& text) = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    // The picture scaled into the box of that top-left corner and size.
    virtual void drawImage(double x, double y, double width, double height, const QImage& image) = 0;
    virtual void newPage() = 0;
    // Sends the document; never throws (a failure is kept by the printer).
    virtual void end() = 0;
};
