#pragma once
// The formats a schedule is written in.

#include <QString>

#include <optional>

// The file formats of «Сохранить как…» and `orvel export --format`.
enum class ScheduleFileFormat { Text, Csv, Xlsx, Json };

// "txt", "csv", "xlsx", "json"; and back (nothing for another word).
QString ScheduleFileExtension(ScheduleFileFormat format);
std::optional<ScheduleFileFormat> ScheduleFileFormatOf(const QString& word);
