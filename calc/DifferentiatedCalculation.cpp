#include "DifferentiatedCalculation.h"

#include <PavoraCore/NumberText.h>

DifferentiatedResults ClearedDifferentiatedResults() {
    DifferentiatedResults cleared;
    cleared.monthlyFee = "";
    cleared.interestAndFees = "0";
    cleared.totalPaid = "0";
    cleared.minimumIncome = "0";
    cleared.verdictText = "";
    return cleared;
}

DifferentiatedResults CalculateDifferentiated(const LoanTerms& terms) {
    DifferentiatedResults r;
    // Every intermediate value goes through its text, as the window holds it.
    const std::string T = TextFromNumber(0 + NumberFromText(terms.monthlyFeePercent1) + NumberFromText(terms.monthlyFeePercent2));
    const double M = NumberFromText(terms.amount) * NumberFromText(T) / 100;
    r.monthlyFee = TextFromNumber(M);

    const double rate = NumberFromText(terms.yearlyRatePercent) / 12 / 100;
    const double I = (LeadingNumber(terms.termMonths) + 1) / 2 * (rate * LeadingNumber(terms.amount));
    const double Fz = LeadingNumber(terms.amount) / 100 * (NumberFromText(T) * NumberFromText(terms.termMonths));

    r.interestAndFees = TextFromNumber(Fz + I);
    r.interestAndFees = TextFromNumber(Round2(NumberFromText(r.interestAndFees)));
    r.totalPaid = TextFromNumber(LeadingNumber(terms.amount) + NumberFromText(r.interestAndFees));

    const double P = NumberFromText(terms.amount);
    const double n = NumberFromText(terms.termMonths);
    const double y = NumberFromText(terms.yearlyRatePercent);
    const double pay1 = P / n + P * n * (y / 12 / 100) / n + NumberFromText(r.monthlyFee);
    const double allowed = NumberFromText(terms.income) / 100 * terms.incomeRatioPercent;
    r.verdict = allowed >= pay1 ? Verdict::Give : Verdict::Refuse;
    r.verdictText = VerdictText(r.verdict);

    r.minimumIncome = TextFromNumber(100 * (pay1 / terms.incomeRatioPercent));
    r.minimumIncome = TextFromNumber(Round2(NumberFromText(r.minimumIncome)));
    return r;
}
