#pragma once
// Early repayments: money the borrower pays on top of a month's payment, so
// that the loan ends sooner (ShortenTerm) or its later payments fall
// (LowerPayment). The schedules with prepayments are built from these; how
// a prepayment changes a schedule is told in PrepaidAnnuitySchedule.h and
// PrepaidDifferentiatedSchedule.h.

#include "ScheduleTable.h"

#include <array>
#include <cstdint>
#include <vector>

// A debt below half a kopeck counts as paid: it rounds to nothing, and a
// month that only carried it would charge a whole month's fees for it.
constexpr double HalfKopeck = 0.005;

enum class PrepaymentKind { ShortenTerm, LowerPayment };

struct Prepayment {
    std::int32_t month = 1;  // the month it is paid in, counted from 1 as the schedule counts
    double amount = 0;       // in roubles
    PrepaymentKind kind = PrepaymentKind::ShortenTerm;
    bool monthly = false;    // the same prepayment again in every month after `month`
};

// What the prepayments of one month come to: several in the same month are
// one prepayment of their sum, which lowers the payment when any of them
// does (the payment is recomputed once, on the debt left after all of them).
struct PrepaymentMonth {
    double amount = 0;
    bool lowersPayment = false;
};

// The prepayments laid out month by month, a monthly one repeated up to the
// 600th month. Months outside 1 to 600 and amounts that are not above 0 are
// left out: no schedule has such a month, and nothing is paid.
class PrepaymentPlan {
public:
    explicit PrepaymentPlan(const std::vector<Prepayment>& prepayments);

    // No month has a prepayment.
    bool empty() const { return firstMonth_ == 0; }
    // The first month with a prepayment; 0 when there is none.
    std::int32_t firstMonth() const { return firstMonth_; }
    // Month `month`'s prepayments; nothing for a month outside 1 to 600.
    PrepaymentMonth at(std::int32_t month) const;

private:
    std::array<PrepaymentMonth, ScheduleTable::MaxMonths + 1> months_{};
    std::int32_t firstMonth_ = 0;
};
