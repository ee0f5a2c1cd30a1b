#pragma once
// The borrower's dated flows of a built schedule, for the full cost of
// credit: the loan paid out on day 0, 30 days before the first payment, then
// every month's whole payment, commissions included, exactly as the schedule
// shows it (its rounded text), every 30 days.

#include "FullCreditCost.h"
#include "ScheduleTable.h"

#include <vector>

// From column "Платеж" of an annuity schedule.
std::vector<CreditFlow> AnnuityScheduleFlows(ScheduleTable& table, double loanAmount);

// From column "Весь платеж" of a differentiated schedule.
std::vector<CreditFlow> DifferentiatedScheduleFlows(ScheduleTable& table, double loanAmount);
