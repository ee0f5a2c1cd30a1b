#include "MessageText.h"

#include <QStringList>

QString WithPathOnItsOwnLine(const QString& text, const QString& path) {
    const qsizetype at = path.isEmpty() ? -1 : text.indexOf(path);
    if (at < 0) return text;
    const QString before = text.left(at).trimmed();
    QString after = text.mid(at + path.size());
    while (after.startsWith(QLatin1Char(':')) || after.startsWith(QLatin1Char(' '))) after.remove(0, 1);
    QString result = before;
    if (!result.isEmpty() && !result.endsWith(QLatin1Char('\n'))) result += QLatin1Char('\n');
    result += path;
    if (!after.isEmpty()) result += QLatin1Char('\n') + after.front().toUpper() + after.mid(1);
    return result;
}

QString WrappedToolTip(const QString& text) {
    QString wrapped;
    qsizetype lineLength = 0;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (lineLength > 0 && lineLength + 1 + word.size() > ToolTipLineLength) {
            wrapped += QLatin1Char('\n');
            lineLength = 0;
        } else if (lineLength > 0) {
            wrapped += QLatin1Char(' ');
            ++lineLength;
        }
        wrapped += word;
        lineLength += word.size();
    }
    return wrapped;
}
