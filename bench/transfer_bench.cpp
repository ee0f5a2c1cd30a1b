// The grid control's expression evaluator and clipboard copy, each against a
// baseline in the same run:
// - Eval of an expression text per call against muparser taking the same
//   text (SetExpr) and evaluating it per call; neither keeps anything of the
//   text between calls. muparser is given the decimal comma, ';' between
//   arguments and a '%' operator of the multiplication level, so that it
//   reads the same texts (its results differ where the two languages do, for
//   example in how a minus before a group binds).
// - CopyToClipboard of a 100 000 x 10 block against joining the same texts
//   with Tabs and CR LFs into one QString by hand (the floor).
// - Pastes of a 16 MB clipboard text (8 million UTF-16 characters: a table
//   of 10 columns, short rows of one cell, or one row of short cells) into
//   a 2 x 2 block and at one current cell of a 3 x 3 grid, and the same text
//   given to Clip, against reading the clipboard's text once (taking it and
//   walking every character, counting its CRs): everything beyond the block
//   or the grid's edge is ignored, so it must not be read either.
// After the runs it prints the ratios.
#include <Cellaro/Cellaro.h>

#include "OffscreenBenchmarks.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <QApplication>
#include <QClipboard>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// A short mixed expression, a negated group with remainder and power, and a
// 200-term sum.
const std::vector<std::string>& Expressions() {
    static const std::vector<std::string> expressions = [] {
        std::string sum = "1,5";
        for (int i = 2; i <= 200; ++i) sum += "+" + std::to_string(i) + (i % 2 ? ",25" : "");
        return std::vector<std::string>{"2*(3+4)-sin(1)/5", "-(1,5+2)^2%7", sum};
    }();
    return expressions;
}

const char* const ExpressionNames[] = {"mixed", "group", "sum200"};

void BM_Eval(benchmark::State& state) {
    Cellaro grid;
    const QString expression = QString::fromStdString(Expressions()[std::size_t(state.range(0))]);
    for (auto _ : state) benchmark::DoNotOptimize(grid.Eval(expression));
    state.SetLabel(ExpressionNames[state.range(0)]);
}

double Remainder(double a, double b) {
    const long divisor = std::lrint(b);
    return divisor == 0 ? NAN : double(std::lrint(a) % divisor);
}

void BM_MuParser(benchmark::State& state) {
    mu::Parser parser;
    parser.SetDecSep(',');
    parser.SetArgSep(';');
    parser.DefineOprt("%", Remainder, mu::prMUL_DIV);
    const std::string& expression = Expressions()[std::size_t(state.range(0))];
    for (auto _ : state) {
        parser.SetExpr(expression);
        benchmark::DoNotOptimize(parser.Eval());
    }
    state.SetLabel(ExpressionNames[state.range(0)]);
}

constexpr int CopyRows = 100'000;
constexpr int CopyCols = 10;

const std::vector<QString>& CellTexts() {
    static const std::vector<QString> texts = [] {
        std::vector<QString> t;
        t.reserve(std::size_t(CopyRows) * CopyCols);
        for (int r = 0; r < CopyRows; ++r)
            for (int c = 0; c < CopyCols; ++c) t.push_back(QStringLiteral("%1,%2").arg(r * 7 % 100003).arg(c * 13));
        return t;
    }();
    return texts;
}

void BM_JoinByHand(benchmark::State& state) {
    const std::vector<QString>& texts = CellTexts();
    for (auto _ : state) {
        QString out;
        std::size_t i = 0;
        for (int r = 0; r < CopyRows; ++r) {
            if (r > 0) out += u"\r\n";
            for (int c = 0; c < CopyCols; ++c) {
                if (c > 0) out += u'\t';
                out += texts[i++];
            }
        }
        benchmark::DoNotOptimize(out.data());
    }
}

void BM_CopyToClipboard(benchmark::State& state) {
    Cellaro grid;
    grid.setFixedCols(0);
    grid.setCols(CopyCols);
    grid.setRows(CopyRows + 1);
    const std::vector<QString>& texts = CellTexts();
    std::size_t i = 0;
    for (int r = 1; r <= CopyRows; ++r)
        for (int c = 0; c < CopyCols; ++c) grid.setTextMatrix(r, c, texts[i++]);
    grid.SelectRC(1, 0, CopyRows, CopyCols - 1);
    for (auto _ : state) grid.Selection().CopyToClipboard();
    if (QApplication::clipboard()->text().size() < CopyRows * CopyCols * 4) state.SkipWithError("clipboard text too short");
}

// Clipboard texts of about 8 million characters (16 MB as UTF-16), in three
// shapes: a table of 10 columns, CR LF after every row (0); one short cell
// per row (1); one row of short cells (2).
const char* const ShapeNames[] = {"table", "rows", "cells"};

