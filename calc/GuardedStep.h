#pragma once
// A guarded step of a schedule build, export or printout: a step that fails
// with a VbError (most often a cell beyond the end of a cut table) is skipped
// without a message and the work goes on. Nothing else is caught.

#include <PavoraCore/VbError.h>

// Runs `step`; returns false when it failed and was skipped.
template <typename Step>
bool Guarded(Step&& step) {
    try {
        step();
        return true;
    } catch (const VbError&) {
        return false;
    }
}
