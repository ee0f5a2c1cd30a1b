#pragma once
// The schedule as CSV for a spreadsheet in a Russian locale, which LibreOffice
// Calc and Excel open by a double click with the right columns: UTF-8 with a
// byte-order mark, fields separated by ';', decimal commas, dates as
// ДД.ММ.ГГГГ, lines ending in CR LF, and a field that holds a ';', a quote or
// a line end quoted as RFC 4180 says (quotes doubled). The heading's rows
// (label; value), an empty line, the table's titles and months, an empty
// line, then the totals, the ПСК and the savings as rows of their own.

#include "ScheduleDocument.h"

#include <QByteArray>

QByteArray CsvScheduleBytes(const ScheduleDocument& document);

// One field as RFC 4180 writes it.
QString CsvField(const QString& text);
