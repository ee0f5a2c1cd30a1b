#pragma once
// The differentiated schedule with prepayments. Up to the first month with
// a prepayment every month is what the schedule without prepayments has;
// from there on:
// - the month's payment as built is paid first, then the prepayment, which
//   is added to the month's whole payment ("Весь платеж") and to its
//   principal part ("Основной платеж"); the debt falls by it;
// - a prepayment beyond the debt left after the month's payment pays just
//   that debt, and the schedule ends in that month; so does one that would
//   leave less than half a kopeck. In the term's last month the month's own
//   payment clears the debt and nothing is left to prepay; a month the
//   schedule no longer reaches has nothing to pay into;
// - ShortenTerm: the principal part stays what it was (the loan divided by
//   the term), so the debt is paid sooner; the month that pays the rest is
//   the last;
// - LowerPayment: the loan keeps the month in which the schedule as it
//   stands ends (the debt before this prepayment repaid at the principal
//   part in force), and the principal part becomes the debt left divided by
//   the months up to that one, a last month that pays only a rest counted
//   as that share of a month (not rounded, as the loan's own share is not):
//   the debt stays below the one without this prepayment in every month,
//   so a prepayment never moves the last month later nor raises the
//   interest;
// - interest is the yearly rate / 12 on the debt at the month's start, and
//   the monthly fees stay a percent of the original loan, as banks charge
//   them;
// - "Остаток всего" starts from what the schedule with prepayments pays in
//   all and falls by each month's whole payment.
// When no prepayment pays anything, the schedule is exactly the one without.

#include "DifferentiatedCalculation.h"
#include "LoanTerms.h"
#include "Prepayment.h"
#include "PrepaymentSavings.h"
#include "ScheduleTable.h"

#include <vector>

// Writes the first payment date of `terms` into row 1, then builds, dates
// and rounds the schedule with the prepayments of `plan` from the terms and
// `results`, the differentiated calculation's, whose interest and fees and
// total paid become the built schedule's. Returns what the prepayments did.
// With an empty plan it is exactly the schedule without prepayments, and
// `results` stay as they are.
PrepaymentEffect BuildPrepaidDifferentiatedSchedule(ScheduleTable& table, const LoanTerms& terms,
                                                    DifferentiatedResults& results, const PrepaymentPlan& plan);

// The schedule shown with prepayments, its results and what they saved.
struct PrepaidDifferentiated {
    DifferentiatedResults results;
    PrepaymentSavings savings;
};

// Builds the schedule with `prepayments` into `table` and compares it with
// `without`, the same loan's schedule built without them from `results`.
PrepaidDifferentiated BuildPrepaidDifferentiated(ScheduleTable& table, const LoanTerms& terms,
                                                 const DifferentiatedResults& results,
                                                 const std::vector<Prepayment>& prepayments, ScheduleTable& without);
