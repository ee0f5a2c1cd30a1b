/*
 * Tests the number text conversions from tables: each row pairs an input with its expected result,
 * and a loop checks every row and reports the failing input. Errors are checked through
 * ExpectVbError with the expected VbError number. The ReadNumberText table also confirms that the
 * throwing and the optional readers agree with the status it reports.
 */
#include <PavoraCore/NumberText.h>

#include "ExpectVbError.h"

#include <PavoraCore/VbError.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Surrounding blanks, a plus sign, leading zeros and a bare comma on either side are all accepted.
// 9007199254740993 is one past 2^53, so it rounds to its even neighbour 9007199254740992.
TEST(NumberFromText, ReadsTheLocaleForm) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"12,5", 12.5}, {"  -3 ", -3}, {"+7", 7}, {"007", 7}, {"5,", 5}, {",5", 0.5}, {"1,5E-05", 1.5e-05},
        {"2e3", 2000}, {"0,1", 0.1}, {"1000000", 1e6}, {"0,0", 0},
        // correctly rounded like strtod, not digit-by-digit accumulation
        {"0,30000000000000004", 0.30000000000000004}, {"9007199254740993", 9007199254740992.0},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFromText(c.text), c.value) << c.text;
}

TEST(NumberFromText, RefusesWhatIsNotANumber) {
    // "12.5" is refused because the locale form takes only a comma, and "1 2" because a blank ends
    // the number and leaves text after it.
    for (const char* text : {"", " ", ",", "1,2,", "12.5", "abc", "1 2", "1E", "--1", "1,5x", "E5"})
        EXPECT_TRUE(ExpectVbError(VbError::TypeMismatch, [&] { NumberFromText(text); })) << '"' << text << '"';
    // 1E400 parses to an infinity, so it throws Overflow rather than TypeMismatch.
    EXPECT_TRUE(ExpectVbError(VbError::Overflow, [] { NumberFromText("1E400"); }));
}

TEST(ReadNumberText, TellsNumbersMalformedTextsAndOverflowApartWithoutThrowing) {
    // Four hundred nines exceed the double range with no exponent letter, so ParseCNumber reads
    // them as positive infinity.
    const std::string fourHundredNines(400, '9');
    const struct {
        const char* text;
        NumberTextStatus status;
        double value;
    } cases[] = {
        {"12,5", NumberTextStatus::Number, 12.5}, {" 1E308 ", NumberTextStatus::Number, 1e308},
        {"1E-400", NumberTextStatus::Number, 0}, {"", NumberTextStatus::NotANumber, 0},
        {"1,2,", NumberTextStatus::NotANumber, 0}, {"12.5", NumberTextStatus::NotANumber, 0},
        {"1E400", NumberTextStatus::Overflow, INFINITY}, {"-1E400", NumberTextStatus::Overflow, -INFINITY},
        {fourHundredNines.c_str(), NumberTextStatus::Overflow, INFINITY},
    };
    for (const auto& c : cases) {
        const NumberTextReading reading = ReadNumberText(c.text);
        EXPECT_EQ(reading.status, c.status) << c.text;
        // The value of a NotANumber reading is not compared.
        if (c.status != NumberTextStatus::NotANumber) {
            EXPECT_EQ(reading.value, c.value) << c.text;
        }
        // The throwing and the optional readings agree with it.
        if (c.status == NumberTextStatus::Number) {
            EXPECT_EQ(NumberFromText(c.text), c.value) << c.text;
        } else {
            const std::int32_t expectedError =
                c.status == NumberTextStatus::Overflow ? VbError::Overflow : VbError::TypeMismatch;
            EXPECT_TRUE(ExpectVbError(expectedError, [&] { NumberFromText(c.text); })) << c.text;
        }
        EXPECT_EQ(TryNumberFromText(c.text).has_value(), c.status == NumberTextStatus::Number) << c.text;
    }
}

// A point is the decimal mark here, so "12,5" stops at the comma and gives 12 while "12.5" gives
// 12.5, and "1.5D2" takes D as the exponent and gives 150.
TEST(LeadingNumber, StopsAtTheFirstCharacterThatDoesNotFit) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"12,5", 12}, {"", 0}, {"1,5E-05", 1}, {"0,999", 0}, {"-0,75", 0}, {"12.5", 12.5}, {" 1 2\t3\n", 123},
        {"3 apples", 3}, {"x", 0}, {"1.5D2", 150}, {"2.5", 2.5}, {"-4.86", -4.86}, {"7E", 7}, {".5", 0.5},
    };
    for (const auto& c : cases) EXPECT_EQ(LeadingNumber(c.text), c.value) << c.text;
    // The sign is read before the digits: minus zero, not plus zero.
    EXPECT_TRUE(std::signbit(LeadingNumber("-0,75")));
    EXPECT_FALSE(std::signbit(LeadingNumber("0,75")));
}

// 2,5 and 3,5 round to their even neighbours 2 and 4; -32768 is the lowest int16 value, and 32768
// is one past the highest.
TEST(Int16FromText, RoundsHalvesToEvenAndChecksTheRange) {
    EXPECT_EQ(Int16FromText("10000"), 10000);
    EXPECT_EQ(Int16FromText("2,5"), 2);
    EXPECT_EQ(Int16FromText("3,5"), 4);
    EXPECT_EQ(Int16FromText("-32768"), -32768);
    EXPECT_TRUE(ExpectVbError(VbError::Overflow, [] { Int16FromText("32768"); }));
    EXPECT_TRUE(ExpectVbError(VbError::TypeMismatch, [] { Int16FromText("x"); }));
}

