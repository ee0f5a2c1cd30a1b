// The test program's own fsync, which the writers' calls reach before the C
// library's; it passes to the system unless a FsyncFailure asks otherwise.
#include "FailingFsync.h"

#include <atomic>
#include <cerrno>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
std::atomic<int> failure{0};
}  // namespace

extern "C" int fsync(int fd) {
    if (const int code = failure.load()) {
        errno = code;
        return -1;
    }
    return int(::syscall(SYS_fsync, fd));
}

FsyncFailure::FsyncFailure(int code) { failure = code; }
FsyncFailure::~FsyncFailure() { failure = 0; }
