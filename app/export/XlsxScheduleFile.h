#pragma once
// The schedule as an XLSX workbook, written by libxlsxwriter: on the sheet
// «График» the heading's rows (label, value), then the table with its
// title row frozen, months and amounts as numbers in a two-decimal rouble
// format, dates as dates (ДД.ММ.ГГГГ); on the sheet «Итоги» the totals, the
// ПСК and the savings. Column widths fit their texts.

#include "ScheduleDocument.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The workbook's bytes, or nothing with `error` set when the library failed
// (its message).
std::optional<QByteArray> XlsxScheduleBytes(const ScheduleDocument& document, QString* error = nullptr);

// Where the table's title row is on the sheet «График» (0-based): after the
// heading's rows and an empty one.
int XlsxTableTitleRow(const ScheduleDocument& document);
