#include "CsvScheduleFile.h"

#include "ScheduleRowsOfTotals.h"

#include <PavoraCore/NumberText.h>

namespace {

// An amount with two decimals after a comma and no group separators, which
// a spreadsheet reads as a number.
QString Amount(double value) { return QString::fromStdString(FixedText(value, 2)); }

}  // namespace

QString CsvField(const QString& text) {
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QByteArray CsvScheduleBytes(const ScheduleDocument& d) {
    QStringList lines;
    const auto row = [&lines](const QStringList& fields) {
        QStringList quoted;
        for (const QString& f : fields) quoted << CsvField(f);
        lines << quoted.join(QLatin1Char(';'));
    };
    for (const ScheduleDocument::Condition& c : d.conditions)
        row({c.label, c.number ? QString::fromStdString(TextFromNumber(*c.number)) : c.text});
    lines << QString();
    row(ScheduleTableTitles());
    for (const ScheduleMonth& m : d.months)
        row({QString::number(m.month), QString::fromStdString(m.date), Amount(m.payment), Amount(m.interest),
             Amount(m.principal), Amount(m.commissions), Amount(m.debtAfter)});
    lines << QString();
    for (const RowOfTotals& t : ScheduleRowsOfTotals(d))
        row({t.label, t.number ? QString::fromStdString(FixedText(*t.number, t.decimals)) : t.text});
    QByteArray bytes = "\xEF\xBB\xBF";
    for (const QString& line : lines) bytes += line.toUtf8() + "\r\n";
    return bytes;
}
