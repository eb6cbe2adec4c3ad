#include "shell/Interruption.h"

#include <csignal>
#include <exception>

namespace qm {

namespace {

// Written by a signal handler, so of the one type that a handler may write.
volatile std::sig_atomic_t requestedSignal = 0;

}  // namespace

void RequestInterruption(int signal) noexcept {
    if (requestedSignal == 0) requestedSignal = signal;
}

int RequestedInterruption() noexcept { return requestedSignal; }

void ThrowIfInterrupted() {
    const int signal = requestedSignal;
    if (signal != 0 && std::uncaught_exceptions() == 0) throw Interrupted{signal};
}

}  // namespace qm
