#pragma once
// Prepayments as the user gives them: in the cells of the schedule window's
// prepayment table, or in the batch option
// `--prepay MONTH:AMOUNT[:term|payment][:monthly]`. Each reading returns the
// value, or nothing with a reason in Russian that says what is accepted.

#include "Prepayment.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// What a prepayment may be for one schedule: a month from 1 to the months of
// the schedule without prepayments, an amount up to the loan.
struct PrepaymentLimits {
    // 0: not known yet (the command line, before the loan is computed).
    std::int32_t lastMonth = ScheduleTable::MaxMonths;
    double loanAmount = 0;  // 0: no upper bound known yet
};

// A whole month number from 1 to `lastMonth`; blanks around it are allowed.
std::optional<std::int32_t> ReadPrepaymentMonth(const QString& text, std::int32_t lastMonth, QString& reason);

// Roubles above 0 with at most two decimals after a decimal comma; blanks
// (also no-break ones) between digit groups are allowed: "50 000,50". Up
// to `loanAmount` when it is above 0.
std::optional<double> ReadPrepaymentAmount(const QString& text, double loanAmount, QString& reason);

// The value of --prepay: MONTH:AMOUNT, then optionally the kind, term
// (ShortenTerm, the default) or payment (LowerPayment), then optionally
// monthly. Before the last month is known, a month that does not read as
// one is taken as month 0, for PrepaymentLimitProblem to refuse with the
// loan's own range once it is known.
std::optional<Prepayment> ReadPrepaymentOption(const QString& value, const PrepaymentLimits& limits,
                                               QString& reason);

// What --prepay does, for the help of every command that takes it.
QString PrepaymentOptionHelp();

// The reason a prepayment read before the limits were known is outside
// them; empty when it is inside.
QString PrepaymentLimitProblem(const Prepayment& prepayment, const PrepaymentLimits& limits);

// The kinds as the user reads them: "уменьшить срок", "уменьшить платеж".
QString PrepaymentKindText(PrepaymentKind kind);

// The prepayments in month order, each as "в 12 мес. 50000 руб. (уменьшить
// срок)" or "с 24 мес. ежемесячно 1000 руб. (уменьшить платеж)".
QStringList PrepaymentItems(const std::vector<Prepayment>& prepayments);

// The items in one line, separated by "; ".
QString PrepaymentListText(const std::vector<Prepayment>& prepayments);
