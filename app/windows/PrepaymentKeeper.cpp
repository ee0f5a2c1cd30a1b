#include "PrepaymentKeeper.h"

#include "ScheduleWindow.h"

LoanTerms PrepaymentKeeper::ScheduleOf(LoanTerms loan) {
    const LoanTerms neutral;
    loan.income = neutral.income;
    loan.incomeRatioPercent = neutral.incomeRatioPercent;
    loan.firstPaymentDate = Date{};
    return loan;
}

void PrepaymentKeeper::Keep(const ScheduleWindow& window, const LoanTerms& loan) {
    rows_ = window.prepaymentsToKeep();
    loan_ = rows_.empty() ? std::nullopt : std::optional<LoanTerms>(ScheduleOf(loan));
}

void PrepaymentKeeper::Restore(ScheduleWindow& window, const LoanTerms& loan) const {
    if (loan_ && *loan_ == ScheduleOf(loan)) window.setPrepayments(rows_);
}
