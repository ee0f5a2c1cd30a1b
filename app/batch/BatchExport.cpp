#include "BatchExport.h"

#include "BatchSchedule.h"
#include "OneLineText.h"
#include "ScheduleExport.h"

#include <QDir>

namespace {

const BatchCommand ExportCommand{"export", "--out", AnnuityExportFileName, DifferentiatedExportFileName};

}  // namespace

QString BatchUsage() {
    return QStringLiteral(
        "Использование: orvel export annuity|differentiated [--settings ФАЙЛ] [--out ФАЙЛ]\n"
        "  [--amount СУММА] [--term МЕСЯЦЕВ] [--rate %] [--fee1 %] [--fee2 %] [--income ДОХОД]\n"
        "  [--payment ПЛАТЕЖ] [--one-off КОМИССИЯ] [--first-year КОМИССИЯ] [--later-years КОМИССИЯ]\n"
        "  [--ratio 30..70] [--date ДД.ММ.ГГГГ]\n"
        "               orvel print annuity|differentiated [--pdf ФАЙЛ] и те же параметры, кроме --out\n"
        "               orvel summary annuity|differentiated [--json] и те же параметры, кроме --out\n");
}

int RunBatchExport(const QList<QByteArray>& args, QTextStream& out, QTextStream& err) {
    const std::optional<QStringList> words = DecodeBatchWords(ExportCommand, args, err);
    return words ? RunBatchExport(*words, out, err) : 2;
}

int RunBatchExport(const QStringList& args, QTextStream& out, QTextStream& err) {
    BatchSchedule schedule;
    if (const int status = PrepareBatchSchedule(ExportCommand, args, schedule, err)) return status;
    const QStringList lines =
        schedule.annuity
            ? AnnuityExportLines(schedule.fields.annuityTerms(), schedule.totals, schedule.table)
            : DifferentiatedExportLines(schedule.fields.differentiatedTerms(schedule.fields.firstPaymentDate), schedule.results, schedule.table);
    QString error;
    if (!WriteExport(schedule.outPath, lines, &error)) {
        BatchSay(ExportCommand, err, error);
        return 1;
    }
    out << "Записан файл " << OneLineText(QDir::toNativeSeparators(schedule.outPath)) << Qt::endl;
    return 0;
}
