#pragma once
// The one place where numbers are read from texts and written back. Two
// readings, both independent of the machine's locale: the locale reading with
// the decimal comma (NumberFromText and its relatives), which the calculator's
// fields and the controls' Variant arguments use, and the leading-number
// reading with the decimal point (LeadingNumber), which takes whatever number
// a text begins with.

#include <PavoraCore/Export.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The locale reading: optional blanks (spaces and tabs), an optional sign,
// digits, a decimal comma with more digits (",5" and "5," are numbers), an
// optional exponent (E or e, an optional sign, digits), optional blanks.
// Any other text, the empty one included, throws VbError 13; a value beyond
// the double range throws VbError 6. Correctly rounded, as strtod; a value
// too small for a double reads as a zero of its sign.
PAVORACORE_EXPORT double NumberFromText(std::string_view text);

// The outcome of ReadNumberText: Number, a number that NumberFromText would
// return; NotANumber, a text that it refuses with VbError 13; Overflow, a
// well-formed number beyond the double range, which it refuses with VbError 6.
enum class NumberTextStatus { Number, NotANumber, Overflow };
// What ReadNumberText found in a text.
struct NumberTextReading {
    NumberTextStatus status;  // how the reading went
    double value;  // the number; an infinity of its sign on overflow; 0 for NotANumber
};
// The locale reading of NumberFromText without an exception, for code that
// only asks whether a text is a number and tells a text beyond the double
// range from a malformed one. Never throws.
PAVORACORE_EXPORT NumberTextReading ReadNumberText(std::string_view text);

// The number, or nothing for a text that NumberFromText would refuse (not a
// number, or beyond the double range). Never throws.
PAVORACORE_EXPORT std::optional<double> TryNumberFromText(std::string_view text);

// The leading-number reading: blanks, tabs, carriage returns and line feeds
// are skipped wherever they stand (" 1 2\t3" reads 123); then an optional
// sign, digits, a decimal point with more digits ("5." and ".5" are numbers),
// an optional exponent (E or D in either case, an optional sign, digits).
// Reading stops at the first character that does not fit ("12,5" reads 12,
// "3 apples" 3, "7E" 7); a text without a leading number reads 0; a value
// beyond the double range reads as an infinity of its sign. Never throws.
PAVORACORE_EXPORT double LeadingNumber(std::string_view text);

// NumberFromText rounded to a whole number, exact halves to even ("2,5" is
// 2, "3,5" is 4). Throws what NumberFromText throws, and VbError 6 for a
// result outside -32768..32767.
PAVORACORE_EXPORT std::int16_t Int16FromText(std::string_view text);

// The shortest text of the value rounded to 15 significant digits, with a
// decimal comma, in exponent form (E, a sign, at least two digits) below
// 1E-04 and from 1E+15 on: 0,5; -2,25; 100; 1,5E-05; 1E+20. Minus zero is
// written 0. A value that is not finite (an infinity or NaN) throws VbError 6.
PAVORACORE_EXPORT std::string TextFromNumber(double value);

// The value with exactly `decimals` digits (0 to 15) after the decimal
// `point`, the comma unless another is given: 22,687; 0,000; 1000000,50;
// 22.687 with '.'. Rounded from the exact binary value as Round2 rounds; a
// value that rounds to zero is written without a minus. Throws VbError 6 for
// a value that is not finite and VbError 5 for decimals outside 0..15.
PAVORACORE_EXPORT std::string FixedText(double value, int decimals, char point = ',');

// The value rounded to 2 decimals. The exact binary value decides: only a
// double exactly halfway between two neighbours goes to the even one
// (0.125 -> 0.12, 0.375 -> 0.38, 2.675 -> 2.67 as it is stored below 2.675).
// An infinity or NaN comes back as it is. Never throws.
PAVORACORE_EXPORT double Round2(double value);

// An amount of money for people to read: the value rounded to kopecks as
// Round2 rounds it, always with two decimals after the decimal comma, and
// its whole part in groups of three digits separated by a no-break space
// (U+00A0, so that a wrapped line never splits a number): "12 345,67",
// "-1 000,00", "5,50", "0,00". Minus zero and a value that rounds to zero
// are written "0,00". A value that is not finite throws VbError 6.
PAVORACORE_EXPORT std::string MoneyText(double value);
