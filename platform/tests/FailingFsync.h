#pragma once
// A disk that reports its failure only when the data are flushed: while a
// FsyncFailure lives, every fsync of the test program fails with its errno.

class FsyncFailure {
public:
    explicit FsyncFailure(int code);
    ~FsyncFailure();
    FsyncFailure(const FsyncFailure&) = delete;
    FsyncFailure& operator=(const FsyncFailure&) = delete;
};
