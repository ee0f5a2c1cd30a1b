#pragma once
// Collects the warnings Qt code prints while it lives, so that a test can
// check what was reported.
#include <QString>
#include <QStringList>
#include <QtGlobal>

class MessageLog {
public:
    MessageLog() {
        messages_().clear();
        previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            messages_().append(text);
        });
    }
    ~MessageLog() { qInstallMessageHandler(previous_); }
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    QStringList messages() const { return messages_(); }
    QString all() const { return messages_().join(QLatin1Char('\n')); }

private:
    static QStringList& messages_() {
        static QStringList list;
        return list;
    }
    QtMessageHandler previous_;
};
