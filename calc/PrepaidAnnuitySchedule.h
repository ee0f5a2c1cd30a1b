#pragma once
// The annuity schedule with prepayments. It is built by the annuity
// schedule's own steps and rules; only in a month with a prepayment does
// anything more happen, once that month's row is complete:
// - the month's payment as built is paid first, then the prepayment, which
//   is added to the month's payment ("Платеж") and to its repayment
//   ("Размер кредита"), and taken off the debt left;
// - a prepayment beyond that debt pays just the debt, and the schedule ends
//   in that month; so does one that would leave less than half a kopeck. In
//   a month whose own payment already clears the debt (the last one)
//   nothing is left to prepay, and a month the schedule no longer reaches
//   has nothing to pay into;
// - ShortenTerm: later months keep the payment, so the existing cut and
//   last-payment rules end the loan sooner;
// - LowerPayment: from the next month on the payment falls by the
//   prepayment spread over the months up to the one the schedule as it
//   stands ends in (the debt before this prepayment repaid at the payment
//   in force, by the build's own interest, fee and last-payment rules), as
//   an annuity at the schedule's own interest (the yearly rate × 30 / 365 a
//   month). The debt then stays below the one without this prepayment in
//   every month, so the loan never ends later and never pays more
//   interest; it ends in the same month, with a last payment like the one
//   it had (a payment spread evenly to that month would pay less early on
//   than a schedule whose last payment is short, and so more interest).
//   Like the loan's own payment it is carried unrounded and shown rounded
//   to kopecks. A recomputed payment is never above the one in force;
// - after a prepayment, the month that ends the loan pays no more than the
//   debt: the cut rules compare whole roubles and would let a payment pass
//   the debt by less than a rouble.
// Interest, the monthly fees (a percent of the original loan, as banks
// charge them) and the commissions keep their own rules on the new debt.

#include "AnnuitySchedule.h"
#include "LoanTerms.h"
#include "Prepayment.h"
#include "PrepaymentSavings.h"
#include "ScheduleTable.h"

#include <cstdint>
#include <string>
#include <vector>

// Builds into `table` the schedule of `terms` and `payment` (AnnuityPayment)
// with the prepayments of `plan`. With an empty plan it is exactly
// BuildAnnuitySchedule. Returns what the prepayments did.
PrepaymentEffect BuildPrepaidAnnuitySchedule(ScheduleTable& table, const LoanTerms& terms, const std::string& payment,
                                             const PrepaymentPlan& plan);

// The totals of a schedule with prepayments: its own sums and term, with the
// verdict, the minimum income and the negative-value guard of the loan as
// granted (`without`), which the bank decides before any prepayment.
AnnuityTotals PrepaidAnnuityTotals(ScheduleTable& table, const LoanTerms& terms, const AnnuityTotals& without);

// The schedule shown with prepayments, its totals and what they saved.
struct PrepaidAnnuity {
    AnnuityTotals totals;
    PrepaymentSavings savings;
};

// Builds the schedule with `prepayments` into `table` and compares it with
// `without`, the same loan's schedule built without them, and its totals.
PrepaidAnnuity BuildPrepaidAnnuity(ScheduleTable& table, const LoanTerms& terms, const std::string& payment,
                                   const std::vector<Prepayment>& prepayments, ScheduleTable& without,
                                   const AnnuityTotals& withoutTotals);
