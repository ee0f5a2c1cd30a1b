#pragma once
// The main of a widget benchmark: a QApplication on Qt's offscreen platform
// (unless QT_QPA_PLATFORM names another), the registered benchmarks run with
// a RatioReporter, then `report` prints what the program compares while the
// application still exists.
#include "RatioReporter.h"

#include <QApplication>

#include <functional>

inline int RunOffscreenBenchmarks(int argc, char** argv, const std::function<void(RatioReporter&)>& report,
                                  const std::string& aggregate = "mean") {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(aggregate);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    report(reporter);
    benchmark::Shutdown();
    return 0;
}
