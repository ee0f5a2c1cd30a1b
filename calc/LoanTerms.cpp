#include "LoanTerms.h"

#include "NumberText.h"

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
