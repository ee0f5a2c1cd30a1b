#include "FirstPaymentDatePicker.h"

#include "LoanTerms.h"
#include "QtDate.h"

#include <QRegularExpression>

namespace {

const QString Format = QStringLiteral("dd.MM.yyyy");

// The earliest date a text typed so far can still become: the year's missing
// digits are zeros ("13.12.999" can become 13.12.9990 at the earliest).
// Invalid for a text not of the picker's shape.
QDate EarliestCompletion(const QString& text) {
    static const QRegularExpression shape(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{1,4})$"));
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch()) return QDate();
    const int year = match.captured(3).leftJustified(4, QLatin1Char('0')).toInt();
    const int month = match.captured(2).toInt();
    const int day = match.captured(1).toInt();
    // A day past the month's end is no date at all; the picker refuses it.
    return QDate(year, month, day);
}

}  // namespace

FirstPaymentDatePicker::FirstPaymentDatePicker(QWidget* parent) : QDateEdit(parent) {
    setCalendarPopup(true);
    setDisplayFormat(Format);
    setMaximumDate(QDateFromDate(LatestFirstPaymentDate()));
}

QValidator::State FirstPaymentDatePicker::validate(QString& input, int& pos) const {
    const QString typed = input;
    const QValidator::State state = QDateEdit::validate(input, pos);
    if (state != QValidator::Invalid) return state;
    const QDate earliest = EarliestCompletion(typed);
    if (!earliest.isValid() || earliest <= maximumDate()) return state;
    input = maximumDate().toString(Format);
    pos = int(input.size());
    return QValidator::Acceptable;
}
