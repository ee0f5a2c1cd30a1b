// A 600-month schedule with a prepayment in every month, against the same
// schedule built without prepayments: what «Применить» costs a schedule
// window over opening it (the window keeps the schedule without
// prepayments from its opening, so a rebuild builds only the one with).
#include "AnnuityCalculation.h"
#include "AnnuitySchedule.h"
#include "DifferentiatedCalculation.h"
#include "Loans600.h"
#include "PlainTable.h"
#include "PrepaidAnnuitySchedule.h"
#include "PrepaidDifferentiatedSchedule.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Every month from the first: 1 rouble that shortens the term, or 10 that
// lower the payment; either way the annuity of Annuity600 still runs all
// 600 months (10 that shorten it end it in month 532).
std::vector<Prepayment> Monthly(PrepaymentKind kind) {
    return {{1, kind == PrepaymentKind::ShortenTerm ? 1.0 : 10.0, kind, true}};
}

void CheckMonths(benchmark::State& state, const ScheduleTable& table) {
    if (table.rowCount() != 601) state.SkipWithError("not 600 months");
}

// Baseline: the annuity schedule and its totals, as a window opens it.
void BM_Annuity600(benchmark::State& state) {
    const LoanTerms t = Annuity600();
    const std::string payment = AnnuityPayment(t);
    for (auto _ : state) {
        PlainTable table;
        BuildAnnuitySchedule(table, t, payment);
        benchmark::DoNotOptimize(ComputeAnnuityTotals(table, t.income, t.incomeRatioPercent));
        CheckMonths(state, table);
    }
}
BENCHMARK(BM_Annuity600)->Unit(benchmark::kMicrosecond);

// The same with a prepayment every month, its totals and the comparison
// with the schedule without them, as a window's rebuild runs it.
void PrepaidAnnuity600(benchmark::State& state, PrepaymentKind kind) {
    const LoanTerms t = Annuity600();
    const std::string payment = AnnuityPayment(t);
    PlainTable without;
    BuildAnnuitySchedule(without, t, payment);
    const AnnuityTotals totals = ComputeAnnuityTotals(without, t.income, t.incomeRatioPercent);
    const std::vector<Prepayment> prepayments = Monthly(kind);
    for (auto _ : state) {
        PlainTable table;
        benchmark::DoNotOptimize(BuildPrepaidAnnuity(table, t, payment, prepayments, without, totals));
        CheckMonths(state, table);
    }
}
void BM_Annuity600MonthlyShortenTerm(benchmark::State& state) { PrepaidAnnuity600(state, PrepaymentKind::ShortenTerm); }
void BM_Annuity600MonthlyLowerPayment(benchmark::State& state) { PrepaidAnnuity600(state, PrepaymentKind::LowerPayment); }
BENCHMARK(BM_Annuity600MonthlyShortenTerm)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Annuity600MonthlyLowerPayment)->Unit(benchmark::kMicrosecond);

// Baseline: the differentiated schedule, built, dated and rounded.
void BM_Differentiated600(benchmark::State& state) {
    const LoanTerms t = Terms600();
    const DifferentiatedResults r = CalculateDifferentiated(t);
    const PrepaymentPlan none({});
    for (auto _ : state) {
        PlainTable table;
        DifferentiatedResults results = r;
        BuildPrepaidDifferentiatedSchedule(table, t, results, none);
        CheckMonths(state, table);
    }
}
BENCHMARK(BM_Differentiated600)->Unit(benchmark::kMicrosecond);

// With 10 roubles more every month, each lowering the principal part so
// that the term stays 600 months.
void BM_Differentiated600MonthlyLowerPayment(benchmark::State& state) {
    const LoanTerms t = Terms600();
    const DifferentiatedResults r = CalculateDifferentiated(t);
    PlainTable without;
    DifferentiatedResults plain = r;
    BuildPrepaidDifferentiatedSchedule(without, t, plain, PrepaymentPlan({}));
    const std::vector<Prepayment> prepayments = Monthly(PrepaymentKind::LowerPayment);
    for (auto _ : state) {
        PlainTable table;
        benchmark::DoNotOptimize(BuildPrepaidDifferentiated(table, t, r, prepayments, without));
        CheckMonths(state, table);
    }
}
BENCHMARK(BM_Differentiated600MonthlyLowerPayment)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunRatioBenchmarks(argc, argv, [](RatioReporter& reporter) {
        const struct {
            const char *name, *baseline;
        } ratios[] = {
            {"BM_Annuity600MonthlyShortenTerm", "BM_Annuity600"},
            {"BM_Annuity600MonthlyLowerPayment", "BM_Annuity600"},
            {"BM_Differentiated600MonthlyLowerPayment", "BM_Differentiated600"},
        };
        std::printf("\n");
        for (const auto& r : ratios)
            if (const double ratio = reporter.ratio(r.name, r.baseline); ratio > 0)
                std::printf("%s against %s: %.2fx (aim at most 1.5x)\n", r.name, r.baseline, ratio);
    });
}
