#pragma once

namespace qm {

// How this process meets the signals that concern its files, set once at the start of every
// program before anything is written.

// A write past the file-size limit (RLIMIT_FSIZE) fails with an error, which the program reports,
// instead of ending the program with SIGXFSZ.
void IgnoreFileSizeSignal();

// SIGTERM, SIGINT and SIGHUP end the run in order instead of at once: the handler only records
// the signal (see Interruption.h) and writes a byte to a pipe that an event loop can watch, and
// a call that waits is broken off with EINTR. The program notices the request at its next safe
// point and unwinds; a second such signal, sent while it does, ends the program at once. Whichever
// thread the system hands a signal to, it is the main thread whose wait is broken off. A signal
// that the process was started with ignoring (as nohup ignores SIGHUP) stays ignored.
void EndRunsInOrderOnSignals();

// The end of a pipe that becomes readable when a signal has asked the run to end, or -1 before
// EndRunsInOrderOnSignals. Reading it empties it; it never blocks.
int InterruptionDescriptor();

// Ends the process by `signal` with the signal's default action, so that whoever started it sees
// that it was killed by that signal. Called once the run has unwound.
[[noreturn]] void EndBySignal(int signal);

}  // namespace qm
