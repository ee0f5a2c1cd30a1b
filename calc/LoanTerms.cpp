#include "LoanTerms.h"

#include "ScheduleTable.h"

#include <PavoraCore/NumberText.h>

EffectiveCommissions TakeEffectiveCommissions(const LoanTerms& terms) {
    EffectiveCommissions commissions;
    switch (terms.commissionMode) {
    case CommissionMode::None:
        break;
    case CommissionMode::FirstPayment:
        commissions.oneOff = Int16FromText(terms.oneOffCommission);
        break;
    case CommissionMode::Yearly:
        commissions.firstYear = Int16FromText(terms.firstYearCommission);
        commissions.laterYears = Int16FromText(terms.laterYearsCommission);
        break;
    }
    return commissions;
}

Date LatestFirstPaymentDate() {
    using namespace std::chrono;
    constexpr Date lastWrittenDay{year{9999}, December, day{31}};
    constexpr int paymentIntervalDays = 30;
    return AddDays(lastWrittenDay, -(ScheduleTable::MaxMonths - 1) * paymentIntervalDays);
}
