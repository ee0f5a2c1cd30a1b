#pragma once
// The loans the calculation tests start from.

#include "LoanTerms.h"

// A loan of `amount` over `months` at `rate` percent a year, without fees or
// commissions, its texts as a user would type them.
inline LoanTerms Loan(const char* amount, const char* months, const char* rate) {
    LoanTerms t;
    t.amount = amount;
    t.termMonths = months;
    t.yearlyRatePercent = rate;
    return t;
}
