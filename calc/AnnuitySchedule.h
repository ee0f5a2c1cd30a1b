#pragma once
// The annuity schedule: month-by-month payment, interest, repayment,
// commissions and remaining debt, with the totals and the verdict computed
// from the finished table.

#include "LoanTerms.h"
#include "ScheduleTable.h"
#include "Verdict.h"

#include <string>

// The column of the month's whole payment, commissions included ("Платеж").
inline constexpr int AnnuityPaymentColumn = 2;

// Fills the table from the terms and the payment text `annTwoPlat`. Cuts the
// table at the month that clears the debt; a debt never cleared keeps 600
// months.
void BuildAnnuitySchedule(ScheduleTable& table, const LoanTerms& terms, const std::string& annTwoPlat);

// The results the annuity schedule window shows below the table.
struct AnnuityTotals {
    double totalPaid = 0;      // sum of the payment column
    double totalInterest = 0;  // sum of the interest and commission columns
    std::string Label2;        // "Кредит на N мес."
    std::string Label3;        // total paid, rounded
    std::string Label4;        // total of interest and commissions, rounded
    std::string Text4;         // total paid, unrounded
    std::string Text1;         // the income as read for the verdict
    std::string Text2;         // the minimum income, unrounded
    std::string annXrenVam;    // the minimum income, rounded
    Verdict verdict = Verdict::Give;
    std::string annINFO;       // the verdict's text
    // The first month's repayment is negative: the window shows Label1 in red
    // and hides the totals, the verdict and the save and print buttons.
    bool negativeGuard = false;
    std::string Label1;
};

extern const char* const NegativeScheduleMessage;

AnnuityTotals ComputeAnnuityTotals(ScheduleTable& table, const std::string& DOXOD, std::int32_t Koff);
