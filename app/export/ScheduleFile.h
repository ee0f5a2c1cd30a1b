#pragma once
// Writes a schedule in the format chosen («Сохранить как…», `orvel export
// --format`): the tab-separated text file as it always was, or a
// spreadsheet file of the schedule's document. Every format replaces the
// file safely (ReplaceFileContents): no cut file, the old one kept on any
// failure, links and permissions as for the text file.

#include "ScheduleDocument.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The bytes of a spreadsheet format (CSV, XLSX, JSON), or nothing with
// `error` set. Text is the export's own lines, not a document's.
std::optional<QByteArray> ScheduleFileBytes(ScheduleFileFormat format, const ScheduleDocument& document,
                                            QString* error = nullptr);

// Writes `path`: the text export's `textLines` for Text, the document's
// bytes otherwise. False with `error` set (one line) when it failed.
bool WriteScheduleFile(const QString& path, ScheduleFileFormat format, const ScheduleDocument& document,
                       const QStringList& textLines, QString* error = nullptr);
