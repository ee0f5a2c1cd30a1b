#pragma once
// The schedule as one JSON object for programs: the members of `orvel
// summary --json` (the same keys and values), then "conditions" (the
// heading's rows as label and value), "prepayments" (as paid: month,
// amount, kind) and "schedule", an array of the months, each with month,
// date (ДД.ММ.ГГГГ), payment, interest, principal, commissions and debt
// (numbers with two decimals). UTF-8, one object, a line end after it.

#include "ScheduleDocument.h"

#include <QByteArray>

QByteArray JsonScheduleBytes(const ScheduleDocument& document);
