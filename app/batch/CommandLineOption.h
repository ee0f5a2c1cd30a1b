#pragma once
// One option of a command line, given as "--name=value" or as "--name"
// followed by its value in the next word.

#include <QString>
#include <QStringList>

#include <optional>

struct CommandLineOption {
    QString name;                        // "--name", or the whole word
    std::optional<QString> inlineValue;  // the text after '=' of "--name=value"
};

CommandLineOption SplitOption(const QString& word);

// The value of the option read from args[i]: its inline value, or the next
// word (i then moves to it). Nothing when the line ends first; `error` then
// says so.
std::optional<QString> TakeOptionValue(const QStringList& args, int& i, const CommandLineOption& option,
                                       QString& error);
