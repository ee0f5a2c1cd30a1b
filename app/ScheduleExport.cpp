#include "ScheduleExport.h"

#include "DesktopFolder.h"
#include "GuardedStep.h"
#include <PavoraCore/NumberText.h>
#include "TextFile.h"

#include <QDir>

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

QStringList Heading(const QString& kindLine, const ExportTerms& t, const QString& months, const QString& totalPaid,
                    const QString& totalInterest, const QString& verdict, const QString& minimumIncome) {
    return {
        QStringLiteral("Этот файл оптимизирован под Microsoft Excel"),
        QStringLiteral("Вы можете открыть его выбрав разделитель знак табуляции"),
        QString(),
        QStringLiteral("Pavora v6"),
        QString(),
        kindLine,
        QString(),
        QStringLiteral("Сумма кредита в банке: ") + t.SUMMbank,
        QStringLiteral("На ") + months + QStringLiteral(" мес."),
        QStringLiteral("Под ") + t.GODpros + QStringLiteral("% годовых"),
        QStringLiteral("Ежемесячный % от суммы кредита №1 ") + t.MESpros1 + QStringLiteral("%"),
        QStringLiteral("Ежемесячный % от суммы кредита №2 ") + t.MESpros2 + QStringLiteral("%"),
        QStringLiteral("Вся сумма выплат банку ") + totalPaid,
        QStringLiteral("Все выплаченные проценты ") + totalInterest,
        QString(),
        QStringLiteral("Ваш доход ") + t.DOXOD,
        verdict,
        QStringLiteral("При таких условиях Ваш доход должен быть не меньше ") + minimumIncome,
        QString(),
        QStringLiteral("График платежей"),
        QString(),
    };
}

// The title row and every month the table has, up to the largest schedule.
void AppendRows(QStringList& lines, ScheduleTable& table) {
    for (std::int32_t row = 0; row <= ScheduleTable::MaxMonths; ++row)
        Guarded([&] { lines << ScheduleRowLine(table, row); });
}

}  // namespace

ExportTerms AnnuityExportTerms(const InputFields& f) {
    return ExportTerms{f.text(FieldId::annSUMMbank), f.text(FieldId::annMES),      f.text(FieldId::annGODpros),
                       f.text(FieldId::annMESpros1), f.text(FieldId::annMESpros2), f.text(FieldId::annDOXOD)};
}

ExportTerms DifferentiatedExportTerms(const InputFields& f) {
    return ExportTerms{f.text(FieldId::deffSUMMbank), f.text(FieldId::deffMES),      f.text(FieldId::deffGODpros),
                       f.text(FieldId::deffMESpros1), f.text(FieldId::deffMESpros2), f.text(FieldId::deffDOXOD)};
}

QString DesktopExportPath(const char* fileName, QString* error) {
    const QString folder = DesktopFolder();
    if (folder.isEmpty()) {
        if (error)
            *error = QStringLiteral("Не найдена папка рабочего стола: нет ни папки XDG_DESKTOP_DIR, ни домашней папки "
                                    "(переменная HOME)");
        return QString();
    }
    return QDir(folder).filePath(QString::fromLatin1(fileName));
}

const char* const AnnuityExportFileName = "pav6-annplat.txt";
const char* const DifferentiatedExportFileName = "pav6-deffplat.txt";

QString ScheduleRowLine(ScheduleTable& table, std::int32_t row) {
    QString line;
    for (std::int32_t c = 0; c < ScheduleTable::ColumnCount; ++c) {
        line += Q(table.cellText(row, c));
        line += QLatin1Char('\t');
    }
    return line;
}

QStringList AnnuityExportLines(const ExportTerms& terms, const AnnuityTotals& totals, ScheduleTable& table) {
    QStringList lines = Heading(QStringLiteral("Кредит аннуитетными платежами"), terms,
                                QString::number(table.rowCount() - 1), Q(TextFromNumber(Round2(totals.totalPaid))),
                                Q(TextFromNumber(Round2(totals.totalInterest))), Q(totals.annINFO), Q(totals.annXrenVam));
    AppendRows(lines, table);
    return lines;
}

QStringList DifferentiatedExportLines(const ExportTerms& terms, const DifferentiatedResults& results,
                                      ScheduleTable& table) {
    QStringList lines = Heading(QStringLiteral("Кредит дифферинцированными платежами"), terms, terms.MES,
                                Q(results.deffALLsummBANK), Q(results.deffITOGOzaPOLZkred), Q(results.deffINFO),
                                Q(results.deffXRENVAM));
    AppendRows(lines, table);
    return lines;
}

bool WriteExport(const QString& path, const QStringList& lines, QString* error) {
    return TextFile::WriteLines(path, lines, error);
}
