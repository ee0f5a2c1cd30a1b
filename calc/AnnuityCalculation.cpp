#include "AnnuityCalculation.h"

#include <PavoraCore/NumberText.h>

#include <cmath>

std::string AnnuityPayment(const LoanTerms& terms) {
    if (terms.paymentMode == PaymentMode::Payment) return terms.desiredPayment;

    const EffectiveCommissions k = TakeEffectiveCommissions(terms);
    const double P = NumberFromText(terms.amount);
    const double n = NumberFromText(terms.termMonths);
    const double y = NumberFromText(terms.yearlyRatePercent);
    const double f1 = NumberFromText(terms.monthlyFeePercent1);
    const double f2 = NumberFromText(terms.monthlyFeePercent2);

    // Products and quotients left to right, as the figures are defined.
    const double F = P / 100 * (f1 + f2) * n;
    const double A = AnnuityFormulaPayment(P, y / 100 / 12, n);
    const double K = Round2((n - 1) / 12) * k.laterYears + (k.oneOff + k.firstYear);
    const double S = (K + F) / NumberFromText(terms.termMonths);
    return TextFromNumber(S + A);
}

double AnnuityFormulaPayment(double debt, double monthlyRate, double months) {
    const double denominator = 1 - 1 / std::pow(1 + monthlyRate, months);
    return denominator == 0 ? debt / months : monthlyRate / denominator * debt;
}
