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
    t.SUMMbank = "1200";
    t.MES = "600";
    t.GODpros = "0";
    t.FirstDate = first;
    PlainTable table;
    BuildAnnuitySchedule(table, t, AnnuityPayment(t));
    EXPECT_EQ(table.rowCount(), 601);
    return table.cellText(table.rowCount() - 1, 1);
}

std::string LastDifferentiatedDate(Date first) {
    LoanTerms t;
    t.SUMMbank = "600000";
    t.MES = "600";
    t.GODpros = "12";
    t.FirstDate = first;
    const DifferentiatedResults r = CalculateDifferentiated(t);
    PlainTable table;
    table.setCellText(1, 1, TextFromDate(first));
    BuildDifferentiatedSchedule(table, t, r.xod, r.deffALLsummBANK);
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
