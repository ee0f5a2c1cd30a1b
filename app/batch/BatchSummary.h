#pragma once
// `orvel summary annuity|differentiated [options] [--json]`: computes a
// schedule as the windows do and prints the results they show for it (the
// months, the first payment, the totals, the minimum income, the verdict and
// the full cost of credit), without any window and without writing a file.

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QTextStream>

// `args` are the words after "summary": the options of `orvel export` but
// --out, and --json for one JSON object instead of Russian lines. The summary
// goes to `out`, errors and warnings to `err`, one line each. Returns the
// export's exit status: 0 when the summary is printed, 1 when the schedule
// cannot be shown (a negative first repayment: nothing on `out`), 2 for bad
// input.
int RunBatchSummary(const QStringList& args, QTextStream& out, QTextStream& err);

// The same from the words as the system passed them: a word that is not
// UTF-8 is refused (exit status 2).
int RunBatchSummary(const QList<QByteArray>& args, QTextStream& out, QTextStream& err);

struct BatchCommand;
// The command's name, help and switch, as the batch commands share them.
const BatchCommand& SummaryCommand();
