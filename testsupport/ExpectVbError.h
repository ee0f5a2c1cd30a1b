#pragma once
// Checks that a step fails with a VbError of the given number:
//   EXPECT_TRUE(ExpectVbError(VbError::SubscriptOutOfRange, [&] { grid.setCol(9); }));
// A failure names what happened instead: another number, another exception
// or none at all. A VbError without a description fails as well: the user
// would see an empty message.
//
// VbErrorNumber is for the tests that collect or compare numbers (for example
// from inside an event handler): the number of the VbError a step raises, or
// nothing when it returns.
#include <PavoraCore/VbError.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>

inline ::testing::AssertionResult ExpectVbError(std::int32_t number, const std::function<void()>& step) {
    try {
        step();
    } catch (const VbError& error) {
        if (error.number() != number)
            return ::testing::AssertionFailure() << "VbError " << error.number() << " (" << error.description()
                                                 << ") instead of " << number;
        if (error.description().empty())
            return ::testing::AssertionFailure() << "VbError " << number << " without a description";
        return ::testing::AssertionSuccess();
    } catch (const std::exception& error) {
        return ::testing::AssertionFailure() << "exception \"" << error.what() << "\" instead of VbError " << number;
    }
    return ::testing::AssertionFailure() << "no error instead of VbError " << number;
}

// Any other exception passes through to the test. A VbError without a
// description is reported as a failure of the test, and its number returned.
inline std::optional<std::int32_t> VbErrorNumber(const std::function<void()>& step) {
    try {
        step();
    } catch (const VbError& error) {
        EXPECT_FALSE(error.description().empty()) << "VbError " << error.number() << " without a description";
        return error.number();
    }
    return std::nullopt;
}
