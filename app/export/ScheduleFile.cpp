#include "ScheduleFile.h"

#include "CsvScheduleFile.h"
#include "JsonScheduleFile.h"
#include "ReplacingFile.h"
#include "ScheduleExport.h"
#include "XlsxScheduleFile.h"

std::optional<QByteArray> ScheduleFileBytes(ScheduleFileFormat format, const ScheduleDocument& document,
                                            QString* error) {
    switch (format) {
    case ScheduleFileFormat::Csv: return CsvScheduleBytes(document);
    case ScheduleFileFormat::Json: return JsonScheduleBytes(document);
    case ScheduleFileFormat::Xlsx: {
        QString reason;
        std::optional<QByteArray> bytes = XlsxScheduleBytes(document, &reason);
        if (!bytes && error) *error = QStringLiteral("Не удалось составить файл XLSX: ") + reason;
        return bytes;
    }
    case ScheduleFileFormat::Text: break;
    }
    if (error) *error = QStringLiteral("Текстовый файл пишется из строк выгрузки");
    return std::nullopt;
}

bool WriteScheduleFile(const QString& path, ScheduleFileFormat format, const ScheduleDocument& document,
                       const QStringList& textLines, QString* error) {
    if (format == ScheduleFileFormat::Text) return WriteExport(path, textLines, error);
    const std::optional<QByteArray> bytes = ScheduleFileBytes(format, document, error);
    return bytes && ReplaceFileContents(path, *bytes, error);
}
