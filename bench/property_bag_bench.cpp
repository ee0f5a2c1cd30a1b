// Reading a property bag's text form of n distinct names (PropertyBag::
// fromText), at 4 000, 40 000 and 120 000 lines. Each name is looked up
// before it is stored, so a lookup that walked every stored name would make
// the read grow with n * n: the cost per line would grow tenfold from 4 000
// to 40 000 lines and threefold from 40 000 to 120 000. The program prints
// both ratios of the cost per line, each against the smaller read of the
// same run.
#include <ControlHost/PropertyBag.h>

#include "OffscreenBenchmarks.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

QString BagText(int lines) {
    QString text;
    for (int i = 0; i < lines; ++i) text += QStringLiteral("Setting%1 = %2\n").arg(i).arg(i * 7);
    return text;
}

void BM_PropertyBagFromText(benchmark::State& state) {
    const auto lines = int(state.range(0));
    const QString text = BagText(lines);
    for (auto _ : state) {
        const auto bag = ControlHost::PropertyBag::fromText(text);
        if (!bag || bag->names().size() != lines) state.SkipWithError("text not read");
        benchmark::DoNotOptimize(bag);
    }
}

BENCHMARK(BM_PropertyBagFromText)->Arg(4000)->Arg(40000)->Arg(120000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunOffscreenBenchmarks(
        argc, argv,
        [](RatioReporter& reporter) {
            const double small = reporter.ratio("BM_PropertyBagFromText/40000", "BM_PropertyBagFromText/4000") / 10;
            const double large = reporter.ratio("BM_PropertyBagFromText/120000", "BM_PropertyBagFromText/40000") / 3;
            if (small > 0) std::printf("\nfromText, cost per line at 40 000 lines against 4 000: %.2fx\n", small);
            if (large > 0)
                std::printf("fromText, cost per line at 120 000 lines against 40 000: %.2fx (aim: at most 1.5)\n", large);
        },
        "median");
}
