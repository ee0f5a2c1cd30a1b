#include "FieldRules.h"

#include <PavoraCore/NumberText.h>


#include <array>

namespace {

// The first whole number that TextFromNumber writes in exponent form (16 digits).
constexpr double FirstNumberInExponentForm = 1e15;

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
    // Beyond 15 digits the number would be shown in exponent form once the
    // field is left ("1,23456789012346E+29"), which the verdict's
    // leading-number reading takes as 1: refused like a number beyond the
    // double range.
    if (!rule.limit && value >= FirstNumberInExponentForm) return previous;
    return std::nullopt;
}

}  // namespace

const FieldRule& RuleFor(FieldId field) { return InputFieldOf(field).rule; }

std::optional<FieldId> FieldByName(const QString& name) {
    for (int i = 0; i < FieldCount; ++i)
        if (name == QLatin1String(RuleFor(FieldId(i)).name)) return FieldId(i);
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
