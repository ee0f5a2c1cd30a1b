#include "CommandLineHelp.h"

#include <QStringList>

namespace {

// The usage lines stay within a terminal of 80 columns: a synopsis goes on
// under its command, indented.
constexpr int LineWidth = 79;
const QString UsageIndent = QStringLiteral("  ");
const QString WrapIndent = QStringLiteral("        ");
const QString TextIndent = QStringLiteral("      ");

QString Synopsis(const CommandHelp& command) {
    QString text = UsageIndent + QStringLiteral("orvel");
    if (!command.words.isEmpty()) text += QLatin1Char(' ') + command.words;
    int lineStart = 0;
    for (const OptionHelp& option : command.options) {
        QString word = QLatin1Char('[') + option.name;
        if (!option.value.isEmpty()) word += QLatin1Char(' ') + option.value;
        word += QLatin1Char(']');
        if (text.size() - lineStart + 1 + word.size() > LineWidth) {
            text += QLatin1Char('\n');
            lineStart = text.size();
            text += WrapIndent + word;
        } else {
            text += QLatin1Char(' ') + word;
        }
    }
    return text + QLatin1Char('\n') + TextIndent + command.text + QLatin1Char('\n');
}

// `text` after `head`, its words wrapped onto lines that start under its
// first word.
QString Wrapped(const QString& head, const QString& text) {
    QString wrapped = head;
    int lineStart = 0;
    bool first = true;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!first && wrapped.size() - lineStart + 1 + word.size() > LineWidth) {
            wrapped += QLatin1Char('\n');
            lineStart = wrapped.size();
            wrapped += QString(head.size(), QLatin1Char(' ')) + word;
        } else {
            wrapped += (first ? QString() : QStringLiteral(" ")) + word;
        }
        first = false;
    }
    return wrapped + QLatin1Char('\n');
}

}  // namespace

QString VersionLine() { return QStringLiteral("orvel " PAVORA_VERSION); }

QString MoreHelpLine() { return QStringLiteral("Подробнее: orvel --help"); }

QString ProgramHelp(const std::vector<CommandHelp>& commands) {
    std::vector<CommandHelp> all = commands;
    all.push_back({QStringLiteral("help"), {}, QStringLiteral("эта справка")});
    all.push_back({QStringLiteral("--help | -h"), {}, QStringLiteral("то же")});
    all.push_back({QStringLiteral("--version"), {}, QStringLiteral("версия программы")});

    QString help = QStringLiteral("Использование:\n");
    for (const CommandHelp& command : all) help += Synopsis(command);

    // Every option once, where it first appears; an option of several
    // commands means the same in each.
    help += QStringLiteral("\nПараметры (значение следующим словом или после «=»: --amount=100000):\n");
    QStringList seen;
    int width = 0;
    for (const CommandHelp& command : commands)
        for (const OptionHelp& option : command.options) width = std::max(width, int(option.name.size() + 1 + option.value.size()));
    for (const CommandHelp& command : commands) {
        for (const OptionHelp& option : command.options) {
            if (seen.contains(option.name)) continue;
            seen << option.name;
            const QString head = UsageIndent + (option.name + QLatin1Char(' ') + option.value).leftJustified(width) +
                                 QStringLiteral("  ");
            help += Wrapped(head, option.text);
        }
    }

    help += QStringLiteral(
        "\nКоды завершения:\n"
        "  0  готово: файл записан или график напечатан (возможно, с предупреждениями)\n"
        "  1  ничего не записано: первое погашение отрицательно, файл не записан,\n"
        "     печать не удалась, нет папки рабочего стола или дисплея\n"
        "  2  ошибка в командной строке; ничего не записано\n"
        "\nПодробнее: man orvel\n");
    return help;
}
