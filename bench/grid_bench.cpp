// The grid widget against QTableWidget and the floor of a plain
// std::vector<QString>, filled with the same 100 000 x 10 texts; and the cost
// of scrolling and repainting a 100-row against a 100 000-row grid. After the
// runs it prints the ratios of time and of memory side by side.
#include "FlexGrid.h"

#include "OffscreenBenchmarks.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QPixmap>
#include <QTableWidget>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int FillRows = 100'000;
constexpr int FillCols = 10;

// The same texts for every contender, made once before timing.
const std::vector<QString>& Texts() {
    static const std::vector<QString> texts = [] {
        std::vector<QString> t;
        t.reserve(size_t(FillRows) * FillCols);
        for (int r = 0; r < FillRows; ++r)
            for (int c = 0; c < FillCols; ++c) t.push_back(QStringLiteral("%1,%2").arg(r * 7 % 100003).arg(c * 13));
        return t;
    }();
    return texts;
}

// Bytes the heap holds now.
size_t HeapInUse() { return mallinfo2().uordblks; }

std::map<std::string, double> memoryBytes;  // heap growth after one fill, by contender

void FillFlexGrid(FlexGrid& grid) {
    const auto& texts = Texts();
    grid.setRows(FillRows + 1);
    grid.setCols(FillCols);
    size_t i = 0;
    for (int r = 1; r <= FillRows; ++r)
        for (int c = 0; c < FillCols; ++c) grid.setTextMatrix(r, c, texts[i++]);
}

void FillTableWidget(QTableWidget& table) {
    const auto& texts = Texts();
    table.setRowCount(FillRows + 1);
    table.setColumnCount(FillCols);
    size_t i = 0;
    for (int r = 1; r <= FillRows; ++r)
        for (int c = 0; c < FillCols; ++c) table.setItem(r, c, new QTableWidgetItem(texts[i++]));
}

void FillVector(std::vector<QString>& cells) {
    const auto& texts = Texts();
    cells.resize(size_t(FillRows + 1) * FillCols);
    size_t i = 0;
    for (int r = 1; r <= FillRows; ++r)
        for (int c = 0; c < FillCols; ++c) cells[size_t(r) * FillCols + size_t(c)] = texts[i++];
}

template <class Make, class Fill>
void MeasureMemory(const char* name, Make make, Fill fill) {
    Texts();
    malloc_trim(0);
    const size_t before = HeapInUse();
    auto object = make();
    fill(*object);
    memoryBytes[name] = double(HeapInUse() - before);
}

void BM_FillFlexGrid(benchmark::State& state) {
    Texts();
    for (auto _ : state) {
        auto grid = std::make_unique<FlexGrid>();
        FillFlexGrid(*grid);
        benchmark::DoNotOptimize(grid.get());
        state.PauseTiming();
        grid.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FillFlexGrid)->Unit(benchmark::kMillisecond);

void BM_FillQTableWidget(benchmark::State& state) {
    Texts();
    for (auto _ : state) {
        auto table = std::make_unique<QTableWidget>();
        FillTableWidget(*table);
        benchmark::DoNotOptimize(table.get());
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FillQTableWidget)->Unit(benchmark::kMillisecond);

void BM_FillVectorFloor(benchmark::State& state) {
    Texts();
    for (auto _ : state) {
        auto cells = std::make_unique<std::vector<QString>>();
        FillVector(*cells);
        benchmark::DoNotOptimize(cells->data());
        state.PauseTiming();
        cells.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FillVectorFloor)->Unit(benchmark::kMillisecond);

// Scrolls a grid of `rows` rows one row at a time and paints its view into a
// pixmap: the cost must not grow with the number of rows.
void BM_ScrollRepaint(benchmark::State& state) {
    const int rows = int(state.range(0));
    FlexGrid grid;
    grid.resize(620, 400);
    grid.setRows(rows);
    grid.setCols(10);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 10; ++c) grid.setTextMatrix(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
    grid.show();
    QApplication::processEvents();
    QPixmap target(grid.viewport()->size());
    int top = 1;
    for (auto _ : state) {
        top = top + 1 < rows - 30 ? top + 1 : 1;
        grid.setTopRow(top);
        grid.viewport()->render(&target);
    }
    if (grid.TopRow() < 2) state.SkipWithError("the view did not scroll");
}
BENCHMARK(BM_ScrollRepaint)->Arg(100)->Arg(100'000)->Unit(benchmark::kMicrosecond);


}  // namespace

int main(int argc, char** argv) {
    return RunOffscreenBenchmarks(argc, argv, [](RatioReporter& reporter) {
        MeasureMemory("FlexGrid", [] { return std::make_unique<FlexGrid>(); }, FillFlexGrid);
        MeasureMemory("QTableWidget", [] { return std::make_unique<QTableWidget>(); }, FillTableWidget);
        MeasureMemory("vector", [] { return std::make_unique<std::vector<QString>>(); }, FillVector);

        auto ratio = [&](const char* a, const char* b) { return reporter.ratio(a, b); };
        std::printf("\nFill 100000 x 10 (time ratios, same run):\n");
        std::printf("  QTableWidget / FlexGrid     = %.2f  (aim >= 5)\n", ratio("BM_FillQTableWidget", "BM_FillFlexGrid"));
        std::printf("  FlexGrid / vector floor     = %.2f  (aim <= 2)\n", ratio("BM_FillFlexGrid", "BM_FillVectorFloor"));
        std::printf("Memory after one fill (heap growth):\n");
        for (const char* name : {"FlexGrid", "QTableWidget", "vector"})
            std::printf("  %-13s %8.1f MB\n", name, memoryBytes[name] / 1e6);
        std::printf("  FlexGrid / vector floor     = %.2f  (aim <= 2)\n", memoryBytes["FlexGrid"] / memoryBytes["vector"]);
        std::printf("  QTableWidget / FlexGrid     = %.2f\n", memoryBytes["QTableWidget"] / memoryBytes["FlexGrid"]);
        std::printf("Scroll and repaint one row (time ratio, same run):\n");
        std::printf("  100000 rows / 100 rows      = %.2f  (aim about 1)\n",
                    ratio("BM_ScrollRepaint/100000", "BM_ScrollRepaint/100"));
    }, "median");
}
