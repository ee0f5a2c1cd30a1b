/*
 * Tests the differentiated repayment schedule that is built into a PlainTable. Build runs the
 * calculation, fills the table, dates the rows from the first date in cell (1,1), and then rounds
 * the values. Amounts reads columns 2 to 6 of one row for comparison. Values use a decimal comma,
 * and row 0 holds the headers, so a term of n months gives n+1 rows.
 */
#include "DifferentiatedCalculation.h"
#include "DifferentiatedSchedule.h"
#include "PlainTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Row = std::vector<std::string>;

// Reads only columns 2 through 6 and skips the number and date columns, so a row can still be
// compared after re-dating.
Row Amounts(PlainTable& t, int row) {
    Row cells;
    for (int c = 2; c <= 6; ++c) cells.push_back(t.cellText(row, c));
    return cells;
}

PlainTable Build(const char* amount, const char* months, const char* rate, const char* fee1 = "0",
                 const char* firstDate = "05.03.2026") {
    LoanTerms t;
    t.amount = amount;
    t.termMonths = months;
    t.yearlyRatePercent = rate;
    t.monthlyFeePercent1 = fee1;
    const DifferentiatedResults r = CalculateDifferentiated(t);
    PlainTable table;
    // The first date is set before the schedule steps run, because the dating step reads it from
    // this cell.
    table.setCellText(1, 1, firstDate);
    BuildDifferentiatedSchedule(table, t, r.monthlyFee, r.totalPaid);
    DateDifferentiatedSchedule(table, t);
    RoundDifferentiatedSchedule(table, t);
    return table;
}

TEST(DifferentiatedSchedule, Examples) {
    PlainTable a = Build("600", "12", "12");
    ASSERT_EQ(a.rowCount(), 13);
    EXPECT_EQ(Amounts(a, 1), (Row{"639", "600", "50", "6", "56"}));
    EXPECT_EQ(Amounts(a, 12), (Row{"50,5", "50", "50", "0,5", "50,5"}));
    EXPECT_EQ(a.cellText(12, 0), "12");
    EXPECT_EQ(a.cellAlignment(12, 0), 3);
    EXPECT_EQ(a.cellText(0, 2), "Остаток всего");

    PlainTable fee = Build("600", "12", "12", "0,5");
    // With fee1 of 0,5 the column-5 amount rises from 6 to 9; the extra 3 is 0,5% of 600, and the
    // column-6 total rises by the same 3.
    EXPECT_EQ(Amounts(fee, 1), (Row{"675", "600", "50", "9", "59"}));

    PlainTable c = Build("1000", "3", "12,4");
    EXPECT_EQ(Amounts(c, 1), (Row{"1020,67", "1000", "333,33", "10,33", "343,67"}));
    EXPECT_EQ(c.cellText(3, 2), "336,78");
    EXPECT_EQ(c.cellText(3, 6), "336,78");
}

TEST(DifferentiatedSchedule, DatesFollowTheFirstDate) {
    PlainTable t = Build("600", "12", "12");
    EXPECT_EQ(t.cellText(2, 1), "04.04.2026");
    EXPECT_EQ(t.cellText(12, 1), "29.01.2027");

    // Re-dating changes column 1 only.
    LoanTerms terms;
    // Only the term is set here, and the test expects dating to need nothing else from the terms.
    terms.termMonths = "12";
    std::vector<Row> before;
    for (int r = 1; r <= 12; ++r) before.push_back(Amounts(t, r));
    t.setCellText(1, 1, "01.01.2027");
    DateDifferentiatedSchedule(t, terms);
    EXPECT_EQ(t.cellText(2, 1), "31.01.2027");
    for (int r = 1; r <= 12; ++r) EXPECT_EQ(Amounts(t, r), before[std::size_t(r - 1)]);
}

TEST(DifferentiatedSchedule, OneMonth) {
    PlainTable t = Build("1000", "1", "12", "0,5");
    ASSERT_EQ(t.rowCount(), 2);
    EXPECT_EQ(t.cellText(1, 6), "1015");  // amount + one month's interest + fee
    EXPECT_EQ(t.cellText(1, 1), "05.03.2026");
}

}  // namespace
