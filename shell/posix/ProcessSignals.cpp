#include "shell/posix/ProcessSignals.h"

#include "shell/Interruption.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace qm {

namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

int pipeEnds[2] = {-1, -1};
pthread_t mainThread;

void EndAtOnce(int signal) {
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    ::sigemptyset(&byDefault.sa_mask);
    ::sigaction(signal, &byDefault, nullptr);
    sigset_t only;
    ::sigemptyset(&only);
    ::sigaddset(&only, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
}

void RecordEndingSignal(int signal) {
    const int savedErrno = errno;
    if (!::pthread_equal(::pthread_self(), mainThread)) {
        // Only the main thread's waits are the run's: there the signal breaks one off.
        ::pthread_kill(mainThread, signal);
    } else if (RequestedInterruption() != 0) {
        // Asked again while the run unwinds: the user does not want to wait.
        EndAtOnce(signal);
    } else {
        RequestInterruption(signal);
        const char wake = 1;
        // A full pipe already wakes its reader.
        [[maybe_unused]] const ssize_t ignored = ::write(pipeEnds[1], &wake, 1);
    }
    errno = savedErrno;
}

bool IsIgnored(int signal) {
    struct sigaction current {};
    return ::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

}  // namespace

void IgnoreFileSizeSignal() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}

void EndRunsInOrderOnSignals() {
    if (pipeEnds[0] == -1 && ::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return;
    mainThread = ::pthread_self();
    struct sigaction record {};
    record.sa_handler = RecordEndingSignal;
    // No SA_RESTART: a read or wait that the signal breaks off returns, so the run gets to notice.
    ::sigemptyset(&record.sa_mask);
    for (const int signal : kEndingSignals) ::sigaddset(&record.sa_mask, signal);
    for (const int signal : kEndingSignals) {
        if (!IsIgnored(signal)) ::sigaction(signal, &record, nullptr);
    }
}

int InterruptionDescriptor() { return pipeEnds[0]; }

void EndBySignal(int signal) {
    // What the run printed is its own to the end.
    std::fflush(nullptr);
    EndAtOnce(signal);
    // Not reached for the signals that end a run; the shell's form of "killed by it" otherwise.
    ::_exit(128 + signal);
}

}  // namespace qm
