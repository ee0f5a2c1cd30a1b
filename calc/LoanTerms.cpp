#include "LoanTerms.h"

#include "ScheduleTable.h"

#include <PavoraCore/NumberText.h>

EffectiveCommissions TakeEffectiveCommissions(const LoanTerms& terms) {
    EffectiveCommissions commissions;
    switch (terms.komisMode) {
    case KomisMode::None:
        break;
    case KomisMode::FirstPayment:
        commissions.RazKomis = Int16FromText(terms.RazKomisText);
        break;
    case KomisMode::Yearly:
        commissions.FirstKomis = Int16FromText(terms.FirstKomisText);
        commissions.OtherKomis = Int16FromText(terms.OtherKomisText);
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
