// Eval on arbitrary text (UTF-8): it returns a finite value or raises one of
// its numbered errors, and never crashes, hangs or exhausts the stack.
#include "FuzzApp.h"

#include <Cellaro/Cellaro.h>

#include <cmath>
#include <cstdint>

namespace {
Cellaro* grid = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartFuzzApp(argc, argv);
    grid = new Cellaro;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString expression = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const double value = grid->Eval(expression);
        FUZZ_EXPECT(std::isfinite(value));
    } catch (const VbError& e) {
        const int n = e.number();
        FUZZ_EXPECT(n == 5 || n == 6 || n == 9 || n == 11 || n == 13 || n == 28);
    }
    return 0;
}
