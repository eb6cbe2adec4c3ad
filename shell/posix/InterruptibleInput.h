#pragma once

#include <array>
#include <cstddef>
#include <streambuf>

namespace qm {

// Input from a descriptor whose every wait is a wait for a request to end the run too
// (Interruption.h): a signal that came just before a read began would otherwise leave the run
// waiting for input that may never come. A request shows as the input's end, where the reader
// looks for it.
class InterruptibleInput final : public std::streambuf {
public:
    // Reads `input`; `interruption` (-1: none) becomes readable when the run is asked to end.
    InterruptibleInput(int input, int interruption);

protected:
    int_type underflow() override;

private:
    // Waits until the input can be read; false when the run is asked to end first.
    bool AwaitInput() const;

    int input_;
    int interruption_;
    static constexpr std::size_t kBufferBytes = std::size_t{64} * 1024;
    std::array<char, kBufferBytes> bytes_{};
};

// Has std::cin read standard input so from now on.
void ReadStandardInputInterruptibly();

}  // namespace qm
