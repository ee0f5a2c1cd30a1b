#pragma once
// Dates of payments: calendar days without a time of day, written and read in
// the short date form dd.MM.yyyy whatever the machine's locale.

#include <PavoraCore/Export.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

using Date = std::chrono::year_month_day;

// dd.MM.yyyy, day and month with two digits.
PAVORACORE_EXPORT std::string TextFromDate(Date date);

// Reads dd.MM.yyyy (one- or two-digit day and month accepted); throws
// VbError 13 for a text that is not a valid date.
PAVORACORE_EXPORT Date DateFromText(std::string_view text);

// The same reading without throwing: nothing for an invalid text.
PAVORACORE_EXPORT std::optional<Date> TryDateFromText(std::string_view text);

// n calendar days later.
PAVORACORE_EXPORT Date AddDays(Date date, int days);

// The current local date.
PAVORACORE_EXPORT Date Today();
