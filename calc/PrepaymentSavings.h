#pragma once
// What prepayments saved, measured against the same loan without them: the
// interest (with the fees and commissions, everything paid beyond the loan
// itself, which this calculator's totals call interest), the months, and
// the payment after the first prepayment that lowers it.

#include "Prepayment.h"
#include "ScheduleTable.h"

#include <cstdint>
#include <optional>
#include <string>

// What the prepayments did as a schedule was built.
struct PrepaymentEffect {
    bool paidAny = false;            // some prepayment paid something
    std::int32_t loweredMonth = 0;   // the first month whose prepayment lowered the payment; 0: none
    double loweredPayment = 0;       // the payment from the month after, before a prepayment of its own, to the kopeck
};

struct PrepaymentSavings {
    double interestSaved = 0;       // in roubles, to the kopeck
    std::int32_t monthsSaved = 0;   // months fewer than without prepayments
    // The payment after the first prepayment that lowered it, and how much
    // lower it is than that month's payment without prepayments; nothing
    // without such a prepayment.
    std::optional<double> newPayment;
    std::optional<double> paymentLowerBy;
};

// Compares two built and rounded schedules of one loan, `without` and `with`
// prepayments (which had `effect`): their interest totals in roubles, their
// month counts and, in column `paymentColumn`, the payment after the first
// prepayment that lowered it.
PrepaymentSavings ComparePrepaidSchedule(ScheduleTable& without, double interestWithout, ScheduleTable& with,
                                         double interestWith, const PrepaymentEffect& effect,
                                         std::int32_t paymentColumn);

// The line under the totals: "Экономия на процентах: 12 345,67 руб., срок
// короче на 7 мес.", with ", платеж ниже на 1 234,56 руб." when the payment
// fell. A change that did not happen is not mentioned.
std::string SavingsLine(const PrepaymentSavings& savings);
