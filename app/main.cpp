// orvel: the consumer-loan calculator. Without arguments it opens the main
// window; `orvel export ...`, `orvel print ...` and `orvel summary ...` are
// the batch mode, which needs no display.
#include "BatchExport.h"
#include "BatchPrint.h"
#include "BatchSchedule.h"
#include "BatchSummary.h"
#include "OneLineText.h"
#include "WindowMode.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>

namespace {

// A desktop's display, or a Qt platform that needs none (offscreen, vnc).
bool DisplayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value && *value) return true;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    return !platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland");
}

}  // namespace

int main(int argc, char* argv[]) {
    // The batch mode touches no window-system resource.
    const QByteArray command = argc >= 2 ? QByteArray(argv[1]) : QByteArray();
    if (command == "export" || command == "print" || command == "summary") {
        // The words as given, before anything decodes them.
        QList<QByteArray> args;
        for (int i = 2; i < argc; ++i) args << QByteArray(argv[i]);
        QTextStream out(stdout);
        QTextStream err(stderr);
        if (command == "print") {
            // Printing needs fonts but no display: Qt's offscreen platform.
            qputenv("QT_QPA_PLATFORM", "offscreen");
            QGuiApplication app(argc, argv);
            return RunBatchPrint(args, out, err);
        }
        QCoreApplication app(argc, argv);
        return command == "summary" ? RunBatchSummary(args, out, err) : RunBatchExport(args, out, err);
    }

    QTextStream err(stderr);
    QList<QByteArray> words;
    for (int i = 1; i < argc; ++i) words << QByteArray(argv[i]);
    QString error;
    const std::optional<QStringList> decoded = DecodeUtf8Words(words, error);
    if (!decoded) {
        err << "orvel: " << OneLineText(error) << Qt::endl;
        return 2;
    }
    const QStringList& args = *decoded;
    if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
        QTextStream(stdout) << WindowUsage() << BatchUsage();
        return 0;
    }
    WindowOptions options;
    if (!ParseWindowOptions(args, options, error)) {
        err << "orvel: " << error << Qt::endl << WindowUsage() << BatchUsage();
        return 2;
    }
    if (!DisplayAvailable()) {
        err << "orvel: нет дисплея (DISPLAY и WAYLAND_DISPLAY не заданы); без окон работает пакетный режим "
               "«orvel export ...», «orvel print ...» и «orvel summary ...»"
            << Qt::endl;
        return 1;
    }
    return RunWindowMode(argc, argv, options);
}
