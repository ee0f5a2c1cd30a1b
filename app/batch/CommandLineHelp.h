#pragma once
// `orvel --help`, written from the tables the program reads its command line
// with: the window's options (WindowMode) and each batch command's
// (BatchCommands). An option a command takes shows in the help as soon as
// it is in its table. The manual page and the bash completion list the same
// words; app/desktop/tests compares the three lists.

#include <QString>
#include <vector>

// One option as the help shows it.
struct OptionHelp {
    QString name;   // "--amount"
    QString value;  // the name of its value in the usage ("СУММА")
    QString text;   // what it does, one line
};

// One way to call the program.
struct CommandHelp {
    QString words;  // after "orvel": the command and its fixed words ("export annuity|differentiated"); empty for the window
    std::vector<OptionHelp> options;
    QString text;  // what it does, one line
};

// The whole help: the usage of every command (the window's first, then the
// given ones, then help and version), every option once with what it does,
// the exit statuses and where the manual is.
QString ProgramHelp(const std::vector<CommandHelp>& commands);

// The answer to `orvel --version`: "orvel 6.0.0", the project's version.
QString VersionLine();

// The line that follows the error of a bad command line on standard error.
QString MoreHelpLine();
