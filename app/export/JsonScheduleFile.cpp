#include "JsonScheduleFile.h"

#include <PavoraCore/NumberText.h>

namespace {

// An amount with exactly two decimals after a point.
QString Amount(double value) { return QString::fromStdString(FixedText(value, 2, '.')); }

QString Object(const QStringList& members) { return QLatin1Char('{') + members.join(QStringLiteral(", ")) + QLatin1Char('}'); }
QString Member(const char* key, const QString& value) { return JsonString(QString::fromLatin1(key)) + QStringLiteral(": ") + value; }

}  // namespace

QByteArray JsonScheduleBytes(const ScheduleDocument& d) {
    // The summary's own object, written by the summary's writer, opened to
    // take the members that follow.
    QString json = SummaryJson(d.summary);
    json.chop(1);  // its closing brace

    QStringList conditions;
    for (const ScheduleDocument::Condition& c : d.conditions)
        conditions << Object({Member("label", JsonString(c.label)),
                              Member("value", c.number ? QString::fromStdString(FixedText(*c.number, 2, '.'))
                                                       : JsonString(c.text))});
    QStringList paid;
    for (const PaidPrepayment& p : d.summary.savings.paid)
        paid << Object({Member("month", QString::number(p.month)), Member("amount", Amount(p.amount)),
                        Member("kind", JsonString(p.lowersPayment ? QStringLiteral("payment") : QStringLiteral("term")))});
    QStringList months;
    for (const ScheduleMonth& m : d.months)
        months << Object({Member("month", QString::number(m.month)),
                          Member("date", JsonString(QString::fromStdString(m.date))), Member("payment", Amount(m.payment)),
                          Member("interest", Amount(m.interest)), Member("principal", Amount(m.principal)),
                          Member("commissions", Amount(m.commissions)), Member("debt", Amount(m.debtAfter))});
    json += QStringLiteral(", ") + Member("conditions", QLatin1Char('[') + conditions.join(QStringLiteral(", ")) + QLatin1Char(']'));
    json += QStringLiteral(", ") + Member("prepayments", QLatin1Char('[') + paid.join(QStringLiteral(", ")) + QLatin1Char(']'));
    json += QStringLiteral(", ") + Member("schedule", QLatin1Char('[') + months.join(QStringLiteral(", ")) + QLatin1Char(']'));
    json += QStringLiteral("}\n");
    return json.toUtf8();
}
