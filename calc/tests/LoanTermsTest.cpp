#include "AnnuityCalculation.h"
#include "AnnuitySchedule.h"
#include "DifferentiatedCalculation.h"
#include "DifferentiatedSchedule.h"
#include "PlainTable.h"

#include <gtest/gtest.h>

namespace {

// The date of the last month of the longest schedule of each kind.
std::string LastAnnuityDate(Date first) {
    LoanTerms t;
    t.amount = "1200";
    t.termMonths = "600";
    t.yearlyRatePercent = "0";
    t.firstPaymentDate = first;
    PlainTable table;
    BuildAnnuitySchedule(table, t, AnnuityPayment(t));
    EXPECT_EQ(table.rowCount(), 601);
    return table.cellText(table.rowCount() - 1, 1);
}

std::string LastDifferentiatedDate(Date first) {
    LoanTerms t;
    t.amount = "600000";
    t.termMonths = "600";
    t.yearlyRatePercent = "12";
    t.firstPaymentDate = first;
    const DifferentiatedResults r = CalculateDifferentiated(t);
    PlainTable table;
    table.setCellText(1, 1, TextFromDate(first));
    BuildDifferentiatedSchedule(table, t, r.monthlyFee, r.totalPaid);
    DateDifferentiatedSchedule(table, t);
    EXPECT_EQ(table.rowCount(), 601);
    return table.cellText(table.rowCount() - 1, 1);
}

TEST(LoanTerms, TheLatestFirstPaymentDateEndsTheLongestScheduleOnTheLastDay) {
    const Date latest = LatestFirstPaymentDate();
    EXPECT_EQ(TextFromDate(latest), "19.10.9950");
    EXPECT_EQ(LastAnnuityDate(latest), "31.12.9999");
    EXPECT_EQ(LastDifferentiatedDate(latest), "31.12.9999");
    // One day later the last payment leaves the four-digit years.
    EXPECT_NE(LastAnnuityDate(AddDays(latest, 1)).size(), 10u);
    EXPECT_NE(LastDifferentiatedDate(AddDays(latest, 1)).size(), 10u);
}

}  // namespace
