#pragma once
// `orvel export annuity|differentiated [options]`: computes a schedule as the
// windows do and writes its export file, without any window.

#include <QStringList>
#include <QTextStream>

// `args` are the words after "export". Messages go to `out` (the file
// written) and `err` (one line per error or warning). Returns the exit
// status: 0 when the file is written (values that the fields' rules replaced
// are named in warnings), 1 when the schedule cannot be exported (a negative
// first repayment) or the file cannot be written, 2 for bad input (options,
// values, paths); nothing is written unless the status is 0.
int RunBatchExport(const QStringList& args, QTextStream& out, QTextStream& err);

// The same from the words as the system passed them: a word that is not
// UTF-8 is refused (exit status 2), since a file name in another encoding
// would be written under a different name.
int RunBatchExport(const QList<QByteArray>& args, QTextStream& out, QTextStream& err);

struct BatchCommand;
// The command's name, help and output, as the batch commands share them.
const BatchCommand& ExportCommand();
