#pragma once
// The one place where the calculator reads numbers from texts and writes them
// back. Locale-independent: the decimal comma always.

#include <PavoraCore/Export.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The locale reading: optional blanks, sign, digits, a decimal comma with more
// digits, an exponent (E, optional sign, digits), optional blanks. Any other
// text, the empty one included, throws VbError 13; a value beyond the double
// range throws VbError 6. Correctly rounded, as strtod.
PAVORACORE_EXPORT double NumberFromText(std::string_view text);

// The same reading without an exception, for code that only asks whether a
// text is a number and tells a text beyond the double range from a malformed
// one.
enum class NumberTextStatus { Number, NotANumber, Overflow };
struct NumberTextReading {
    NumberTextStatus status;
    double value;  // the number; an infinity of its sign on overflow
};
PAVORACORE_EXPORT NumberTextReading ReadNumberText(std::string_view text);

// The number, or nothing for a text that NumberFromText would refuse (not a
// number, or beyond the double range).
PAVORACORE_EXPORT std::optional<double> TryNumberFromText(std::string_view text);

// The leading-number reading: blanks, tabs and line feeds are skipped wherever
// they stand; an optional sign, digits, a decimal point with more digits, an
// exponent (E or D). Reading stops at the first character that does not fit;
// a text without a leading number reads 0. Never throws.
PAVORACORE_EXPORT double LeadingNumber(std::string_view text);

// NumberFromText rounded to a whole number, exact halves to even; outside
// -32768..32767 throws VbError 6.
PAVORACORE_EXPORT std::int16_t Int16FromText(std::string_view text);

// The shortest text of the value rounded to 15 significant digits, with a
// decimal comma: 0,5; -2,25; 100; 1,5E-05; 1E+20. A value that is not finite
// throws VbError 6.
PAVORACORE_EXPORT std::string TextFromNumber(double value);

// The value rounded to 2 decimals. The exact binary value decides: only a
// double exactly halfway between two neighbours goes to the even one
// (0.125 -> 0.12, 0.375 -> 0.38, 2.675 -> 2.67 as it is stored below 2.675).
PAVORACORE_EXPORT double Round2(double value);
