// Opening the annuity schedule window for 600 months, from the click that
// opens it until its grid has painted once: the window's load builds the
// schedule, gives it to the grid control, computes the totals through the
// grid's Cells, then the window is laid out and painted. Baseline, measured in the same run: building the
// same schedule into the plain in-memory table, plus one paint of a shown
// grid already filled with it.
#include "AnnuitySchedule.h"
#include "FakeMainWindow.h"
#include "Form3.h"
#include "GridScheduleTable.h"
#include "PlainTable.h"
#include "ScheduleGridSettings.h"

#include <Cellaro/Cellaro.h>

#include "OffscreenBenchmarks.h"

#include <benchmark/benchmark.h>

#include <QAbstractScrollArea>
#include <QApplication>

#include <cstdio>

namespace {

// 100 000 at 12 % with a payment of 987: never cleared, so all 600 months.
FakeMainWindow& Main() {
    static FakeMainWindow main = [] {
        FakeMainWindow m;
        m.type(FieldId::annSUMMbank, "100000");
        m.type(FieldId::annGODpros, "12");
        m.type(FieldId::annGetPlat, "987");
        m.fields.paymentMode = PaymentMode::Payment;
        return m;
    }();
    return main;
}

QWidget& Viewport(Cellaro& grid) { return *grid.findChild<QAbstractScrollArea*>()->viewport(); }

// Notes the first paint of a widget.
class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
};

void BM_OpenAnnuityWindow600(benchmark::State& state) {
    for (auto _ : state) {
        PaintWatch watch;
        auto* window = new Form3(Main());
        Viewport(window->grid()).installEventFilter(&watch);
        window->show();
        while (!watch.painted) QCoreApplication::processEvents();
        state.PauseTiming();
        if (window->grid().Rows() != 601) state.SkipWithError("the schedule does not have 600 months");
        delete window;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// For orientation: the load alone (the window built with its schedule and
// totals, not yet shown).
void BM_LoadAnnuityWindow600(benchmark::State& state) {
    for (auto _ : state) {
        auto* window = new Form3(Main());
        state.PauseTiming();
        delete window;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// For orientation: the same build through a grid's Cells, without a window.
void BM_GridBuild600(benchmark::State& state) {
    const LoanTerms terms = Main().fields.annuityTerms();
    const std::string payment = Main().annTwoPlat().toStdString();
    for (auto _ : state) {
        state.PauseTiming();
        auto grid = std::make_unique<Cellaro>();
        grid->resize(620, 400);
        grid->ReadProperties(ScheduleGridSettings());
        state.ResumeTiming();
        GridScheduleTable table(*grid);
        BuildAnnuitySchedule(table, terms, payment);
        ComputeAnnuityTotals(table, terms.income, terms.incomeRatioPercent);
    }
}

void BM_PlainBuildAndOnePaint(benchmark::State& state) {
    const LoanTerms terms = Main().fields.annuityTerms();
    const std::string payment = Main().annTwoPlat().toStdString();
    Cellaro grid;
    grid.resize(620, 400);
    grid.ReadProperties(ScheduleGridSettings());
    {
        PlainTable table;
        BuildAnnuitySchedule(table, terms, payment);
        GridScheduleTable(grid).Fill(table);
    }
    grid.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        PlainTable table;
        BuildAnnuitySchedule(table, terms, payment);
        benchmark::DoNotOptimize(table.rowCount());
        Viewport(grid).repaint();
    }
}

BENCHMARK(BM_PlainBuildAndOnePaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAnnuityWindow600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAnnuityWindow600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridBuild600)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunOffscreenBenchmarks(argc, argv, [](RatioReporter& reporter) {
        const double ratio = reporter.ratio("BM_OpenAnnuityWindow600", "BM_PlainBuildAndOnePaint");
        if (ratio > 0)
            std::printf("\nOpening the 600-month annuity window against the plain build and one paint: %.2fx\n", ratio);
    });
}
