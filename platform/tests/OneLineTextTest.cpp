// Messages of one line: values escaped, huge words cut to their start.
#include "OneLineText.h"

#include <gtest/gtest.h>

namespace {

QString Word(qsizetype length, char c = 'a') { return QString(length, QLatin1Char(c)); }

// A word longer than MessageWordLength is cut to that many characters and
// "…"; a blank starts a new word; control characters count as one each and
// are escaped after the cut.
TEST(OneLineMessage, CutsHugeWordsToTheirStart) {
    const qsizetype n = MessageWordLength;
    const QString cut = QStringLiteral("…");
    const struct {
        QString given;
        QString shown;
    } rows[] = {
        {Word(n), Word(n)},
        {Word(n + 1), Word(n) + cut},
        {Word(100000), Word(n) + cut},
        {"«" + Word(n) + "»", "«" + Word(n - 1) + cut},
        {Word(n) + ' ' + Word(n + 5, 'b') + " end", Word(n) + ' ' + Word(n, 'b') + cut + " end"},
        {"x\n" + Word(n), "x\\n" + Word(n - 2) + cut},
        {QString(), QString()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.given.left(20).toStdString());
        EXPECT_EQ(OneLineMessage(row.given), row.shown);
    }
}

}  // namespace
