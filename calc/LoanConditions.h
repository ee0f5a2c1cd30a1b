#pragma once
// A loan's conditions in one line, as a printout states them so that its
// figures can be matched to an offer: the amount, the term (or the desired
// payment), the rate, the fees and commissions, the first payment date and
// the income the verdict was given for.

#include "LoanKind.h"
#include "LoanTerms.h"

#include <string>

// "Аннуитетный: 100000 руб. на 12 мес. под 12 % годовых; ежемесячные
// комиссии 0,5 % и 0 % от суммы кредита; первый платеж 01.02.2026; доход
// 50000 руб., платеж не больше 40 % дохода". The commission of the chosen
// mode is named where there is one; the figures are the texts entered.
std::string LoanConditionsLine(const LoanTerms& terms, LoanKind kind);
