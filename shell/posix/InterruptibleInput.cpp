#include "shell/posix/InterruptibleInput.h"

#include "shell/Interruption.h"
#include "shell/posix/ProcessSignals.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

namespace qm {

InterruptibleInput::InterruptibleInput(int input, int interruption)
    : input_(input), interruption_(interruption) {}

bool InterruptibleInput::AwaitInput() const {
    while (RequestedInterruption() == 0) {
        pollfd waits[] = {{input_, POLLIN, 0}, {interruption_, POLLIN, 0}};
        const nfds_t count = interruption_ < 0 ? 1 : 2;
        if (::poll(waits, count, -1) < 0) {
            if (errno == EINTR) continue;
            return true;  // the read tells what is wrong
        }
        if (count == 2 && waits[1].revents != 0) return false;
        if (waits[0].revents != 0) return true;
    }
    return false;
}

InterruptibleInput::int_type InterruptibleInput::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (!AwaitInput()) return traits_type::eof();
    ssize_t count = -1;
    do {
        count = ::read(input_, bytes_.data(), bytes_.size());
    } while (count < 0 && errno == EINTR && RequestedInterruption() == 0);
    if (count <= 0) return traits_type::eof();
    setg(bytes_.data(), bytes_.data(), bytes_.data() + count);
    return traits_type::to_int_type(*gptr());
}

void ReadStandardInputInterruptibly() {
    static InterruptibleInput input(STDIN_FILENO, InterruptionDescriptor());
    std::cin.rdbuf(&input);
}

}  // namespace qm
