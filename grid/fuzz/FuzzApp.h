#pragma once
// The one QApplication of a fuzz target, on the offscreen platform, created
// when libFuzzer initialises, and the check that ends a run on a broken
// promise.
#include <QApplication>

#include <cstdio>
#include <cstdlib>

inline void StartFuzzApp(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
}

// A failed expectation is a finding: libFuzzer keeps the input that caused it.
#define FUZZ_EXPECT(condition)                                                   \
    do {                                                                         \
        if (!(condition)) {                                                      \
            std::fprintf(stderr, "expectation failed: %s (%s:%d)\n", #condition, \
                         __FILE__, __LINE__);                                    \
            std::abort();                                                        \
        }                                                                        \
    } while (false)
