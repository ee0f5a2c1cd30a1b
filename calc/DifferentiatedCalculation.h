#pragma once
// The totals, minimum income and verdict of a differentiated loan.

#include "LoanTerms.h"
#include "Verdict.h"

#include <string>

struct DifferentiatedResults {
    std::string xod;                  // monthly fee amount, unrounded
    std::string deffITOGOzaPOLZkred;  // interest and fees of the term, rounded
    std::string deffALLsummBANK;      // everything paid to the bank
    std::string deffXRENVAM;          // minimum income, rounded
    Verdict verdict = Verdict::Refuse;
    std::string deffINFO;             // the verdict's text
    bool scheduleEnabled = false;     // deffGRAFPLAT enabled afterwards
};

// The cleared state of the main window's differentiated results.
DifferentiatedResults ClearedDifferentiatedResults();

DifferentiatedResults CalculateDifferentiated(const LoanTerms& terms);
