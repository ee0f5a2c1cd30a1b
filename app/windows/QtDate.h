#pragma once
// The calculator's payment dates and the date pickers' QDate.

#include <PavoraCore/DateText.h>

#include <QDate>

inline QDate QDateFromDate(Date date) {
    return QDate(int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())));
}

inline Date DateFromQDate(QDate date) {
    return Date{std::chrono::year{date.year()}, std::chrono::month{unsigned(date.month())},
                std::chrono::day{unsigned(date.day())}};
}
