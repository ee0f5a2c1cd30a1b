#pragma once
// The numbered error that control members and the calculation core raise: a
// number a caller can test and a description a person can read. Plain C++
// (no Qt). Its destructor is defined in the ground library, so its
// type information lives there alone and a VbError thrown in one library is
// caught as the same type in any other.

#include <PavoraCore/Export.h>

#include <cstdint>
#include <stdexcept>
#include <string>

class PAVORACORE_EXPORT VbError : public std::runtime_error {
public:
    // The numbers used by the controls and the calculator. Other numbers may
    // come too: a database error carries the database engine's own number.
    enum Number : std::int32_t {
        InvalidCall = 5,          // invalid procedure call or argument (a value the member refuses)
        Overflow = 6,             // a number outside the range of its type
        SubscriptOutOfRange = 9,  // an index (row, column) outside the table
        DivisionByZero = 11,      // the evaluator divided by zero
        TypeMismatch = 13,        // a value of the wrong kind, or a text that is not a number
        OutOfStack = 28,          // an expression nested too deeply for the evaluator
    };

    // An error with `number` (one of Number or another) and `description`,
    // which also becomes what().
    VbError(std::int32_t number, std::string description)
        : std::runtime_error(description), number_(number), description_(std::move(description)) {}
    ~VbError() override;

    // The error's number, as given to the constructor.
    std::int32_t number() const noexcept { return number_; }
    // UTF-8 text of the error, in Russian where the system shows it; the same
    // text as what().
    const std::string& description() const noexcept { return description_; }

private:
    std::int32_t number_;
    std::string description_;
};
