#include "Prepayment.h"

#include <PavoraCore/NumberText.h>

#include <cmath>

PrepaymentPlan::PrepaymentPlan(const std::vector<Prepayment>& prepayments) {
    constexpr std::int32_t Last = ScheduleTable::MaxMonths;
    for (const Prepayment& p : prepayments) {
        if (!(p.amount > 0) || !std::isfinite(p.amount) || p.month < 1 || p.month > Last) continue;
        const std::int32_t until = p.monthly ? Last : p.month;
        for (std::int32_t m = p.month; m <= until; ++m) {
            PrepaymentMonth& month = months_[std::size_t(m)];
            // Kopecks add up exactly only when each sum is rounded again.
            month.amount = Round2(month.amount + p.amount);
            if (p.kind == PrepaymentKind::LowerPayment) month.lowersPayment = true;
        }
        if (firstMonth_ == 0 || p.month < firstMonth_) firstMonth_ = p.month;
    }
}

PrepaymentMonth PrepaymentPlan::at(std::int32_t month) const {
    if (month < 1 || month > ScheduleTable::MaxMonths) return {};
    return months_[std::size_t(month)];
}
