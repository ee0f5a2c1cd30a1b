#pragma once
// The printed comparison of the two loans, on one A4 page: the heading, the
// loans' conditions, the table of their figures with the larger overpayment boxed, the words that
// say which loan costs less, why a loan has no schedule where one has none,
// the chart of the debts and the chart of the payments as pictures, and the
// schedules' footer. Drawn through the Printer interface, as the schedules.

#include "LoanComparison.h"
#include "Printer.h"

#include <QImage>
#include <QString>

#include <vector>

extern const char* const ComparisonPrintFileName;  // pav6-sravnenie.pdf

struct ComparisonPrintout {
    // Each loan's conditions (LoanConditionsLine), printed under the title
    // so that the page can be matched to the offers.
    std::vector<QString> conditions;
    std::vector<ComparisonRow> rows;
    QString words;
    QString annuityProblem;         // empty when the loan has a schedule
    QString differentiatedProblem;
    QImage debtChart;               // a null picture is left out
    QImage paymentChart;
};

// Prints the page and ends the document; a printer failure ends it with
// what was drawn so far.
void PrintComparison(Printer& printer, const ComparisonPrintout& comparison);

// The text in lines no wider than `width` at the printer's current font,
// broken at spaces; a word wider than the width stands alone on its line.
std::vector<QString> WrapForPrint(Printer& printer, const QString& text, double width);
