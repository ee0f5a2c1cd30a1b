#pragma once
// What every spreadsheet file of a schedule states under its table, in one
// order: the term, the total paid, the overpayment, the minimum income, the
// verdict, the ПСК in percent and in money, and with prepayments what they
// saved; and the titles of the table's columns, the same for both kinds.

#include "ScheduleDocument.h"

#include <QStringList>

#include <optional>
#include <vector>

struct RowOfTotals {
    QString label;
    QString text;                  // where the value is words
    std::optional<double> number;  // where it is a number
    int decimals = 2;
    bool money = true;             // roubles (a number that is not is months or a percent)
};

std::vector<RowOfTotals> ScheduleRowsOfTotals(const ScheduleDocument& document);

// Месяц, Дата платежа, Платеж, Проценты, Основной долг, Комиссии, Остаток
// долга: the months' figures in the same order for both kinds.
QStringList ScheduleTableTitles();
