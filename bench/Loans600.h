#pragma once
// The 600-month loans the calculation benchmarks build: 300 000 at 12 % a
// year with a monthly fee of 0,1 %, first paid on 01.01.2026.

#include "LoanTerms.h"

inline LoanTerms Terms600() {
    LoanTerms t;
    t.amount = "300000";
    t.termMonths = "600";
    t.yearlyRatePercent = "12";
    t.monthlyFeePercent1 = "0,1";
    t.income = "100000";
    t.firstPaymentDate = Date{std::chrono::year{2026}, std::chrono::month{1}, std::chrono::day{1}};
    return t;
}

// In desired-payment mode a payment just above the first month's interest
// and fee keeps the annuity's debt for all 600 months.
inline LoanTerms Annuity600() {
    LoanTerms t = Terms600();
    t.paymentMode = PaymentMode::Payment;
    t.desiredPayment = "3265";
    return t;
}