// Fifteen significant digits hide the binary error of 0.1 + 0.2, which prints as 0,3. A comma
// replaces the point and E+20 shows the exponent.
TEST(TextFromNumber, WritesTheShortestFifteenDigitForm) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.5, "0,5"}, {-2.25, "-2,25"}, {100, "100"}, {1e6, "1000000"}, {1.0 / 3, "0,333333333333333"},
        {1.5e-05, "1,5E-05"}, {1e20, "1E+20"}, {123456789012345.0, "123456789012345"}, {0.1 + 0.2, "0,3"},
        {-0.0, "0"}, {88.8487886783417, "88,8487886783417"}, {1234.5, "1234,5"}, {0.0001, "0,0001"},
    };
    for (const auto& c : cases) EXPECT_EQ(TextFromNumber(c.value), c.text) << c.value;
    EXPECT_TRUE(ExpectVbError(VbError::Overflow, [] { TextFromNumber(INFINITY); }));
}

// -0.0005 at three decimals rounds away to -0,001, while -0.0004 rounds to zero and loses its
// sign. 0.125 gives 0,12 and 0.375 gives 0,38, because exact ties go to even.
TEST(FixedText, WritesExactlyTheGivenDecimals) {
    const struct {
        double value;
        int decimals;
        char point;
        const char* text;
    } cases[] = {
        {22.687, 3, ',', "22,687"}, {12, 3, ',', "12,000"}, {0, 3, ',', "0,000"}, {-0.0, 3, ',', "0,000"},
        {-0.0004, 3, ',', "0,000"}, {-0.0005, 3, ',', "-0,001"}, {0.125, 2, ',', "0,12"}, {0.375, 2, ',', "0,38"},
        {1000000.5, 2, '.', "1000000.50"}, {-1.5, 1, '.', "-1.5"}, {2.5, 0, ',', "2"}, {3.5, 0, ',', "4"},
        {1e20, 3, ',', "100000000000000000000,000"}, {0.1, 15, ',', "0,100000000000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(FixedText(c.value, c.decimals, c.point), c.text) << c.value;
    EXPECT_TRUE(ExpectVbError(VbError::Overflow, [] { FixedText(INFINITY, 3); }));
    EXPECT_TRUE(ExpectVbError(VbError::Overflow, [] { FixedText(NAN, 3); }));
    EXPECT_TRUE(ExpectVbError(VbError::InvalidCall, [] { FixedText(1, -1); }));
    EXPECT_TRUE(ExpectVbError(VbError::InvalidCall, [] { FixedText(1, 16); }));
    // The largest double has 309 integer digits; with the point and 15 decimals that is 325
    // characters, which fits the 400-character buffer.
    EXPECT_EQ(FixedText(1.7976931348623157e308, 15).size(), 309u + 16u);
}

// 2.675 and 1.005 are stored slightly below their written values, so they round down to 2.67 and
// 1.0. 0.125 is an exact tie and goes to the even 0.12.
TEST(Round2, RoundsTheExactBinaryValue) {
    const struct {
        double value;
        double rounded;
    } cases[] = {
        {0.125, 0.12}, {0.375, 0.38}, {2.675, 2.67}, {1234.5678, 1234.57}, {12.5, 12.5}, {-0.125, -0.12},
        {1.005, 1.0}, {0.0, 0.0}, {88.8487886783417, 88.85}, {-4.855, -4.86},
    };
    for (const auto& c : cases) EXPECT_EQ(Round2(c.value), c.rounded) << c.value;
    // Through texts, as the schedules round.
    EXPECT_EQ(TextFromNumber(Round2(NumberFromText("1234,5678"))), "1234,57");
    EXPECT_EQ(TextFromNumber(Round2(NumberFromText("12,5"))), "12,5");
}

// Groups of three from the right, a no-break space between them, always two
// decimals: the boundaries of a group (3, 4, 6, 7 digits), a sign, kopecks
// rounded as Round2 rounds, and a minus that rounds away.
TEST(MoneyText, GroupsThousandsAndKeepsTwoDecimals) {
    // The same no-break space bytes that MoneyText inserts between groups.
    const std::string nb = "\xC2\xA0";
    const struct {
        double value;
        std::string text;
    } cases[] = {
        {0, "0,00"},          {-0.0, "0,00"},           {-0.004, "0,00"},       {5.5, "5,50"},
        {999.999, "1" + nb + "000,00"},                 {123, "123,00"},           {1234, "1" + nb + "234,00"},
        {12345.67, "12" + nb + "345,67"},               {123456.7, "123" + nb + "456,70"},
        {1234567.891, "1" + nb + "234" + nb + "567,89"}, {-1000, "-1" + nb + "000,00"},
        {-12.345, "-12,35"},  {2.675, "2,67"},
    };
    // 999.999 rounds up to 1000.00 before grouping, so a separator appears.
    for (const auto& c : cases) EXPECT_EQ(MoneyText(c.value), c.text) << c.value;
    EXPECT_TRUE(ExpectVbError(VbError::Overflow, [] { MoneyText(INFINITY); }));
    EXPECT_TRUE(ExpectVbError(VbError::Overflow, [] { MoneyText(NAN); }));
}

}  // namespace
