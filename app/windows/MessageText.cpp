#include "MessageText.h"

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
