#pragma once
// `orvel print annuity|differentiated [--pdf FILE] [options]`: computes a
// schedule as the windows do and prints it, without any window: into the PDF
// file given, or else on the default printer, or where none is installed into
// the PDF file on the desktop, as the print buttons do.

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QTextStream>

// `args` are the words after "print", with the options of `orvel export`
// (--pdf in place of --out). Messages go to `out` (where the printout went)
// and `err` (one line per error or warning). Returns the exit status: 0 when
// printed, 1 when the schedule cannot be printed (a negative first
// repayment) or printing failed, 2 for bad input; nothing is written unless
// the schedule can be printed.
int RunBatchPrint(const QStringList& args, QTextStream& out, QTextStream& err);

// The same from the words as the system passed them (non-UTF-8: status 2).
int RunBatchPrint(const QList<QByteArray>& args, QTextStream& out, QTextStream& err);

struct BatchCommand;
// The command's name, help and output, as the batch commands share them.
const BatchCommand& PrintCommand();
