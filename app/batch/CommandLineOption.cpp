#include "CommandLineOption.h"

CommandLineOption SplitOption(const QString& word) {
    if (const int eq = word.indexOf(QLatin1Char('=')); word.startsWith(QLatin1String("--")) && eq > 0)
        return {word.left(eq), word.mid(eq + 1)};
    return {word, std::nullopt};
}

std::optional<QString> TakeOptionValue(const QStringList& args, int& i, const CommandLineOption& option,
                                       QString& error) {
    if (option.inlineValue) return option.inlineValue;
    if (i + 1 >= args.size()) {
        error = QStringLiteral("%1: не указано значение").arg(option.name);
        return std::nullopt;
    }
    return args[++i];
}
