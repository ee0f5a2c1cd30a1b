#pragma once
// Files that must not outlive an interruption: a half-written temporary file
// is removed when SIGTERM, SIGINT or SIGHUP ends the program. The handler
// removes every registered file and then lets the signal take the course it
// had before (the default ends the program by that signal; a handler the
// program had runs); a signal that was ignored stays ignored.

#include <QByteArray>

#include <csignal>

// Registers one file for removal on those signals while the object lives.
// Up to 16 files at a time, each path shorter than 4096 bytes; beyond that
// a file is simply not registered (registered() says so).
class RemovedOnInterrupt {
public:
    explicit RemovedOnInterrupt(const QByteArray& path);
    ~RemovedOnInterrupt();
    RemovedOnInterrupt(const RemovedOnInterrupt&) = delete;
    RemovedOnInterrupt& operator=(const RemovedOnInterrupt&) = delete;

    bool registered() const { return slot_ >= 0; }

private:
    int slot_ = -1;
};

// Holds those signals back in the calling thread while it lives, so that a
// file can be created and registered with no moment between the two.
class InterruptsHeld {
public:
    InterruptsHeld();
    ~InterruptsHeld();
    InterruptsHeld(const InterruptsHeld&) = delete;
    InterruptsHeld& operator=(const InterruptsHeld&) = delete;

private:
    sigset_t previous_;
};
