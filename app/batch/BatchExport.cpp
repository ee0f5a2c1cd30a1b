#include "BatchExport.h"

#include "BatchSchedule.h"
#include "OneLineText.h"
#include "ScheduleExport.h"
#include "TextFile.h"

#include <QDir>

const BatchCommand& ExportCommand() {
    static const BatchCommand command{
        "export", "записать график платежей в текстовый файл (Windows-1251, CR LF)", "--out",
        "файл выгрузки вместо pav6-annplat.txt или pav6-deffplat.txt на рабочем столе",
        AnnuityExportFileName, DifferentiatedExportFileName};
    return command;
}

int RunBatchExport(const QList<QByteArray>& args, QTextStream& out, QTextStream& err) {
    const std::optional<QStringList> words = DecodeBatchWords(ExportCommand(), args, err);
    return words ? RunBatchExport(*words, out, err) : 2;
}

int RunBatchExport(const QStringList& args, QTextStream& out, QTextStream& err) {
    BatchSchedule schedule;
    if (const int status = PrepareBatchSchedule(ExportCommand(), args, schedule, err)) return status;
    const QStringList lines =
        schedule.annuity
            ? AnnuityExportLines(schedule.fields.annuityTerms(), schedule.totals, schedule.table, schedule.prepayments)
            : DifferentiatedExportLines(schedule.fields.differentiatedTerms(schedule.fields.firstPaymentDate),
                                        schedule.results, schedule.table, schedule.prepayments);
    if (IsStandardOutput(schedule.outPath)) {
        if (WriteToOutput(out, TextFile::LinesBytes(lines))) return 0;
        BatchSay(ExportCommand(), err, QStringLiteral("стандартный вывод недоступен"));
        return 1;
    }
    QString error;
    if (!WriteExport(schedule.outPath, lines, &error)) {
        BatchSay(ExportCommand(), err, error);
        return 1;
    }
    out << "Записан файл " << OneLineText(QDir::toNativeSeparators(schedule.outPath)) << Qt::endl;
    return 0;
}
