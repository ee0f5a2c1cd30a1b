#pragma once
// A console reporter that also keeps each benchmark's time, so that a
// benchmark program can print its ratios against a baseline of the same run.
// With repetitions it keeps the chosen aggregate ("mean" or "median"),
// without them the single run. Times are keyed by the benchmark's name with
// its arguments ("BM_ScrollRepaint/100"), in the benchmark's time unit.
#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::string aggregate = "mean") : aggregate_(std::move(aggregate)) {}

    std::map<std::string, double> times;

    // a / b, or 0 when either is missing.
    double ratio(const std::string& a, const std::string& b) const {
        const auto ta = times.find(a), tb = times.find(b);
        return ta != times.end() && tb != times.end() && tb->second > 0 ? ta->second / tb->second : 0.0;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == aggregate_)
                times[run.run_name.str()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

private:
    std::string aggregate_;
};

// The main of a benchmark program without windows: the registered
// benchmarks run with a RatioReporter, then `report` prints what the program
// compares.
inline int RunRatioBenchmarks(int argc, char** argv, const std::function<void(RatioReporter&)>& report) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    report(reporter);
    return 0;
}
