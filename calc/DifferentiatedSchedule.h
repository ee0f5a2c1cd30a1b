#pragma once
// The differentiated schedule: for every month of the term, everything still
// to be paid, the principal still owed, the principal part, the interest and
// fees, and the whole payment. Built in three passes; the schedule window
// writes the first date into row 1 column 1 before Build and repeats Date
// whenever the user picks another first date.

#include "LoanTerms.h"
#include "ScheduleTable.h"

#include <string>

// The column of the month's whole payment, fees included ("Весь платеж").
inline constexpr int DifferentiatedWholePaymentColumn = 6;

// Sets the row count to the term plus 1 and fills columns 0 and 2 to 6 from
// the terms, the fee amount `xod` and the total `deffALLsummBANK` of the last
// differentiated calculation.
void BuildDifferentiatedSchedule(ScheduleTable& table, const LoanTerms& terms, const std::string& xod,
                                 const std::string& deffALLsummBANK);

// Dates rows 2 to the term, each 30 days after the row above, from the date
// written in row 1.
void DateDifferentiatedSchedule(ScheduleTable& table, const LoanTerms& terms);

// Rounds columns 2 to 6 to 2 decimals.
void RoundDifferentiatedSchedule(ScheduleTable& table, const LoanTerms& terms);
