// orvel: the consumer-loan calculator.
#include "BatchExport.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char* argv[]) {
    // The batch mode touches no window-system resource.
    if (argc >= 2 && QByteArray(argv[1]) == "export") {
        QCoreApplication app(argc, argv);
        QTextStream out(stdout);
        QTextStream err(stderr);
        QStringList args = QCoreApplication::arguments().mid(2);
        return RunBatchExport(args, out, err);
    }
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    err << BatchUsage();
    return 2;
}
