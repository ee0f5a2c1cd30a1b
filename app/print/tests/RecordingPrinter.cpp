#include "RecordingPrinter.h"

#include <PavoraCore/VbError.h>

#include <algorithm>

std::vector<PrintedText> PrintedPage::textsAt(double y) const {
    std::vector<PrintedText> found;
    for (const PrintedText& t : texts)
        if (t.y == y) found.push_back(t);
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    return found;
}

int PrintedPage::countLines(const PrintedLine& line) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const PrintedLine& l) {
        return l.x1 == line.x1 && l.y1 == line.y1 && l.x2 == line.x2 && l.y2 == line.y2;
    }));
}

double RecordingPrinter::textWidth(const QString& text) { return text.size() * fontSize_ / 8.0; }

void RecordingPrinter::Output() {
    if (failFromOutput && outputs_ >= *failFromOutput) throw VbError(ErrorNumber, "printer failed");
    ++outputs_;
    if (pages.empty()) pages.emplace_back();
}

void RecordingPrinter::drawText(double x, double y, const QString& text) {
    Output();
    pages.back().texts.push_back({x, y, fontSize_, text});
}

void RecordingPrinter::drawLine(double x1, double y1, double x2, double y2) {
    Output();
    pages.back().lines.push_back({x1, y1, x2, y2});
}

void RecordingPrinter::drawImage(double x, double y, double width, double height, const QImage& image) {
    Output();
    pages.back().images.push_back({x, y, width, height, image.size()});
}

void RecordingPrinter::newPage() {
    Output();
    pages.emplace_back();
}
