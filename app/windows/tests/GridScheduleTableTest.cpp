// The calculator's schedules built into a grid control, as the schedule
// windows build them, compared cell by cell with the same build into the
// plain in-memory table.
#include "AnnuityCalculation.h"
#include "AnnuitySchedule.h"
#include "DifferentiatedCalculation.h"
#include "DifferentiatedSchedule.h"
#include "GridScheduleTable.h"
#include "PlainTable.h"
#include "ScheduleGridSettings.h"

#include <ControlHost/Twips.h>

#include <QApplication>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class GridScheduleTableTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "app_grid_tests";
        static char* argv[] = {name, nullptr};
        app = new QApplication(argc, argv);
    }
    static void TearDownTestSuite() {
        delete app;
        app = nullptr;
    }
    // A schedule window's grid as its form restores it.
    void SetUp() override { grid = ScheduleGrid(); }

    static std::unique_ptr<Cellaro> ScheduleGrid() {
        auto grid = std::make_unique<Cellaro>();
        grid->resize(620, 400);
        grid->ReadProperties(ScheduleGridSettings());
        return grid;
    }

    // Every cell, alignment and width of the grid against the plain table.
    static void ExpectGridHolds(Cellaro& grid, PlainTable& plain) {
        GridScheduleTable table(grid);
        ASSERT_EQ(table.rowCount(), plain.rowCount());
        ASSERT_GT(plain.rowCount(), 2);
        for (std::int32_t r = 0; r < plain.rowCount(); ++r)
            for (std::int32_t c = 0; c < ScheduleTable::ColumnCount; ++c) {
                ASSERT_EQ(grid.TextMatrix(r, c).toStdString(), plain.cellText(r, c)) << r << "," << c;
                const std::int16_t alignment = plain.cellAlignment(r, c);
                // A cell the builder did not align keeps the grid's general alignment.
                EXPECT_EQ(grid.Cells(r, c).Alignment(), alignment != 0 ? alignment : std::int16_t(Cellaro::flexAlignGeneral))
                    << r << "," << c;
            }
        // Widths are kept in whole pixels (15 twips each).
        for (std::int32_t c = 0; c < ScheduleTable::ColumnCount; ++c) {
            const std::int32_t width = plain.columnWidth(c);
            if (width != 0) {
                EXPECT_EQ(grid.ColWidth(c), ControlHost::TwipsFromPixels(ControlHost::PixelsFromTwips(width))) << c;
            }
        }
        // The end of the table: a cell at the row count fails.
        EXPECT_THROW(table.cellText(plain.rowCount(), 0), VbError);
        EXPECT_THROW(table.setCellText(plain.rowCount(), 6, "x"), VbError);
    }

    // Builds through the grid's cells, and into the plain table that then
    // fills a second grid: both grids hold what the plain table holds,
    // and both end on the same current cell.
    void BuildAndCompare(const std::function<void(ScheduleTable&)>& build) {
        PlainTable plain;
        GridScheduleTable table(*grid);
        build(plain);
        build(table);
        const std::unique_ptr<Cellaro> copied = ScheduleGrid();
        GridScheduleTable(*copied).Fill(plain);
        EXPECT_EQ(copied->Row(), grid->Row());
        EXPECT_EQ(copied->Col(), grid->Col());
        ExpectGridHolds(*grid, plain);
        ExpectGridHolds(*copied, plain);
    }

    static QApplication* app;
    std::unique_ptr<Cellaro> grid;
};
QApplication* GridScheduleTableTest::app = nullptr;

LoanTerms Loan(const char* amount, const char* months, const char* rate) {
    LoanTerms t;
    t.amount = amount;
    t.termMonths = months;
    t.yearlyRatePercent = rate;
    t.firstPaymentDate = Date{std::chrono::year{2026}, std::chrono::month{3}, std::chrono::day{5}};
    return t;
}

TEST_F(GridScheduleTableTest, AnnuityScheduleAndTotalsMatchThePlainTable) {
    const LoanTerms terms = Loan("150000", "36", "14,5");
    const std::string payment = AnnuityPayment(terms);
    AnnuityTotals fromPlain, fromGrid;
    PlainTable plain;
    BuildAnnuitySchedule(plain, terms, payment);
    fromPlain = ComputeAnnuityTotals(plain, "50000", 40);
    BuildAndCompare([&](ScheduleTable& table) { BuildAnnuitySchedule(table, terms, payment); });
    GridScheduleTable table(*grid);
    fromGrid = ComputeAnnuityTotals(table, "50000", 40);
    EXPECT_EQ(fromGrid.termText, fromPlain.termText);
    EXPECT_EQ(fromGrid.totalPaidText, fromPlain.totalPaidText);
    EXPECT_EQ(fromGrid.minimumIncome, fromPlain.minimumIncome);
    EXPECT_EQ(grid->Rows(), 37);
}

TEST_F(GridScheduleTableTest, DifferentiatedScheduleMatchesThePlainTable) {
    LoanTerms terms = Loan("600000", "60", "12");
    terms.monthlyFeePercent1 = "0,5";
    const DifferentiatedResults results = CalculateDifferentiated(terms);
    BuildAndCompare([&](ScheduleTable& table) {
        table.setCellText(1, 1, "05.03.2026");
        BuildDifferentiatedSchedule(table, terms, results.monthlyFee, results.totalPaid);
        DateDifferentiatedSchedule(table, terms);
        RoundDifferentiatedSchedule(table, terms);
    });
    EXPECT_EQ(grid->Rows(), 61);
}

}  // namespace
