// Standard input as the player reads a script from it: a request to end the run that comes
// before a read begins ends the wait for input, which would otherwise go on until input came.

#include "shell/posix/InterruptibleInput.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <istream>
#include <optional>
#include <string>
#include <utility>

namespace qm {
namespace {

// Two pipes: the input, and the one a request to end the run makes readable.
class InterruptibleInputTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(::pipe(input_), 0);
        ASSERT_EQ(::pipe(interruption_), 0);
    }
    void TearDown() override {
        for (const int end : {input_[0], input_[1], interruption_[0], interruption_[1]}) {
            if (end >= 0) ::close(end);
        }
    }

    void Send(const std::string& bytes) const {
        ASSERT_EQ(::write(input_[1], bytes.data(), bytes.size()),
                  static_cast<ssize_t>(bytes.size()));
    }
    void EndInput() { ::close(std::exchange(input_[1], -1)); }
    void RequestTheEnd() const { ASSERT_EQ(::write(interruption_[1], "!", 1), 1); }

    // The next line of `in`, or nothing at its end; a wait of more than a few seconds fails, and
    // the input is then ended so that the read returns.
    std::optional<std::string> ReadLine(std::istream& in) {
        auto line = std::async(std::launch::async, [&in]() -> std::optional<std::string> {
            std::string text;
            if (!std::getline(in, text)) return std::nullopt;
            return text;
        });
        if (line.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            ADD_FAILURE() << "the read still waits for input";
            EndInput();
        }
        return line.get();
    }

    int input_[2] = {-1, -1};
    int interruption_[2] = {-1, -1};
};

TEST_F(InterruptibleInputTest, ReadsTheInputUntilItsEnd) {
    InterruptibleInput buffer(input_[0], interruption_[0]);
    std::istream in(&buffer);
    Send("first\nsecond\n");
    EXPECT_EQ(ReadLine(in), "first");
    EXPECT_EQ(ReadLine(in), "second");
    EndInput();
    EXPECT_EQ(ReadLine(in), std::nullopt);
}

TEST_F(InterruptibleInputTest, ARequestToEndTheRunEndsAWaitForInputThatNeverComes) {
    InterruptibleInput buffer(input_[0], interruption_[0]);
    std::istream in(&buffer);
    Send("played\n");
    EXPECT_EQ(ReadLine(in), "played");
    // The request comes before the next read begins, as a signal may just after the run last
    // looked for one; the input stays open and silent.
    RequestTheEnd();
    EXPECT_EQ(ReadLine(in), std::nullopt);
}

}  // namespace
}  // namespace qm
