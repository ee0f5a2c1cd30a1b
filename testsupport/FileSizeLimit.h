#pragma once
// Runs a step as on a full disk, without a special filesystem: in a child
// process whose files cannot grow past a limit. A write past it fails with
// EFBIG, as a write to a full disk fails with ENOSPC.

#include "InChild.h"

#include <csignal>
#include <sys/resource.h>

// What `step` returned in the child.
inline QString InChildWithFileSizeLimit(rlim_t bytes, const std::function<QString()>& step) {
    return InChild(
        [bytes] {
            std::signal(SIGXFSZ, SIG_IGN);  // otherwise the first write past the limit ends the process
            const rlimit limit{bytes, bytes};
            return setrlimit(RLIMIT_FSIZE, &limit) == 0;
        },
        step);
}
