#pragma once
// The schedule as a tab-separated text file on the desktop: a 21-line heading
// with the terms and results, the column titles, then one line per month,
// each cell followed by a tab.

#include "AnnuitySchedule.h"
#include "DifferentiatedCalculation.h"
#include "LoanTerms.h"
#include "ScheduleTable.h"

#include <QString>
#include <QStringList>

extern const char* const AnnuityExportFileName;         // pav6-annplat.txt
extern const char* const DifferentiatedExportFileName;  // pav6-deffplat.txt

// The heading shows the terms' texts as the user entered them.

// The lines of the annuity export. The term is the table's month count.
QStringList AnnuityExportLines(const LoanTerms& terms, const AnnuityTotals& totals, ScheduleTable& table);

// The lines of the differentiated export, with the main window's results.
QStringList DifferentiatedExportLines(const LoanTerms& terms, const DifferentiatedResults& results,
                                      ScheduleTable& table);

// The line of one grid row; throws VbError when the table has no such row.
QString ScheduleRowLine(ScheduleTable& table, std::int32_t row);

// Writes the lines to the file, replacing an older one. False with `error`
// set when the file could not be written.
bool WriteExport(const QString& path, const QStringList& lines, QString* error = nullptr);
