#pragma once
// A Printer that records what is drawn, page by page, for the printout tests.
// A text is 1 mm wide per character at 8 points, in proportion to the size.

#include "Printer.h"

#include <QSize>
#include <QString>

#include <optional>
#include <vector>

struct PrintedText {
    double x, y;
    int fontSize;
    QString text;
};

struct PrintedLine {
    double x1, y1, x2, y2;
};

struct PrintedImage {
    double x, y, width, height;
    QSize size;  // the picture's own size in pixels
};

struct PrintedPage {
    std::vector<PrintedText> texts;
    std::vector<PrintedLine> lines;
    std::vector<PrintedImage> images;

    // The texts at y, left to right.
    std::vector<PrintedText> textsAt(double y) const;
    int countLines(const PrintedLine& line) const;
};

class RecordingPrinter final : public Printer {
public:
    explicit RecordingPrinter(double width = 204) : width_(width) {}

    double printableWidth() const override { return width_; }
    void setFontSize(int points) override { fontSize_ = points; }
    double textWidth(const QString& text) override;
    void drawText(double x, double y, const QString& text) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawImage(double x, double y, double width, double height, const QImage& image) override;
    void newPage() override;
    void end() override { ++ends; }

    // The output calls (texts, lines, new pages) from the n-th on fail as a
    // broken printer's would.
    std::optional<int> failFromOutput;

    std::vector<PrintedPage> pages;  // empty until the first output
    int ends = 0;

private:
    void Output();

    double width_;
    int fontSize_ = 8;
    int outputs_ = 0;
};
