#include "Settings.h"

#include "OneLineText.h"
#include <PavoraCore/NumberText.h>
#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file's lines: the fields on the lines the field table gives them, the
// income ratio on line 15, and lines 6 and 13 reserved (written empty).
constexpr int LineCount = 19;
constexpr int RatioLine = 15;

// The field that line `index` (from 0) holds; nothing for the ratio's line
// and the reserved ones.
std::optional<FieldId> FieldOnLine(int index) {
    for (const InputField& field : InputFieldTable())
        if (field.settingsLine == index + 1) return field.id;
    return std::nullopt;
}

// A stored field text is taken when it is made only of the characters its
// field accepts and reads as a number.
bool WellFormed(FieldId field, const QString& text) {
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (!AcceptsKey(field, c)) return false;
    return TryNumberFromText(text.toStdString()).has_value();
}

std::optional<int> Ratio(const QString& line) {
    bool ok = false;
    const int value = line.trimmed().toInt(&ok);
    if (!ok || value < 30 || value > 70) return std::nullopt;
    return value;
}

}  // namespace

Settings DefaultSettings() {
    Settings s;
    for (const InputField& field : InputFieldTable()) s.text(field.id) = QString::fromLatin1(field.defaultText);
    s.incomeRatioPercent = 40;
    return s;
}

QString DefaultSettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Tolvane/Pavora v6/01.bdat");
}

Settings LoadSettings(const QString& path, QString* warning, QStringList* damaged) {
    Settings settings = DefaultSettings();
    QString problem;
    const std::optional<QStringList> read = TextFile::ReadLines(path, &problem);
    const QStringList lines = read.value_or(QStringList());
    if (!problem.isEmpty()) {
        const QString line = QStringLiteral("файл настроек %1 не прочитан (%2), взяты значения по умолчанию")
                                 .arg(OneLineText(path), problem);
        if (warning)
            *warning = line;
        else
            QTextStream(stderr) << "orvel: " << line << Qt::endl;
    }
    const auto fellBack = [&](int index, const QString& line, const QString& used) {
        if (damaged)
            *damaged << QStringLiteral("файл настроек %1, строка %2: вместо «%3» взято «%4»")
                            .arg(OneLineText(path))
                            .arg(index + 1)
                            .arg(OneLineText(line), used);
    };
    for (int i = 0; i < LineCount && i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (i + 1 == RatioLine) {
            if (const auto ratio = Ratio(line))
                settings.incomeRatioPercent = *ratio;
            else
                fellBack(i, line, QString::number(settings.incomeRatioPercent));
        } else if (const auto field = FieldOnLine(i)) {
            if (WellFormed(*field, line))
                settings.text(*field) = line;
            else
                fellBack(i, line, settings.text(*field));
        }
    }
    // A file cut short: what it lacks is taken from the defaults as well.
    if (damaged && read && lines.size() < LineCount)
        *damaged << QStringLiteral("файл настроек %1: в нем %2 строк из %3, для остальных взяты значения по умолчанию")
                        .arg(OneLineText(path))
                        .arg(lines.size())
                        .arg(LineCount);
    return settings;
}

bool SettingsFileIsReadOnly(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    return (status.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0;
}

bool SaveSettings(const QString& path, const Settings& settings, QString* error) {
    if (SettingsFileIsReadOnly(path)) {
        if (error) *error = QStringLiteral("Файл %1 только для чтения").arg(path);
        return false;
    }
    QStringList lines;
    for (int i = 0; i < LineCount; ++i) {
        if (i + 1 == RatioLine)
            lines << QStringLiteral(" %1 ").arg(settings.incomeRatioPercent);
        else if (const auto field = FieldOnLine(i))
            lines << settings.text(*field);
        else
            lines << QString();
    }
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (error) *error = QStringLiteral("Не удалось создать папку %1").arg(folder);
        return false;
    }
    return TextFile::WriteLines(path, lines, error);
}
