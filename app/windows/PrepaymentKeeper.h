#pragma once
// The prepayments of a schedule window that the main window closes (a key
// typed into the window's frame, a new calculation), kept for the same
// loan: opened again for it, the window gets them back, rows not yet
// applied in its prepayment dialog included. One keystroke cannot lose
// them. A window the user closes takes its prepayments with it, as before.

#include "LoanTerms.h"
#include "Prepayment.h"

#include <optional>
#include <vector>

class ScheduleWindow;

class PrepaymentKeeper {
public:
    // Keeps what `window` (showing `loan`) holds, if anything; an empty
    // window forgets what was kept.
    void Keep(const ScheduleWindow& window, const LoanTerms& loan);
    // Gives `window` the prepayments kept for `loan`, when it is that loan.
    void Restore(ScheduleWindow& window, const LoanTerms& loan) const;

private:
    // The loan as its schedule sees it: the income, the ratio and the date
    // change no month or amount of it.
    static LoanTerms ScheduleOf(LoanTerms loan);

    std::optional<LoanTerms> loan_;
    std::vector<Prepayment> rows_;
};
