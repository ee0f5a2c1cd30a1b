#pragma once
// What the printout tests print: a plain schedule whose cells say where they
// are, and the terms and results of its heading.

#include "AnnuitySchedule.h"
#include "DifferentiatedCalculation.h"
#include "LoanFixture.h"
#include "PlainTable.h"

#include <array>
#include <functional>
#include <string>

// A schedule of `months` rows: the titles in row 0, the month number in
// column 0 of every row and `cell(row, column)` in the other columns.
inline PlainTable PrintedSchedule(int months, const std::array<const char*, 7>& titles,
                                  const std::function<std::string(int, int)>& cell) {
    PlainTable table(months + 1);
    for (int c = 0; c < 7; ++c) table.setCellText(0, c, titles[std::size_t(c)]);
    for (int r = 1; r <= months; ++r) {
        table.setCellText(r, 0, std::to_string(r));
        for (int c = 1; c < 7; ++c) table.setCellText(r, c, cell(r, c));
    }
    return table;
}

// The heading's terms, as the user entered their texts.
inline LoanTerms PrintedTerms(const char* amount, const char* months, const char* rate, const char* fee1,
                              const char* fee2, const char* income) {
    LoanTerms terms = Loan(amount, months, rate);
    terms.monthlyFeePercent1 = fee1;
    terms.monthlyFeePercent2 = fee2;
    terms.income = income;
    return terms;
}

inline AnnuityTotals PrintedTotals(const char* totalPaidUnrounded, const char* verdictText, const char* minimumIncome) {
    AnnuityTotals totals;
    totals.totalPaidUnrounded = totalPaidUnrounded;
    totals.verdictText = verdictText;
    totals.minimumIncome = minimumIncome;
    return totals;
}
