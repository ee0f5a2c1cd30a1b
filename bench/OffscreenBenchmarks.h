#pragma once
// The main of a widget benchmark: a QApplication on Qt's offscreen platform
// (unless QT_QPA_PLATFORM names another), the registered benchmarks run with
// a RatioReporter, then `report` prints what the program compares while the
// application still exists.
#include "RatioReporter.h"

#include <QApplication>

#include <functional>

// The offscreen platform warns at every window it shows that it cannot pass
// on size hints; among thousands of openings that line would bury the
// results. Every other message goes to Qt's own handler.
inline QtMessageHandler& QtOwnMessageHandler() {
    static QtMessageHandler handler = nullptr;
    return handler;
}
inline void QuietOffscreenWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message == QLatin1String("This plugin does not support propagateSizeHints()")) return;
    QtOwnMessageHandler()(type, context, message);
}

inline int RunOffscreenBenchmarks(int argc, char** argv, const std::function<void(RatioReporter&)>& report,
                                  const std::string& aggregate = "mean") {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QtOwnMessageHandler() = qInstallMessageHandler(QuietOffscreenWarnings);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(aggregate);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    report(reporter);
    benchmark::Shutdown();
    return 0;
}