const QString& BigText(int shape) {
    static QString texts[3];
    QString& t = texts[shape];
    if (!t.isEmpty()) return t;
    t.reserve(8'100'000);
    for (int r = 0; t.size() < 8'000'000; ++r) {
        const int cells = shape == 0 ? CopyCols : 1;
        for (int c = 0; c < cells; ++c) {
            if (c > 0) t += u'\t';
            t += QString::number(r * 7 % 100003) + u',' + QString::number(c * 13);
        }
        t += shape == 2 ? u"\t" : u"\r\n";
    }
    return t;
}

// Whether a 3 x 3 grid holds the text's start at (1, 1): its first cell, and
// the second cell of the first row (a table, a row of cells) or of the first
// column (rows of one cell).
bool Pasted(Cellaro& grid, int shape) {
    const QString second = shape == 0 ? grid.TextMatrix(1, 2) : shape == 1 ? grid.TextMatrix(2, 1) : grid.TextMatrix(1, 2);
    return grid.TextMatrix(1, 1) == "0,0" && second == (shape == 0 ? "0,13" : "7,0");
}

void BM_ReadClipboardText(benchmark::State& state) {
    QApplication::clipboard()->setText(BigText(int(state.range(0))));
    for (auto _ : state) {
        const QString text = QApplication::clipboard()->text();
        benchmark::DoNotOptimize(text.count(u'\r'));
    }
    state.SetLabel(ShapeNames[state.range(0)]);
}

// A 3 x 3 grid (one fixed row and column) that the pastes go into.
void SmallGrid(Cellaro& grid) {
    grid.setRows(3);
    grid.setCols(3);
}

void BM_PasteIntoBlock(benchmark::State& state) {
    const auto shape = int(state.range(0));
    QApplication::clipboard()->setText(BigText(shape));
    Cellaro grid;
    SmallGrid(grid);
    for (auto _ : state) {
        grid.SelectRC(1, 1, 2, 2);
        grid.Selection().PasteFromClipboard();
    }
    if (!Pasted(grid, shape)) state.SkipWithError("unexpected paste");
    state.SetLabel(ShapeNames[shape]);
}

void BM_PasteAtOneCell(benchmark::State& state) {
    const auto shape = int(state.range(0));
    QApplication::clipboard()->setText(BigText(shape));
    Cellaro grid;
    SmallGrid(grid);
    for (auto _ : state) {
        grid.setRow(1);
        grid.setCol(1);
        grid.Selection().PasteFromClipboard();
    }
    if (!Pasted(grid, shape)) state.SkipWithError("unexpected paste");
    state.SetLabel(ShapeNames[shape]);
}

void BM_SetClip(benchmark::State& state) {
    const auto shape = int(state.range(0));
    const QString clip = QString(BigText(shape)).replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    Cellaro grid;
    SmallGrid(grid);
    grid.SelectRC(1, 1, 2, 2);
    for (auto _ : state) grid.setClip(clip);
    if (!Pasted(grid, shape)) state.SkipWithError("unexpected clip");
    state.SetLabel(ShapeNames[shape]);
}

BENCHMARK(BM_Eval)->DenseRange(0, 2)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_MuParser)->DenseRange(0, 2)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_JoinByHand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyToClipboard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadClipboardText)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PasteIntoBlock)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PasteAtOneCell)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetClip)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunOffscreenBenchmarks(
        argc, argv,
        [](RatioReporter& reporter) {
            std::printf("\n");
            for (int i = 0; i < 3; ++i) {
                const std::string n = std::to_string(i);
                const double r = reporter.ratio("BM_Eval/" + n, "BM_MuParser/" + n);
                if (r > 0) std::printf("Eval against muparser, %s: %.2fx (aim: at most 1)\n", ExpressionNames[i], r);
            }
            const double copy = reporter.ratio("BM_CopyToClipboard", "BM_JoinByHand");
            if (copy > 0) std::printf("CopyToClipboard against joining by hand: %.2fx (aim: at most 2)\n", copy);
            for (const char* paste : {"BM_PasteIntoBlock", "BM_PasteAtOneCell", "BM_SetClip"})
                for (int shape = 0; shape < 3; ++shape) {
                    const std::string n = "/" + std::to_string(shape);
                    const double r = reporter.ratio(paste + n, "BM_ReadClipboardText" + n);
                    if (r > 0)
                        std::printf("%s of 16 MB (%s) against reading the text once: %.4fx (aim: at most 5)\n", paste,
                                    ShapeNames[shape], r);
                }
        },
        "median");
}
