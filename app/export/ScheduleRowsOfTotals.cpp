#include "ScheduleRowsOfTotals.h"

std::vector<RowOfTotals> ScheduleRowsOfTotals(const ScheduleDocument& d) {
    const LoanSummary& s = d.summary;
    std::vector<RowOfTotals> rows = {
        {QStringLiteral("Срок по графику, мес."), {}, double(s.months), 0, false},
        {QStringLiteral("Вся сумма выплат банку, руб."), {}, s.totalPaid},
        {QStringLiteral("Переплата (проценты и комиссии), руб."), {}, s.interestAndFees},
        {QStringLiteral("Минимальный доход, руб."), {}, s.minimumIncome},
        {QStringLiteral("Решение банка"), QString::fromStdString(s.verdict), std::nullopt},
    };
    if (s.fullCreditCost)
        rows.push_back({QStringLiteral("ПСК, % годовых"), {}, *s.fullCreditCost, 3, false});
    else
        rows.push_back({QStringLiteral("ПСК, % годовых"), QStringLiteral("не определена"), std::nullopt});
    rows.push_back({QStringLiteral("ПСК в деньгах, руб."), {}, s.fullCreditCostAmount});
    if (!s.prepayments.empty()) {
        rows.push_back({QStringLiteral("Экономия на процентах и комиссиях, руб."), {}, s.savings.interestSaved});
        rows.push_back({QStringLiteral("Срок короче, мес."), {}, double(s.savings.monthsSaved), 0, false});
        if (s.savings.newPayment)
            rows.push_back({QStringLiteral("Платеж после снижения, руб."), {}, *s.savings.newPayment});
    }
    return rows;
}

QStringList ScheduleTableTitles() {
    return {QStringLiteral("Месяц"),      QStringLiteral("Дата платежа"),  QStringLiteral("Платеж"),
            QStringLiteral("Проценты"),   QStringLiteral("Основной долг"), QStringLiteral("Комиссии"),
            QStringLiteral("Остаток долга")};
}
