#pragma once

namespace qm {

// The run was asked to end by a signal (SIGTERM, SIGINT or SIGHUP). Thrown where the program
// notices the request, it unwinds the whole run, so that every file being written is given up on
// the way and the program ends in order, with a status that says it was interrupted.
// Deliberately not a std::exception, so that nothing in the program mistakes it for a failure of
// its own and goes on.
struct Interrupted {
    int signal;
};

// Records that `signal` asks the run to end. Safe to call in a signal handler; the first request
// counts.
void RequestInterruption(int signal) noexcept;
// The signal that asked the run to end, or 0.
int RequestedInterruption() noexcept;
// Throws Interrupted when the run was asked to end. The points where the program calls this are
// the ones where ending is safe: between two reads or writes of a file, before and after a modal
// loop. Nothing is thrown while the run already unwinds, so that the destructors that give up
// files on the way never throw.
void ThrowIfInterrupted();

}  // namespace qm
