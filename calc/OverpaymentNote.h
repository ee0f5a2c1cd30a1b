#pragma once
// The borrower pays the schedule, so what a loan costs beyond the loan (the
// overpayment) is the sum of the schedule's payments less the loan: the
// figure `orvel summary`, the comparison, the savings and the ПСК in money
// show. Two totals the windows keep as they always were can miss it by
// kopecks, each month being rounded on its own; these notes, shown as their
// tooltips, say what those totals count and give the overpayment beside.

#include <string>

// For the annuity window's "Все выплаченные проценты и комиссии": the sum of
// the interest and commission columns.
std::string ColumnSumsNote(double overpayment);

// For the main window's differentiated totals, computed from the terms by
// formula: what the schedule, rounded month by month, pays in all and
// beyond the loan.
std::string FormulaTotalsNote(double scheduleTotalPaid, double overpayment);
