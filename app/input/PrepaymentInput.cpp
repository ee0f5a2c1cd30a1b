#include "PrepaymentInput.h"

#include "PrepaymentSavings.h"

#include <PavoraCore/NumberText.h>

#include <QRegularExpression>

#include <algorithm>

namespace {

QString MonthReason(std::int32_t lastMonth) {
    return QStringLiteral("месяц — целое число от 1 до %1").arg(lastMonth);
}

QString AboveLoanReason(double loanAmount) {
    return QStringLiteral("сумма не больше суммы кредита, %1 руб.").arg(QString::fromStdString(TextFromNumber(loanAmount)));
}

const QString OptionForm = QStringLiteral("ожидается МЕСЯЦ:СУММА[:term|payment][:monthly]");

}  // namespace

QString PrepaymentOptionHelp() {
    return QStringLiteral("досрочный платеж в месяце МЕСЯЦ; ВИД term сокращает срок (по умолчанию), payment "
                          "уменьшает платеж; monthly повторяет его каждый месяц; можно указывать несколько раз");
}

namespace {

}  // namespace

std::optional<std::int32_t> ReadPrepaymentMonth(const QString& text, std::int32_t lastMonth, QString& reason) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    const QString trimmed = text.trimmed();
    int month = 0;
    if (digits.match(trimmed).hasMatch()) {
        // Leading zeros say nothing, however many: 0012 is 12. More than four
        // digits after them is past any schedule's last month.
        qsizetype first = 0;
        while (first < trimmed.size() && trimmed[first] == QLatin1Char('0')) ++first;
        if (trimmed.size() - first <= 4) month = trimmed.mid(first).toInt();
    }
    if (month < 1 || month > lastMonth) {
        reason = MonthReason(lastMonth);
        return std::nullopt;
    }
    return month;
}

std::optional<double> ReadPrepaymentAmount(const QString& text, double loanAmount, QString& reason) {
    QString compact = text;
    compact.remove(QRegularExpression(QStringLiteral("[\\s\\x{00A0}\\x{202F}]")));
    static const QRegularExpression number(QStringLiteral("^[0-9]+(,[0-9]+)?$"));
    if (compact.isEmpty()) {
        reason = QStringLiteral("укажите сумму в рублях, например 10000 или 10000,50");
        return std::nullopt;
    }
    if (compact.contains(QLatin1Char('.')) && !compact.contains(QLatin1Char(','))) {
        reason = QStringLiteral("дробную часть суммы отделяйте запятой, например 10000,50");
        return std::nullopt;
    }
    const QRegularExpressionMatch match = number.match(compact);
    if (!match.hasMatch()) {
        reason = QStringLiteral("сумма — число рублей, например 10000 или 10000,50");
        return std::nullopt;
    }
    if (match.capturedLength(1) > 3) {
        reason = QStringLiteral("в сумме не больше двух знаков после запятой (копейки)");
        return std::nullopt;
    }
    const std::optional<double> value = TryNumberFromText(compact.toStdString());
    if (!value) {
        reason = loanAmount > 0 ? AboveLoanReason(loanAmount) : QStringLiteral("сумма слишком велика");
        return std::nullopt;
    }
    if (!(*value > 0)) {
        reason = QStringLiteral("сумма должна быть больше 0");
        return std::nullopt;
    }
    if (loanAmount > 0 && *value > loanAmount) {
        reason = AboveLoanReason(loanAmount);
        return std::nullopt;
    }
    return value;
}

std::optional<Prepayment> ReadPrepaymentOption(const QString& value, const PrepaymentLimits& limits,
                                               QString& reason) {
    const QStringList parts = value.split(QLatin1Char(':'));
    if (parts.size() < 2 || parts.size() > 4) {
        reason = OptionForm;
        return std::nullopt;
    }
    Prepayment p;
    // With the last month not known yet, a month that does not read is
    // month 0, which PrepaymentLimitProblem refuses naming the loan's range.
    std::optional<std::int32_t> month =
        ReadPrepaymentMonth(parts[0], limits.lastMonth > 0 ? limits.lastMonth : ScheduleTable::MaxMonths, reason);
    if (!month && limits.lastMonth > 0) return std::nullopt;
    const std::optional<double> amount = ReadPrepaymentAmount(parts[1], limits.loanAmount, reason);
    if (!amount) return std::nullopt;
    reason.clear();
    p.month = month.value_or(0);
    p.amount = *amount;
    for (int i = 2; i < parts.size(); ++i) {
        const QString& word = parts[i];
        // The kind comes once, right after the amount; monthly only last.
        const bool kindHere = i == 2, monthlyHere = i == parts.size() - 1;
        if (kindHere && word == QLatin1String("term")) {
            p.kind = PrepaymentKind::ShortenTerm;
        } else if (kindHere && word == QLatin1String("payment")) {
            p.kind = PrepaymentKind::LowerPayment;
        } else if (monthlyHere && word == QLatin1String("monthly")) {
            p.monthly = true;
        } else {
            // Only what this place takes: never the word that was given.
            QStringList expected;
            if (kindHere) expected << QStringLiteral("term (уменьшить срок)") << QStringLiteral("payment (уменьшить платеж)");
            if (monthlyHere) expected << QStringLiteral("monthly (ежемесячно)");
            const QString list = expected.size() == 1 ? expected.front()
                                                      : expected.mid(0, expected.size() - 1).join(QStringLiteral(", ")) +
                                                            QStringLiteral(" или ") + expected.back();
            reason = QStringLiteral("вместо «%1» ожидается %2").arg(word, list);
            return std::nullopt;
        }
    }
    return p;
}

QString PrepaymentLimitProblem(const Prepayment& prepayment, const PrepaymentLimits& limits) {
    if (prepayment.month < 1 || prepayment.month > limits.lastMonth) return MonthReason(limits.lastMonth);
    if (limits.loanAmount > 0 && prepayment.amount > limits.loanAmount) return AboveLoanReason(limits.loanAmount);
    return QString();
}

QString PrepaymentKindText(PrepaymentKind kind) {
    return QString::fromStdString(PrepaymentKindWords(kind));
}

QStringList PrepaymentItems(const std::vector<Prepayment>& prepayments) {
    std::vector<Prepayment> inOrder = prepayments;
    std::stable_sort(inOrder.begin(), inOrder.end(),
                     [](const Prepayment& a, const Prepayment& b) { return a.month < b.month; });
    QStringList items;
    for (const Prepayment& p : inOrder)
        items << QStringLiteral("%1 %2 мес.%3 %4 руб. (%5)")
                     .arg(p.monthly ? QStringLiteral("с") : QStringLiteral("в"))
                     .arg(p.month)
                     .arg(p.monthly ? QStringLiteral(" ежемесячно") : QString())
                     .arg(QString::fromStdString(TextFromNumber(p.amount)), PrepaymentKindText(p.kind));
    return items;
}

QString PrepaymentListText(const std::vector<Prepayment>& prepayments) {
    return PrepaymentItems(prepayments).join(QStringLiteral("; "));
}
