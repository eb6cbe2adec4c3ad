#include "shell/Interruption.h"

#include <atomic>
#include <exception>

namespace qm {

namespace {

// Written by a signal handler on POSIX and by the console's own thread on Windows: a lock-free
// atomic serves both.
std::atomic<int> requestedSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

}  // namespace

void RequestInterruption(int signal) noexcept {
    int none = 0;
    requestedSignal.compare_exchange_strong(none, signal);
}

int RequestedInterruption() noexcept { return requestedSignal; }

void ThrowIfInterrupted() {
    const int signal = requestedSignal;
    if (signal != 0 && std::uncaught_exceptions() == 0) throw Interrupted{signal};
}

}  // namespace qm
