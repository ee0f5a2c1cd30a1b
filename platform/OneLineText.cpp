/*
 * Escapes control characters so that user text stays on one line; OneLineMessage first cuts each
 * overlong run without a blank, then passes the result through OneLineText.
 */
#include "OneLineText.h"

#include <algorithm>

QString OneLineText(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\n') shown += QLatin1String("\\n");
        else if (u == u'\r') shown += QLatin1String("\\r");
        else if (u == u'\t') shown += QLatin1String("\\t");
        else if (u < 0x20 || (u >= 0x7f && u < 0xa0)) shown += QStringLiteral("\\x%1").arg(unsigned(u), 2, 16, QLatin1Char('0'));
        else if (u == 0x2028 || u == 0x2029) shown += QStringLiteral("\\u%1").arg(unsigned(u), 4, 16, QLatin1Char('0'));
        else shown += c;
    }
    return shown;
}

QString OneLineMessage(const QString& text) {
    QString kept;
    kept.reserve(std::min(text.size(), qsizetype(4096)));
    qsizetype run = 0;
    for (const QChar c : text) {
        // run counts characters since the last blank: with a limit of 200, a word's first 200
        // characters are kept, the 201st becomes "…", and the rest are dropped until a blank
        // resets run.
        run = c == QLatin1Char(' ') ? 0 : run + 1;
        if (run <= MessageWordLength) kept += c;
        else if (run == MessageWordLength + 1) kept += QChar(0x2026);
    }
    return OneLineText(kept);
}
