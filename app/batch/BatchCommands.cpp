#include "BatchCommands.h"

#include "BatchExport.h"
#include "BatchPrint.h"
#include "BatchSchedule.h"
#include "BatchSummary.h"

const std::vector<BatchCommandEntry>& BatchCommands() {
    static const std::vector<BatchCommandEntry> commands = {
        {ExportCommand(), RunBatchExport, false},
        {PrintCommand(), RunBatchPrint, true},
        {SummaryCommand(), RunBatchSummary, false},
    };
    return commands;
}

const BatchCommandEntry* FindBatchCommand(const QByteArray& name) {
    for (const BatchCommandEntry& entry : BatchCommands())
        if (name == entry.command.name) return &entry;
    return nullptr;
}

std::vector<CommandHelp> BatchCommandsHelp() {
    std::vector<CommandHelp> help;
    for (const BatchCommandEntry& entry : BatchCommands())
        help.push_back({QStringLiteral("%1 %2").arg(QLatin1String(entry.command.name), QLatin1String(LoanKindWords)),
                        BatchOptions(entry.command), QString::fromUtf8(entry.command.text)});
    return help;
}
