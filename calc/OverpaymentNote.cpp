#include "OverpaymentNote.h"

#include <PavoraCore/NumberText.h>

std::string ColumnSumsNote(double overpayment) {
    return "Сумма столбцов «Годовые проценты» и «Комиссии и %», каждый месяц округлен до копеек. Переплата по "
           "графику (вся сумма выплат банку минус сумма кредита): " +
           MoneyText(overpayment) + " руб.; она может отличаться от этой суммы на несколько копеек.";
}

std::string FormulaTotalsNote(double scheduleTotalPaid, double overpayment) {
    return "Итог по формуле для всего срока. По графику платежей, где каждый месяц округлен до копеек, выплачивается " +
           MoneyText(scheduleTotalPaid) + " руб., переплата " + MoneyText(overpayment) +
           " руб.; они могут отличаться от итога на несколько копеек.";
}
