#include "FieldRules.h"

#include <PavoraCore/NumberText.h>


#include <array>

namespace {

const QString Digits = QStringLiteral("0123456789");
const QString DigitsComma = QStringLiteral("0123456789,");

FieldRule Whole(const char* name, const char* tooltip, const char* minimum, std::optional<double> limit,
                const char* limitText, bool loanAmount = false) {
    return FieldRule{name, Digits, QString::fromUtf8(tooltip), QString::fromLatin1(minimum), false, limit,
                     QString::fromLatin1(limitText), loanAmount};
}

FieldRule Percent(const char* name, const char* tooltip, double limit, const char* limitText) {
    return FieldRule{name, DigitsComma, QString::fromUtf8(tooltip), QStringLiteral("0"), true, limit,
                     QString::fromLatin1(limitText), false};
}

const std::array<FieldRule, FieldCount>& Rules() {
    static const std::array<FieldRule, FieldCount> rules = {
        Whole("annSUMMbank", "Ограниченно 1000000", "1000", 1000000, "1000000", true),
        Whole("annMES", "Ограниченно 600 мес = 50 лет", "1", 600, "600"),
        Whole("annGetPlat", "Ограниченно 1000000", "100", 1000000, "1000000"),
        Percent("annGODpros", "Ограниченно 100%", 100, "100"),
        Percent("annMESpros1", "Ограниченно 1,999%", 1.999, "1,999"),
        Percent("annMESpros2", "Ограниченно 1,999%", 1.999, "1,999"),
        Whole("annRazKomis", "Ограниченно 10000", "0", 10000, "10000"),
        Whole("annFirstKomis", "Ограниченно 10000", "0", 10000, "10000"),
        Whole("annOtherKomis", "Ограниченно 10000", "0", 10000, "10000"),
        Whole("annDOXOD", "Неограниченно", "0", std::nullopt, ""),
        Whole("deffSUMMbank", "Ограниченно 1000000", "1000", 1000000, "1000000", true),
        Whole("deffMES", "Ограниченно 600 мес = 50 лет", "1", 600, "600"),
        Percent("deffGODpros", "Ограниченно 100%", 100, "100"),
        Percent("deffMESpros1", "Ограниченно 0,999%", 0.999, "0,999"),
        Percent("deffMESpros2", "Ограниченно 0,999%", 0.999, "0,999"),
        Whole("deffDOXOD", "Неограниченно", "0", std::nullopt, ""),
    };
    return rules;
}

// What a text reads as: its number, or nothing, and then whether that is
// because the number lies beyond the double range.
struct TextReading {
    std::optional<double> value;
    bool overflow = false;
};

TextReading Read(const QString& text) {
    const NumberTextReading reading = ReadNumberText(text.toStdString());
    if (reading.status == NumberTextStatus::Number) return {reading.value, false};
    return {std::nullopt, reading.status == NumberTextStatus::Overflow};
}

std::optional<double> Reading(const QString& text) { return Read(text).value; }

// One pass of the change rules; returns the replacement, if any.
std::optional<QString> Replacement(const FieldRule& rule, const QString& text, const QString& startValue,
                                   const QString& previous) {
    if (text.isEmpty()) return rule.minimumText;
    const TextReading reading = Read(text);
    if (reading.overflow) return rule.limit ? rule.limitText : previous;
    if (!reading.value) {
        // Whole-number fields get only digits by typing; a pasted non-number
        // falls back to the minimum like an empty text.
        return rule.percent ? startValue : rule.minimumText;
    }
    const double value = *reading.value;
    if (!rule.percent && value == 0) return rule.minimumText;
    if (rule.limit && value > *rule.limit) return rule.limitText;
    return std::nullopt;
}

}  // namespace

const FieldRule& RuleFor(FieldId field) { return Rules()[std::size_t(field)]; }

std::optional<FieldId> FieldByName(const QString& name) {
    for (int i = 0; i < FieldCount; ++i)
        if (name == QLatin1String(Rules()[std::size_t(i)].name)) return FieldId(i);
    return std::nullopt;
}

bool AcceptsKey(FieldId field, QChar character) { return RuleFor(field).accepted.contains(character); }

QString ChangedText(FieldId field, const QString& text, const QString& startValue, const QString& previous) {
    const FieldRule& rule = RuleFor(field);
    QString current = text;
    // Each replacement runs the rules again; a replacement by the same text is
    // no change. The bound only protects against a start value that the rules
    // would keep replacing.
    for (int pass = 0; pass < 8; ++pass) {
        const std::optional<QString> next = Replacement(rule, current, startValue, previous);
        if (!next || *next == current) break;
        current = *next;
    }
    return current;
}

QString NormalisedText(const QString& text) {
    const std::optional<double> value = Reading(text);
    if (!value) return text;
    return QString::fromStdString(TextFromNumber(*value));
}

QString FocusLostText(FieldId field, const QString& text) {
    QString current = text;
    if (RuleFor(field).loanAmount) {
        const std::optional<double> value = Reading(current);
        if (value && *value < 1000) current = QStringLiteral("1000");
    }
    return NormalisedText(current);
}
