/*
 * Reads and writes numbers as text: a locale form with a decimal comma and a looser leading-number
 * form with a point. Each reader copies the characters it accepts into a NumberBuffer, rewritten
 * to C-locale grammar, and hands that buffer to ParseCNumber, which uses from_chars.
 * ReadNumberText is the single grammar check for the locale form; the throwing and optional
 * readers only map its status to a VbError or an empty optional. The writers use to_chars, then
 * swap the point and the exponent letter or group the thousands.
 */
#include <PavoraCore/NumberText.h>

#include <PavoraCore/VbError.h>

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace {

// Numbers in cells are short: a stack buffer spares an allocation per
// reading; a longer text falls back to the heap.
class NumberBuffer {
public:
    // Capacity must cover every character pushed, because push_back does not check it; callers
    // pass the text length plus one. Up to 64 characters live in the inline array, larger ones in
    // heap_, and data_ points at whichever is in use.
    explicit NumberBuffer(std::size_t capacity) {
        if (capacity > Small) heap_.resize(capacity);
        data_ = capacity > Small ? heap_.data() : small_.data();
    }
    void push_back(char c) { data_[size_++] = c; }
    char back() const { return data_[size_ - 1]; }
    void pop_back() { --size_; }
    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }
    void resize(std::size_t n) { size_ = n; }
    const char* data() const { return data_; }

private:
    static constexpr std::size_t Small = 64;
    std::array<char, Small> small_;
    std::string heap_;
    char* data_;
    std::size_t size_ = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

[[noreturn]] void ThrowTypeMismatch() { throw VbError(VbError::TypeMismatch, "Несоответствие типа"); }
[[noreturn]] void ThrowOverflow() { throw VbError(VbError::Overflow, "Переполнение"); }

// Parses a plain C-locale number text; a value beyond the double range reads
// as an infinity of its sign, one too small as a zero of its sign.
double ParseCNumber(const char* first, const char* last) {
    if (first == last) return 0.0;
    double value = 0.0;
    const char* start = first;
    if (*start == '+') ++start;  // from_chars takes no plus sign
    const auto [end, ec] = std::from_chars(start, last, value, std::chars_format::general);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves the value untouched; tell overflow from underflow
        // by the exponent's sign.
        bool negativeExponent = false;
        // For example, 1e-400 has an e followed by a minus, so it gives +0.0, while -1e400 gives
        // -HUGE_VAL. The sign is read from the first character after an optional plus.
        for (const char* p = start; p != last; ++p)
            if ((*p == 'e' || *p == 'E') && p + 1 != last && p[1] == '-') negativeExponent = true;
        const bool negative = *start == '-';
        if (negativeExponent) return negative ? -0.0 : 0.0;
        return negative ? -HUGE_VAL : HUGE_VAL;
    }
    return value;
}

}  // namespace

NumberTextReading ReadNumberText(std::string_view text) {
    // Returned for every text that breaks the grammar; its value of 0.0 is not meant to be used.
    const NumberTextReading notANumber{NumberTextStatus::NotANumber, 0.0};
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && IsBlank(text[i])) ++i;

    // Copy the number into a C-locale buffer, checking the grammar on the way.
    NumberBuffer buffer(n + 1);
    // Grammar: optional blanks, one optional sign, digits, an optional comma with more digits, an
    // optional exponent with its own sign and digits, then blanks. The comma is written to the
    // buffer as a point.
    if (i < n && (text[i] == '+' || text[i] == '-')) buffer.push_back(text[i++]);
    std::size_t digits = 0;
    while (i < n && IsDigit(text[i])) buffer.push_back(text[i++]), ++digits;
    if (i < n && text[i] == ',') {
        buffer.push_back('.');
        ++i;
        while (i < n && IsDigit(text[i])) buffer.push_back(text[i++]), ++digits;
    }
    // One digit on either side of the comma is enough: "5," and ",5" pass, but a lone "," does
    // not.
    if (digits == 0) return notANumber;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        buffer.push_back('e');
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) buffer.push_back(text[i++]);
        std::size_t expDigits = 0;
        while (i < n && IsDigit(text[i])) buffer.push_back(text[i++]), ++expDigits;
        // An E with no digits after it, as in "1E", makes the whole text not a number.
        if (expDigits == 0) return notANumber;
    }
    while (i < n && IsBlank(text[i])) ++i;
    // Anything left after the trailing blanks refuses the text, such as the point in "12.5" or the
    // x in "1,5x".
    if (i != n) return notANumber;
    const double value = ParseCNumber(buffer.data(), buffer.data() + buffer.size());
    // Only overflow arrives here as an infinity; an underflow such as 1E-400 is a Number with the
    // value 0.
    if (std::isinf(value)) return {NumberTextStatus::Overflow, value};
    return {NumberTextStatus::Number, value};
}

double NumberFromText(std::string_view text) {
    const NumberTextReading reading = ReadNumberText(text);
    switch (reading.status) {
    case NumberTextStatus::Number: return reading.value;
    // ThrowOverflow does not return, so this case never falls into NotANumber.
    case NumberTextStatus::Overflow: ThrowOverflow();
    case NumberTextStatus::NotANumber: break;
    }
    ThrowTypeMismatch();
}

std::optional<double> TryNumberFromText(std::string_view text) {
    const NumberTextReading reading = ReadNumberText(text);
    if (reading.status != NumberTextStatus::Number) return std::nullopt;
    return reading.value;
}

