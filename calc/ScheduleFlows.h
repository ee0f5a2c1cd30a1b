#pragma once
// The borrower's dated flows of a built schedule, for the full cost of
// credit: the loan paid out on day 0, 30 days before the first payment, then
// every month's whole payment, commissions included, exactly as the schedule
// shows it (its rounded text), every 30 days.

#include "DifferentiatedCalculation.h"
#include "FullCreditCost.h"
#include "LoanTerms.h"
#include "ScheduleTable.h"

#include <vector>

// From column "Платеж" of an annuity schedule.
std::vector<CreditFlow> AnnuityScheduleFlows(ScheduleTable& table, double loanAmount);

// From column "Весь платеж" of a differentiated schedule.
std::vector<CreditFlow> DifferentiatedScheduleFlows(ScheduleTable& table, double loanAmount);

// The flows of the differentiated schedule that `terms` and their `results`
// build, built in memory as its window builds it (its dates play no part):
// for the main window, which shows the figure before any schedule is open.
// Throws VbError where the terms' amount or term does not read as a number.
std::vector<CreditFlow> DifferentiatedLoanFlows(const LoanTerms& terms, const DifferentiatedResults& results);
