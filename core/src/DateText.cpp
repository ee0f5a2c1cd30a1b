/*
 * Converts dates to and from the dd.mm.yyyy text form, adds days and reads today's local date.
 * TryDateFromText does all parsing and returns an empty optional on any bad text. DateFromText
 * wraps it and turns that into a TypeMismatch VbError, so both accept exactly the same texts.
 */
#include <PavoraCore/DateText.h>

#include <PavoraCore/VbError.h>

#include <cstdio>
#include <ctime>

using namespace std::chrono;

std::string TextFromDate(Date date) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02u.%02u.%04d", unsigned(date.day()), unsigned(date.month()),
                  int(date.year()));
    return buffer;
}

std::optional<Date> TryDateFromText(std::string_view text) {
    int parts[3] = {0, 0, 0};
    // Day and month take one or two digits and the year exactly four, so 5.3.2026 is read but
    // 1.1.26 is refused.
    const std::size_t maxDigits[3] = {2, 2, 4};
    std::size_t i = 0;
    for (int p = 0; p < 3; ++p) {
        std::size_t digits = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < maxDigits[p]) {
            parts[p] = parts[p] * 10 + (text[i] - '0');
            ++i;
            ++digits;
        }
        if (digits == 0 || (p == 2 && digits != 4)) return std::nullopt;
        if (p < 2) {
            if (i >= text.size() || text[i] != '.') return std::nullopt;
            ++i;
        }
    }
    if (i != text.size()) return std::nullopt;
    // An impossible day such as 31.02.2026 is built first and then refused by ok() below.
    const Date date{year{parts[2]}, month{unsigned(parts[1])}, day{unsigned(parts[0])}};
    // The calendar counts from year 1: there is no year 0.
    if (!date.ok() || parts[2] < 1) return std::nullopt;
    return date;
}

Date DateFromText(std::string_view text) {
    if (auto date = TryDateFromText(text)) return *date;
    throw VbError(VbError::TypeMismatch, "Несоответствие типа");
}

// Adding through sys_days carries across month and year ends: 15.02.2024 plus 30 days is
// 16.03.2024.
Date AddDays(Date date, int days) { return Date{sys_days{date} + std::chrono::days{days}}; }

Date Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return Date{year{local.tm_year + 1900}, month{unsigned(local.tm_mon + 1)}, day{unsigned(local.tm_mday)}};
}