// Unlike ReadNumberText, this takes a point as the decimal mark and accepts D as an exponent
// letter. It stops at the first character that does not fit instead of refusing the text, and it
// gives 0.0 when there are no digits. For example, " 1 2\t3\n" gives 123 and "12,5" gives 12.
double LeadingNumber(std::string_view text) {
    // Blanks, tabs and line feeds are dropped wherever they stand before the
    // number is taken from the rest.
    NumberBuffer buffer(text.size() + 1);
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto skipBlanks = [&] {
        while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    };
    skipBlanks();
    // The sign stays in the buffer, so "-0,75" reads as -0 and keeps its sign bit.
    if (i < n && (text[i] == '+' || text[i] == '-')) buffer.push_back(text[i++]), skipBlanks();
    std::size_t digits = 0;
    while (i < n && IsDigit(text[i])) buffer.push_back(text[i++]), ++digits, skipBlanks();
    if (i < n && text[i] == '.') {
        buffer.push_back('.');
        ++i;
        skipBlanks();
        while (i < n && IsDigit(text[i])) buffer.push_back(text[i++]), ++digits, skipBlanks();
    }
    if (digits == 0) return 0.0;
    if (i < n && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        // mark and back save the buffer size and the text position before the exponent letter, so
        // a lone exponent letter can be undone: "7E" reads as 7.
        std::size_t mark = buffer.size();
        std::size_t back = i;
        buffer.push_back('e');
        ++i;
        skipBlanks();
        if (i < n && (text[i] == '+' || text[i] == '-')) buffer.push_back(text[i++]), skipBlanks();
        std::size_t expDigits = 0;
        while (i < n && IsDigit(text[i])) buffer.push_back(text[i++]), ++expDigits, skipBlanks();
        if (expDigits == 0) {
            buffer.resize(mark);  // a lone E ends the number before it
            i = back;
        }
    }
    // "5." and ".5" are numbers; strip a trailing point that from_chars refuses.
    if (!buffer.empty() && buffer.back() == '.') buffer.pop_back();
    const double value = ParseCNumber(buffer.data(), buffer.data() + buffer.size());
    return value;
}

std::int16_t Int16FromText(std::string_view text) {
    const double value = NumberFromText(text);
    const double rounded = std::nearbyint(value);  // default mode: halves to even
    // The range is that of int16_t: 32767,4 rounds to 32767 and passes, while 32768 throws
    // Overflow. Because the test is negated, a NaN would also throw.
    if (!(rounded >= -32768.0 && rounded <= 32767.0)) ThrowOverflow();
    return static_cast<std::int16_t>(rounded);
}

std::string TextFromNumber(double value) {
    if (!std::isfinite(value)) ThrowOverflow();
    if (value == 0.0) return "0";  // also for -0
    std::array<char, 64> buffer{};
    // Fifteen significant digits in general format: 1.0/3 gives 0.333333333333333, 0.1+0.2 gives
    // 0.3, and 1e20 gives 1e+20, which becomes 1E+20 after the swap below.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 15);
    std::string text(buffer.data(), result.ptr);
    for (char& c : text) {
        if (c == '.') c = ',';
        else if (c == 'e') c = 'E';
    }
    return text;
}

std::string FixedText(double value, int decimals, char point) {
    if (!std::isfinite(value)) ThrowOverflow();
    if (decimals < 0 || decimals > 15)
        throw VbError(VbError::InvalidCall, "Недопустимое число знаков после запятой");
    std::array<char, 400> buffer{};  // 309 digits of the largest double, the point and 15 decimals
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    std::string text(buffer.data(), result.ptr);
    // A negative value that rounds to all zeros loses its minus: -0.0004 at three decimals would
    // otherwise print as -0.000.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    if (const auto dot = text.find('.'); dot != std::string::npos) text[dot] = point;
    return text;
}

double Round2(double value) {
    if (!std::isfinite(value)) return value;
    // to_chars with a precision formats the exact binary value as printf does
    // in the C locale: correctly rounded, exact ties to even.
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, 2);
    double rounded = 0.0;
    // Reading the two-decimal text back gives the double nearest to it. 2.675 is stored slightly
    // below its written value, so it prints as 2.67 and 2.67 is returned.
    std::from_chars(buffer.data(), result.ptr, rounded);
    return rounded;
}

std::string MoneyText(double value) {
    if (!std::isfinite(value)) ThrowOverflow();
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, 2);
    std::string_view digits(buffer.data(), std::size_t(result.ptr - buffer.data()));
    bool negative = false;
    if (!digits.empty() && digits.front() == '-') {
        negative = true;
        digits.remove_prefix(1);
    }
    // A minus on a value that rounds to 0.00 is dropped, as for -0.004.
    if (digits == "0.00") negative = false;
    // whole holds the digits before the point and the two decimals; for 1234567.891 it is 1234567.
    const std::string_view whole = digits.substr(0, digits.size() - 3);
    constexpr std::string_view NoBreakSpace = "\xC2\xA0";
    std::string text = negative ? "-" : "";
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A separator goes before each digit that has a multiple of three digits to its right. For
        // 1234567 that is before the 2 and before the 5, giving 1 234 567 with no-break spaces.
        if (i > 0 && (whole.size() - i) % 3 == 0) text += NoBreakSpace;
        text += whole[i];
    }
    text += ',';
    text += digits.substr(digits.size() - 2);
    return text;
}
