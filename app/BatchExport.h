#pragma once
// `orvel export annuity|differentiated [options]`: computes a schedule as the
// windows do and writes its export file, without any window.

#include <QStringList>
#include <QTextStream>

// `args` are the words after "export". Returns the exit status; messages go
// to `out` (the file written) and `err` (one line per error).
int RunBatchExport(const QStringList& args, QTextStream& out, QTextStream& err);

// The usage text.
QString BatchUsage();
