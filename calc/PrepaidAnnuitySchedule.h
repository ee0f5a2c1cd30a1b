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
// - LowerPayment: from the next month on the payment is the annuity
//   formula's (AnnuityFormulaPayment at the yearly rate / 12) on the debt
//   left over the months left, plus an even share of the commissions and
//   fees those months charge. Like the loan's own payment it is carried
//   unrounded and shown rounded to kopecks, so that the months left pay the
//   debt off exactly. The months left run to the term's last month; in
//   desired-payment mode, where the term does not set the payment, to the
//   last month of the schedule without prepayments. A recomputed payment is
//   never above the one in force (it could be only for a tiny prepayment
//   before a yearly commission, or a payment that barely covers the
//   interest): the payment then stays and the loan ends sooner instead;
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
// with the prepayments of `plan`; `monthsWithout` is the month count of the
// same schedule without prepayments. With an empty plan it is exactly
// BuildAnnuitySchedule. Returns what the prepayments did.
PrepaymentEffect BuildPrepaidAnnuitySchedule(ScheduleTable& table, const LoanTerms& terms, const std::string& payment,
                                             const PrepaymentPlan& plan, std::int32_t monthsWithout);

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
