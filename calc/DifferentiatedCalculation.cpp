#include "DifferentiatedCalculation.h"

#include <PavoraCore/NumberText.h>

DifferentiatedResults ClearedDifferentiatedResults() {
    DifferentiatedResults cleared;
    cleared.xod = "";
    cleared.deffITOGOzaPOLZkred = "0";
    cleared.deffALLsummBANK = "0";
    cleared.deffXRENVAM = "0";
    cleared.deffINFO = "";
    cleared.scheduleEnabled = false;
    return cleared;
}

DifferentiatedResults CalculateDifferentiated(const LoanTerms& terms) {
    DifferentiatedResults r;
    // Every intermediate value goes through its text, as the window holds it.
    const std::string T = TextFromNumber(0 + NumberFromText(terms.MESpros1) + NumberFromText(terms.MESpros2));
    const double M = NumberFromText(terms.SUMMbank) * NumberFromText(T) / 100;
    r.xod = TextFromNumber(M);

    const double rate = NumberFromText(terms.GODpros) / 12 / 100;
    const double I = (LeadingNumber(terms.MES) + 1) / 2 * (rate * LeadingNumber(terms.SUMMbank));
    const double Fz = LeadingNumber(terms.SUMMbank) / 100 * (NumberFromText(T) * NumberFromText(terms.MES));

    r.deffITOGOzaPOLZkred = TextFromNumber(Fz + I);
    r.deffITOGOzaPOLZkred = TextFromNumber(Round2(NumberFromText(r.deffITOGOzaPOLZkred)));
    r.deffALLsummBANK = TextFromNumber(LeadingNumber(terms.SUMMbank) + NumberFromText(r.deffITOGOzaPOLZkred));
    r.scheduleEnabled = NumberFromText(r.deffALLsummBANK) != 0;

    const double P = NumberFromText(terms.SUMMbank);
    const double n = NumberFromText(terms.MES);
    const double y = NumberFromText(terms.GODpros);
    const double pay1 = P / n + P * n * (y / 12 / 100) / n + NumberFromText(r.xod);
    const double allowed = NumberFromText(terms.DOXOD) / 100 * terms.Koff;
    r.verdict = allowed >= pay1 ? Verdict::Give : Verdict::Refuse;
    r.deffINFO = VerdictText(r.verdict);

    r.deffXRENVAM = TextFromNumber(100 * (pay1 / terms.Koff));
    r.deffXRENVAM = TextFromNumber(Round2(NumberFromText(r.deffXRENVAM)));
    return r;
}
