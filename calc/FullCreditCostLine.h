#pragma once
// The full cost of credit (ПСК) as the schedule windows, the main window and
// the printout show it: one line, and the sentence of its tooltip.

#include <optional>
#include <string>

// "Полная стоимость кредита (ПСК): 22,687 % годовых" for a percent from
// FullCreditCostPercent; where it has none (the payments of a schedule add
// up to less than the loan) the line says that the figure is not defined and
// why.
std::string FullCreditCostLine(std::optional<double> percent);

// What the figure includes, in one sentence.
extern const char* const FullCreditCostExplanation;
