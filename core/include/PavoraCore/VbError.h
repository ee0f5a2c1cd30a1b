#pragma once
// The numbered error that control members and the calculation core raise.
// Plain C++ (no Qt). Its destructor is defined in the ground library, so its
// type information lives there alone and a VbError thrown in one library is
// caught as the same type in any other.

#include <PavoraCore/Export.h>

#include <cstdint>
#include <stdexcept>
#include <string>

class PAVORACORE_EXPORT VbError : public std::runtime_error {
public:
    // The numbers used by the controls and the calculator.
    enum Number : std::int32_t {
        InvalidCall = 5,        // invalid procedure call or argument
        Overflow = 6,
        SubscriptOutOfRange = 9,
        DivisionByZero = 11,
        TypeMismatch = 13,
        OutOfStack = 28,
    };

    VbError(std::int32_t number, std::string description)
        : std::runtime_error(description), number_(number), description_(std::move(description)) {}
    ~VbError() override;

    std::int32_t number() const noexcept { return number_; }
    // UTF-8 text of the error, in Russian where the system shows it.
    const std::string& description() const noexcept { return description_; }

private:
    std::int32_t number_;
    std::string description_;
};
