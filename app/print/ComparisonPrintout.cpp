#include "ComparisonPrintout.h"

#include "ProductInfo.h"

#include <PavoraCore/VbError.h>

#include <QStringList>

#include <algorithm>
#include <array>

namespace {

// Column edges of the table: the captions, the two loans, the difference.
constexpr std::array<double, 5> Edges = {5, 60, 107, 154, 200};
constexpr double TableLeft = 5;
constexpr double TableRight = 200;
constexpr double TableTop = 16;
constexpr double LineHeight = 4;
constexpr double CellPadding = 1.5;  // between a rule and a text
constexpr double MarkInset = 0.6;    // the box of the marked cell inside its rules
constexpr double ChartsBottom = 272;
constexpr double ChartGap = 4;
constexpr double FooterRuleY = 275;
constexpr double FooterTextY = 280;

QString Q(const std::string& text) { return QString::fromStdString(text); }

class ComparisonJob {
public:
    explicit ComparisonJob(Printer& printer) : printer_(printer) {}

    void Run(const ComparisonPrintout& c) {
        printer_.setFontSize(12);
        Centred(0, QStringLiteral("Pavora v6"));
        printer_.setFontSize(10);
        Centred(8, QStringLiteral("Сравнение кредитов"));

        printer_.setFontSize(8);
        y_ = TableTop;
        for (const QString& loan : c.conditions) Paragraph(loan);
        if (!c.conditions.empty()) y_ += 2;
        printer_.drawLine(TableLeft, y_, TableRight, y_);
        Row({QString(), QStringLiteral("Аннуитетный"), QStringLiteral("Дифференцированный"), QStringLiteral("Разница (А − Д)")},
            ComparedSide::None);
        for (const ComparisonRow& row : c.rows)
            Row({Q(row.caption), Q(row.annuity), Q(row.differentiated), Q(row.difference)}, row.marked);

        y_ += 3;
        printer_.setFontSize(10);
        Paragraph(c.words);
        printer_.setFontSize(8);
        if (!c.annuityProblem.isEmpty()) Paragraph(QStringLiteral("Аннуитетный кредит: ") + c.annuityProblem);
        if (!c.differentiatedProblem.isEmpty())
            Paragraph(QStringLiteral("Дифференцированный кредит: ") + c.differentiatedProblem);

        std::vector<const QImage*> charts;
        for (const QImage* chart : {&c.debtChart, &c.paymentChart})
            if (!chart->isNull()) charts.push_back(chart);
        y_ += ChartGap;
        const double room = (ChartsBottom - y_ - ChartGap * double(charts.size())) / double(std::max<std::size_t>(charts.size(), 1));
        for (const QImage* chart : charts) Picture(*chart, room);

        printer_.setFontSize(10);
        printer_.drawLine(TableLeft, FooterRuleY, TableRight, FooterRuleY);
        Centred(FooterTextY, QString::fromUtf8(WebSiteAddress));
    }

private:
    void Centred(double y, const QString& text) {
        printer_.drawText((printer_.printableWidth() - printer_.textWidth(text)) / 2, y, text);
    }

    // One row: the caption from the left, the figures centred, each cell's
    // text wrapped to its column; the row as high as its tallest cell.
    void Row(const std::array<QString, 4>& cells, ComparedSide marked) {
        std::array<std::vector<QString>, 4> lines;
        std::size_t height = 1;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            lines[c] = WrapForPrint(printer_, cells[c], Edges[c + 1] - Edges[c] - 2 * CellPadding);
            height = std::max(height, lines[c].size());
        }
        const double top = y_;
        const double bottom = top + LineHeight * double(height) + 1;
        for (std::size_t c = 0; c < cells.size(); ++c)
            for (std::size_t i = 0; i < lines[c].size(); ++i) {
                if (lines[c][i].isEmpty()) continue;
                const double textY = top + 0.5 + LineHeight * double(i);
                const double x = c == 0 ? Edges[c] + CellPadding
                                        : (Edges[c] + Edges[c + 1] - printer_.textWidth(lines[c][i])) / 2;
                printer_.drawText(x, textY, lines[c][i]);
            }
        printer_.drawLine(TableLeft, bottom, TableRight, bottom);
        for (double edge : Edges) printer_.drawLine(edge, top, edge, bottom);
        if (marked != ComparedSide::None) {
            const std::size_t c = marked == ComparedSide::Annuity ? 1 : 2;
            const double l = Edges[c] + MarkInset, r = Edges[c + 1] - MarkInset;
            const double t = top + MarkInset, b = bottom - MarkInset;
            printer_.drawLine(l, t, r, t);
            printer_.drawLine(r, t, r, b);
            printer_.drawLine(r, b, l, b);
            printer_.drawLine(l, b, l, t);
        }
        y_ = bottom;
    }

    void Paragraph(const QString& text) {
        for (const QString& line : WrapForPrint(printer_, text, TableRight - TableLeft)) {
            printer_.drawText(TableLeft, y_, line);
            y_ += LineHeight + 1;
        }
    }

    // The picture as wide as the table, or narrower and centred where its
    // proportions would make it taller than `room`.
    void Picture(const QImage& image, double room) {
        double width = TableRight - TableLeft;
        double height = width * image.height() / std::max(image.width(), 1);
        if (height > room) {
            width = width * room / height;
            height = room;
        }
        printer_.drawImage(TableLeft + (TableRight - TableLeft - width) / 2, y_, width, height, image);
        y_ += height + ChartGap;
    }

    Printer& printer_;
    double y_ = 0;
};

}  // namespace

const char* const ComparisonPrintFileName = "pav6-sravnenie.pdf";

std::vector<QString> WrapForPrint(Printer& printer, const QString& text, double width) {
    std::vector<QString> lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && printer.textWidth(longer) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty() || lines.empty()) lines.push_back(line);
    return lines;
}

void PrintComparison(Printer& printer, const ComparisonPrintout& comparison) {
    try {
        ComparisonJob(printer).Run(comparison);
    } catch (const VbError&) {
        // A failing printer ends the job with what it printed.
    }
    printer.end();
}
