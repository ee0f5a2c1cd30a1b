// Writing a schedule of 600 months x 7 columns into a grid control through
// Cells(r, c).Text, as the calculator's builders do (every call moves the
// current cell, the host's RowColChange handler runs twice, the editor takes
// the text), against writing the same texts straight into the grid widget's
// TextMatrix. Both grids are shown, as in a schedule window. After the runs
// it prints the ratio of the means.
#include "FlexGrid.h"

#include <Cellaro/Cellaro.h>
#include <ControlHost/PropertyBag.h>

#include "OffscreenBenchmarks.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int Months = 600;
constexpr int Columns = 7;

// Texts shaped like a schedule's: month, date, five amounts.
const std::vector<QString>& Texts() {
    static const std::vector<QString> texts = [] {
        std::vector<QString> t;
        t.reserve(size_t(Months) * Columns);
        for (int m = 1; m <= Months; ++m) {
            t.push_back(QString::number(m));
            t.push_back(QStringLiteral("%1.%2.20%3").arg(m % 28 + 1, 2, 10, QLatin1Char('0')).arg(m % 12 + 1, 2, 10, QLatin1Char('0')).arg(26 + m / 12));
            for (int c = 2; c < Columns; ++c) t.push_back(QStringLiteral("%1,%2").arg(100000 - m * 37 - c).arg(m % 100, 2, 10, QLatin1Char('0')));
        }
        return t;
    }();
    return texts;
}

void BM_WidgetTextMatrix(benchmark::State& state) {
    FlexGrid grid;
    grid.resize(620, 400);
    grid.setCols(Columns);
    grid.setFixedCols(0);
    grid.setRows(Months + 1);
    grid.show();
    const std::vector<QString>& texts = Texts();
    for (auto _ : state) {
        size_t i = 0;
        for (int r = 1; r <= Months; ++r)
            for (int c = 0; c < Columns; ++c) grid.setTextMatrix(r, c, texts[i++]);
        benchmark::DoNotOptimize(grid.TextMatrix(Months, Columns - 1));
    }
    state.SetItemsProcessed(state.iterations() * Months * Columns);
}

// For orientation: the widget alone doing the moves a Cells call makes (row,
// then column, each raising RowColChange to a handler) before the write.
void BM_WidgetMoveAndWrite(benchmark::State& state) {
    FlexGrid grid;
    grid.resize(620, 400);
    grid.setCols(Columns);
    grid.setFixedCols(0);
    grid.setRows(Months + 1);
    grid.show();
    long moves = 0;
    QObject::connect(&grid, &FlexGrid::RowColChange, [&] { ++moves; });
    const std::vector<QString>& texts = Texts();
    for (auto _ : state) {
        size_t i = 0;
        for (int r = 1; r <= Months; ++r)
            for (int c = 0; c < Columns; ++c) {
                grid.setRow(r);
                grid.setCol(c);
                grid.setTextMatrix(r, c, texts[i++]);
            }
        benchmark::DoNotOptimize(grid.TextMatrix(Months, Columns - 1));
    }
    benchmark::DoNotOptimize(moves);
    state.SetItemsProcessed(state.iterations() * Months * Columns);
}

void BM_CellsText(benchmark::State& state) {
    Cellaro grid;
    grid.resize(620, 400);
    ControlHost::PropertyBag bag;  // the schedule windows' grid settings
    bag.WriteProperty(QStringLiteral("TextEdit"), false);
    bag.WriteProperty(QStringLiteral("Cols"), Columns);
    bag.WriteProperty(QStringLiteral("Row"), 1);
    bag.WriteProperty(QStringLiteral("FixedCols"), 0);
    bag.WriteProperty(QStringLiteral("SelectionMode"), 1);
    grid.ReadProperties(bag);
    grid.setRows(Months + 1);
    grid.show();
    long moves = 0;
    QObject::connect(&grid, &Cellaro::RowColChange, [&] { ++moves; });
    const std::vector<QString>& texts = Texts();
    for (auto _ : state) {
        size_t i = 0;
        for (int r = 1; r <= Months; ++r)
            for (int c = 0; c < Columns; ++c) grid.Cells(r, c).setText(texts[i++]);
        benchmark::DoNotOptimize(grid.TextMatrix(Months, Columns - 1));
    }
    if (moves != long(state.iterations()) * Months * Columns * 2) state.SkipWithError("RowColChange not raised per move");
    state.SetItemsProcessed(state.iterations() * Months * Columns);
}

BENCHMARK(BM_WidgetTextMatrix)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WidgetMoveAndWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CellsText)->Unit(benchmark::kMicrosecond);


}  // namespace

int main(int argc, char** argv) {
    return RunOffscreenBenchmarks(argc, argv, [](RatioReporter& reporter) {
        const double direct = reporter.times["BM_WidgetTextMatrix"];
        const double cells = reporter.times["BM_CellsText"];
        const double moves = reporter.times["BM_WidgetMoveAndWrite"];
        if (direct > 0 && cells > 0)
            std::printf("\nCells(r, c).Text against the widget's TextMatrix: %.2fx (%.0f us against %.0f us per schedule)\n",
                        cells / direct, cells, direct);
        if (direct > 0 && moves > 0)
            std::printf("the widget's own moves and write against its TextMatrix: %.2fx (%.0f us)\n", moves / direct, moves);
    });
}
