#include "Settings.h"

#include "OneLineText.h"
#include <PavoraCore/NumberText.h>
#include "TextFile.h"


#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>
#include <optional>

namespace {

// Which field each line holds; nothing for the two reserved lines and line 15.
constexpr int LineCount = 19;
constexpr int RatioLine = 15;
const std::array<std::optional<FieldId>, LineCount> LineFields = {
    FieldId::annSUMMbank, FieldId::annMES, FieldId::annGODpros, FieldId::annMESpros1, FieldId::annMESpros2,
    std::nullopt, FieldId::annDOXOD, FieldId::deffSUMMbank, FieldId::deffMES, FieldId::deffGODpros,
    FieldId::deffMESpros1, FieldId::deffMESpros2, std::nullopt, FieldId::deffDOXOD, std::nullopt,
    FieldId::annGetPlat, FieldId::annRazKomis, FieldId::annFirstKomis, FieldId::annOtherKomis,
};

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
    s.text(FieldId::annSUMMbank) = QStringLiteral("100000");
    s.text(FieldId::annMES) = QStringLiteral("12");
    s.text(FieldId::annGetPlat) = QStringLiteral("10000");
    s.text(FieldId::annGODpros) = QStringLiteral("12");
    s.text(FieldId::annMESpros1) = QStringLiteral("0");
    s.text(FieldId::annMESpros2) = QStringLiteral("0");
    s.text(FieldId::annRazKomis) = QStringLiteral("0");
    s.text(FieldId::annFirstKomis) = QStringLiteral("0");
    s.text(FieldId::annOtherKomis) = QStringLiteral("0");
    s.text(FieldId::annDOXOD) = QStringLiteral("30000");
    s.text(FieldId::deffSUMMbank) = QStringLiteral("100000");
    s.text(FieldId::deffMES) = QStringLiteral("12");
    s.text(FieldId::deffGODpros) = QStringLiteral("12");
    s.text(FieldId::deffMESpros1) = QStringLiteral("0");
    s.text(FieldId::deffMESpros2) = QStringLiteral("0");
    s.text(FieldId::deffDOXOD) = QStringLiteral("30000");
    s.Slider1 = 40;
    return s;
}

QString DefaultSettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Tolvane/Pavora v6/01.bdat");
}

Settings LoadSettings(const QString& path, QString* warning) {
    Settings settings = DefaultSettings();
    QString problem;
    const QStringList lines = TextFile::ReadLines(path, &problem).value_or(QStringList());
    if (!problem.isEmpty()) {
        const QString line = QStringLiteral("файл настроек %1 не прочитан (%2), взяты значения по умолчанию")
                                 .arg(OneLineText(path), problem);
        if (warning)
            *warning = line;
        else
            QTextStream(stderr) << "orvel: " << line << Qt::endl;
    }
    for (int i = 0; i < LineCount && i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (i + 1 == RatioLine) {
            if (const auto ratio = Ratio(line)) settings.Slider1 = *ratio;
        } else if (const auto field = LineFields[std::size_t(i)]) {
            if (WellFormed(*field, line)) settings.text(*field) = line;
        }
    }
    return settings;
}

bool SaveSettings(const QString& path, const Settings& settings, QString* error) {
    QStringList lines;
    for (int i = 0; i < LineCount; ++i) {
        if (i + 1 == RatioLine)
            lines << QStringLiteral(" %1 ").arg(settings.Slider1);
        else if (const auto field = LineFields[std::size_t(i)])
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
