#pragma once
// Checks that a step fails with a VbError of the given number:
//   EXPECT_TRUE(ExpectVbError(VbError::SubscriptOutOfRange, [&] { grid.setCol(9); }));
// A failure names what happened instead: another number, another exception
// or none at all.
#include <PavoraCore/VbError.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <functional>

inline ::testing::AssertionResult ExpectVbError(std::int32_t number, const std::function<void()>& step) {
    try {
        step();
    } catch (const VbError& error) {
        if (error.number() == number) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "VbError " << error.number() << " (" << error.description()
                                             << ") instead of " << number;
    } catch (const std::exception& error) {
        return ::testing::AssertionFailure() << "exception \"" << error.what() << "\" instead of VbError " << number;
    }
    return ::testing::AssertionFailure() << "no error instead of VbError " << number;
}
