#pragma once
// The full cost of credit (ПСК) as the schedule windows, the main window, the
// printout and `orvel summary` show it: one line that fits one line of every
// place it stands in, and the tooltip that explains it.

#include <optional>
#include <string>

// "Полная стоимость кредита (ПСК): 22,687 % годовых" for a percent from
// FullCreditCostPercent, with three decimals always; "Полная стоимость
// кредита (ПСК): не определена" where it has none.
std::string FullCreditCostLine(std::optional<double> percent);

// The same figure after the abbreviation alone, "ПСК: 22,687 % годовых", for
// the main window's narrow frame; its tooltip names the figure in full.
std::string FullCreditCostShortLine(std::optional<double> percent);

// What the figure includes, in one sentence; where it has none, a second
// sentence says why (the payments of the schedule add up to less than the
// loan, so no non-negative rate balances them).
std::string FullCreditCostTooltip(std::optional<double> percent, bool oneOffAndYearlyCommissions = true);
