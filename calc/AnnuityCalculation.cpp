#include "AnnuityCalculation.h"

#include <PavoraCore/NumberText.h>

#include <cmath>

std::string AnnuityPayment(const LoanTerms& terms) {
    if (terms.platMode == PlatMode::Payment) return terms.GetPlat;

    const EffectiveCommissions k = TakeEffectiveCommissions(terms);
    const double P = NumberFromText(terms.SUMMbank);
    const double n = NumberFromText(terms.MES);
    const double y = NumberFromText(terms.GODpros);
    const double f1 = NumberFromText(terms.MESpros1);
    const double f2 = NumberFromText(terms.MESpros2);

    // Products and quotients left to right, as the figures are defined.
    const double F = P / 100 * (f1 + f2) * n;
    const double i = y / 100 / 12;
    const double denominator = 1 - 1 / std::pow(1 + i, n);
    const double A = denominator == 0 ? P / n : i / denominator * P;
    const double K = Round2((n - 1) / 12) * k.OtherKomis + (k.RazKomis + k.FirstKomis);
    const double S = (K + F) / NumberFromText(terms.MES);
    return TextFromNumber(S + A);
}
