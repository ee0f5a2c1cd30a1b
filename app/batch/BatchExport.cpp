#include "BatchExport.h"

#include "BatchSchedule.h"
#include "OneLineText.h"
#include "LoanSummary.h"
#include "ScheduleExport.h"
#include "ScheduleFile.h"

#include <QDir>

const BatchCommand& ExportCommand() {
    static const BatchCommand command{
        "export",
        "записать график платежей в файл (текст Windows-1251 или --format)",
        "--out",
        "файл выгрузки вместо pav6-annplat.txt или pav6-deffplat.txt на рабочем столе (с --format — с его "
        "расширением)",
        AnnuityExportFileName,
        DifferentiatedExportFileName,
        nullptr,
        nullptr,
        /*takesFormat=*/true};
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
    QString error;
    bool written = false;
    if (schedule.format == ScheduleFileFormat::Text) {
        written = WriteExport(schedule.outPath, lines, &error);
    } else {
        const LoanTerms terms = schedule.annuity
                                    ? schedule.fields.annuityTerms()
                                    : schedule.fields.differentiatedTerms(schedule.fields.firstPaymentDate);
        const ScheduleDocument document = MakeScheduleDocument(SummarizeLoan(schedule), terms, schedule.table);
        written = WriteScheduleFile(schedule.outPath, schedule.format, document, lines, &error);
    }
    if (!written) {
        BatchSay(ExportCommand(), err, error);
        return 1;
    }
    out << "Записан файл " << OneLineText(QDir::toNativeSeparators(schedule.outPath)) << Qt::endl;
    return 0;
}
