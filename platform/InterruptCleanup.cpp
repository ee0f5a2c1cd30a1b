/*
 * Removes registered files when SIGHUP, SIGINT or SIGTERM arrives, then hands the signal to
 * whatever handler was there before. RemovedOnInterrupt claims one of a fixed table of slots by an
 * atomic compare-exchange, copies its path with the terminating null and only then arms it. Its
 * destructor disarms before freeing, so the handler never unlinks a half-written path. The handler
 * is installed once, at the first RemovedOnInterrupt, and is not put on a signal that is already
 * ignored. InterruptsHeld blocks the three signals on the calling thread for its lifetime and then
 * restores the earlier mask.
 */
#include "InterruptCleanup.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <pthread.h>
#include <unistd.h>

namespace {

constexpr int Signals[] = {SIGHUP, SIGINT, SIGTERM};
constexpr int SignalCount = int(sizeof Signals / sizeof Signals[0]);
constexpr int SlotCount = 16;
constexpr std::size_t PathBytes = 4096;

struct Slot {
    std::atomic<bool> taken{false};
    std::atomic<bool> armed{false};
    char path[PathBytes];
};

Slot cleanupSlots[SlotCount];
struct sigaction previous[SignalCount];
std::once_flag installed;

// Only async-signal-safe calls: unlink, sigaction, raise.
void RemoveAndGoOn(int signal, siginfo_t* info, void* context) {
    // unlink can change errno, which the interrupted code may be about to read.
    const int savedErrno = errno;
    for (Slot& slot : cleanupSlots)
        if (slot.armed.load()) ::unlink(slot.path);
    for (int i = 0; i < SignalCount; ++i) {
        if (Signals[i] != signal) continue;
        const struct sigaction& before = previous[i];
        if (before.sa_flags & SA_SIGINFO) {
            if (before.sa_sigaction) before.sa_sigaction(signal, info, context);
        } else if (before.sa_handler == SIG_DFL) {
            // Pending until this handler returns, then the default ends the
            // program by this signal, as it would have without us.
            ::sigaction(signal, &before, nullptr);
            ::raise(signal);
        } else if (before.sa_handler != SIG_IGN) {
            before.sa_handler(signal);
        }
    }
    errno = savedErrno;
}

void Install() {
    for (int i = 0; i < SignalCount; ++i) {
        if (::sigaction(Signals[i], nullptr, &previous[i]) != 0) continue;
        // An ignored signal ends nothing (nohup, a background job).
        if (!(previous[i].sa_flags & SA_SIGINFO) && previous[i].sa_handler == SIG_IGN) continue;
        struct sigaction mine {};
        mine.sa_sigaction = RemoveAndGoOn;
        // SA_RESTART makes system calls that the signal interrupted resume when the handler
        // returns.
        mine.sa_flags = SA_SIGINFO | SA_RESTART;
        sigemptyset(&mine.sa_mask);
        ::sigaction(Signals[i], &mine, nullptr);
    }
}

}  // namespace

RemovedOnInterrupt::RemovedOnInterrupt(const QByteArray& path) {
    std::call_once(installed, Install);
    // A path too long for a slot, or one with an embedded null, takes no slot and is not removed
    // on a signal; the same holds once all 16 slots are taken.
    if (std::size_t(path.size()) >= PathBytes || path.contains('\0')) return;
    for (int i = 0; i < SlotCount; ++i) {
        bool free = false;
        if (!cleanupSlots[i].taken.compare_exchange_strong(free, true)) continue;
        std::memcpy(cleanupSlots[i].path, path.constData(), std::size_t(path.size()) + 1);
        cleanupSlots[i].armed.store(true);
        slot_ = i;
        return;
    }
}

RemovedOnInterrupt::~RemovedOnInterrupt() {
    if (slot_ < 0) return;
    cleanupSlots[slot_].armed.store(false);
    cleanupSlots[slot_].taken.store(false);
}

InterruptsHeld::InterruptsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (int signal : Signals) sigaddset(&held, signal);
    pthread_sigmask(SIG_BLOCK, &held, &previous_);
}

InterruptsHeld::~InterruptsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
