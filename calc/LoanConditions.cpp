#include "LoanConditions.h"

#include <PavoraCore/DateText.h>

std::string LoanConditionsLine(const LoanTerms& t, LoanKind kind) {
    const bool annuity = kind == LoanKind::Annuity;
    std::string line = annuity ? "Аннуитетный: " : "Дифференцированный: ";
    line += t.amount + " руб. ";
    if (annuity && t.paymentMode == PaymentMode::Payment)
        line += "с платежом " + t.desiredPayment + " руб. в месяц";
    else
        line += "на " + t.termMonths + " мес.";
    line += " под " + t.yearlyRatePercent + " % годовых; ежемесячные комиссии " + t.monthlyFeePercent1 + " % и " +
            t.monthlyFeePercent2 + " % от суммы кредита";
    if (annuity && t.commissionMode == CommissionMode::FirstPayment)
        line += "; разовая комиссия " + t.oneOffCommission + " руб.";
    if (annuity && t.commissionMode == CommissionMode::Yearly)
        line += "; комиссия " + t.firstYearCommission + " руб. в первый год и " + t.laterYearsCommission +
                " руб. в каждый следующий";
    line += "; первый платеж " + TextFromDate(t.firstPaymentDate) + "; доход " + t.income + " руб., платеж не больше " +
            std::to_string(t.incomeRatioPercent) + " % дохода";
    return line;
}
