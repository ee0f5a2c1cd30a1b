#pragma once
// The monthly payment of an annuity loan, as the text that the annuity
// schedule is built from.

#include "LoanTerms.h"

#include <string>

// Term mode: the classical annuity on the amount plus an even monthly share
// of all commissions and fees of the term, unrounded, written with
// TextFromNumber. With a yearly rate of 0 (or one so small that the annuity
// formula's denominator vanishes) the annuity part is the plain share P / n.
// Payment mode: the desired payment's text unchanged.
std::string AnnuityPayment(const LoanTerms& terms);

// The classical annuity payment that repays `debt` over `months` at
// `monthlyRate` (a fraction) a month: i / (1 - 1 / (1 + i)^n) x debt; where
// the formula's denominator vanishes (a rate of 0, or one too small to
// count) the plain share debt / months.
double AnnuityFormulaPayment(double debt, double monthlyRate, double months);
