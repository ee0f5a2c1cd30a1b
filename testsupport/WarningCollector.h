/*
 * The constructor installs Collect as Qt's message handler and keeps the previous one for the
 * destructor to put back. All collectors share one static list, which is emptied whenever a
 * collector is made.
 */
#pragma once
// Collects the qWarning lines written while it lives, instead of printing them.
#include <QStringList>
#include <QtGlobal>

class WarningCollector {
public:
    WarningCollector() : previous_(qInstallMessageHandler(&WarningCollector::Collect)) { Lines().clear(); }
    ~WarningCollector() { qInstallMessageHandler(previous_); }
    WarningCollector(const WarningCollector&) = delete;
    WarningCollector& operator=(const WarningCollector&) = delete;

    const QStringList& lines() const { return Lines(); }

private:
    static QStringList& Lines() {
        static QStringList lines;
        return lines;
    }
    // Messages of any other type are dropped, not passed on to the previous handler.
    static void Collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtWarningMsg) Lines() << message;
    }
    QtMessageHandler previous_;
};
