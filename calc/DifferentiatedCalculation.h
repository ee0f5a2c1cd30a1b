#pragma once
// The totals, minimum income and verdict of a differentiated loan.

#include "LoanTerms.h"
#include "Verdict.h"

#include <string>

struct DifferentiatedResults {
    std::string monthlyFee;       // the monthly fees in roubles, unrounded
    std::string interestAndFees;  // interest and fees of the term, rounded
    std::string totalPaid;        // everything paid to the bank
    std::string minimumIncome;    // rounded
    Verdict verdict = Verdict::Refuse;
    std::string verdictText;
};

// The cleared state of the main window's differentiated results.
DifferentiatedResults ClearedDifferentiatedResults();

DifferentiatedResults CalculateDifferentiated(const LoanTerms& terms);
