#pragma once
// The batch commands by name: the program runs the one its first word names,
// and `orvel --help` lists them all, each with its options. A new command is
// one row here.

#include "CommandLineHelp.h"

#include <QByteArray>
#include <QList>
#include <QTextStream>
#include <vector>

struct BatchCommand;

struct BatchCommandEntry {
    const BatchCommand& command;
    // Runs the command on the words after its name, as the system passed
    // them; returns the exit status.
    int (*run)(const QList<QByteArray>& args, QTextStream& out, QTextStream& err);
    // Draws text (a printout): needs fonts, so a QGuiApplication on the
    // offscreen platform rather than a QCoreApplication.
    bool drawsText;
};

const std::vector<BatchCommandEntry>& BatchCommands();

// The command of that name, or nullptr.
const BatchCommandEntry* FindBatchCommand(const QByteArray& name);

// Each command's usage and options, for the help.
std::vector<CommandHelp> BatchCommandsHelp();
