/*
 * Checks the dd.mm.yyyy round trip, day addition across a month end and in a leap year, and that
 * the optional reader and the throwing reader both refuse malformed or impossible dates.
 */
#include <PavoraCore/DateText.h>

#include <PavoraCore/VbError.h>
#include <gtest/gtest.h>

using namespace std::chrono;

TEST(DateText, WritesAndReadsTheShortForm) {
    const Date date{year{2026}, month{3}, day{5}};
    EXPECT_EQ(TextFromDate(date), "05.03.2026");
    EXPECT_EQ(DateFromText("05.03.2026"), date);
    EXPECT_EQ(DateFromText("5.3.2026"), date);
    EXPECT_EQ(TextFromDate(AddDays(date, 30)), "04.04.2026");
    EXPECT_EQ(TextFromDate(AddDays(Date{year{2024}, month{2}, day{15}}, 30)), "16.03.2024");  // leap year
}

TEST(DateText, RefusesInvalidDates) {
    // 29.02.0000 is a valid leap day in the calendar type, so it is refused only because the year
    // is below 1.
    for (const char* text : {"", "31.02.2026", "1.1.26", "01-01-2026", "01.13.2026", "aa.bb.cccc", "01.01.2026x",
                             "01.01.0000", "29.02.0000"}) {
        EXPECT_FALSE(TryDateFromText(text)) << text;
        EXPECT_THROW(DateFromText(text), VbError) << text;
    }
    // The calendar's first year and its last.
    EXPECT_EQ(TryDateFromText("01.01.0001"), (Date{year{1}, month{1}, day{1}}));
    EXPECT_EQ(TryDateFromText("31.12.9999"), (Date{year{9999}, month{12}, day{31}}));
}
