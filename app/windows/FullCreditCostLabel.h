#pragma once
// A label of a window that shows the full cost of credit (ПСК): its line and
// the tooltip that explains it.

#include <optional>

class QLabel;

// Shows `percent` (from FullCreditCostPercent; nothing where it has no root)
// in its full line, or with `abbreviated` in its short one. The tooltip
// names the commissions the loan's kind has (`oneOffAndYearlyCommissions`:
// the annuity's) and is broken into lines that a small screen shows whole.
void ShowFullCreditCost(QLabel& label, std::optional<double> percent, bool abbreviated = false,
                        bool oneOffAndYearlyCommissions = true);
