#pragma once
// The input fields of the main window and the silent rules that keep each one
// a well-formed number within its limits: the keystroke filter, the rules
// that run whenever the text changes, and those that run when the field loses
// the focus. Plain logic; the window calls it from its event handlers.

#include "InputFieldTable.h"

#include <QString>
#include <optional>

const FieldRule& RuleFor(FieldId field);
std::optional<FieldId> FieldByName(const QString& name);

// Whether a typed character gets into the field. Backspace, Enter and control
// characters are refused like any other character outside the set.
bool AcceptsKey(FieldId field, QChar character);

// The text after the change rules have run on `text` (repeatedly, since a
// replacement is itself a change). `startValue` is the percent field's text at
// start; other fields ignore it. A number beyond the double range (pasted
// digits) counts as above the limit; in a field without a limit (the income)
// the change is refused and the field keeps `previous`, its text before it,
// and so is a number of more than 15 digits, which only the exponent form
// could show.
QString ChangedText(FieldId field, const QString& text, const QString& startValue = QString(),
                    const QString& previous = QString());

// The text after the focus-loss rules: a loan amount below 1000 becomes 1000,
// then the text is normalised (007 -> 7, 5, -> 5, ,5 -> 0,5).
QString FocusLostText(FieldId field, const QString& text);

// TextFromNumber of the number the text reads as; the text itself when it is
// not a number.
QString NormalisedText(const QString& text);
