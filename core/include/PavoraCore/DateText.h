#pragma once
// Dates of payments: calendar days without a time of day, written and read in
// the short date form dd.MM.yyyy whatever the machine's locale.

#include <PavoraCore/Export.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// A calendar day (year, month, day), without a time of day or a time zone.
using Date = std::chrono::year_month_day;

// The text dd.MM.yyyy of the date: day and month with two digits, the year
// with four ("05.03.2026"). Never throws.
PAVORACORE_EXPORT std::string TextFromDate(Date date);

// Reads dd.MM.yyyy: a day and a month of one or two digits and a year of
// exactly four, separated by points, with nothing before or after ("5.3.2026"
// reads as 05.03.2026). Throws VbError 13 for any other text and for a day
// that the calendar has not ("31.02.2026", month 13, year 0000).
PAVORACORE_EXPORT Date DateFromText(std::string_view text);

// The same reading without throwing: nothing where DateFromText throws.
PAVORACORE_EXPORT std::optional<Date> TryDateFromText(std::string_view text);

// The day `days` calendar days later (earlier for a negative count), across
// months, years and leap days. Never throws.
PAVORACORE_EXPORT Date AddDays(Date date, int days);

// Today's date in the machine's local time zone.
PAVORACORE_EXPORT Date Today();
