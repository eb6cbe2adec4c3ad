#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace qm {

// A text as a script or a transcript writes it: in double quotes, with \\ \" \r \n \t, and \xHH
// for each byte of any other control character and for each byte that is no part of valid
// UTF-8, so that the line is valid UTF-8 whatever the text's bytes.
std::string Quote(std::string_view text);

// The transcript could not be written (standard output on a full disk, say): a run whose
// reader misses what it did cannot go on. `error` is the system's errno.
struct TranscriptWriteError {
    int error;
};

// When the transcript's lines reach its stream: held and handed on in large writes, or each
// line as it is written, for a reader who watches them come (a terminal).
enum class TranscriptFlushing { Held, EachLine };

// What a user would see, one event a line, as other tools read it.
class Transcript {
public:
    // An `output` without a buffer takes the lines nowhere, for a run that no one reads.
    explicit Transcript(std::ostream& output,
                        TranscriptFlushing flushing = TranscriptFlushing::Held);
    // Hands on what is still held, as a run that ends by an exception or a signal must not lose
    // a line it wrote; a write error is then past telling.
    ~Transcript();
    Transcript(const Transcript&) = delete;
    Transcript& operator=(const Transcript&) = delete;

    // Writes one line, held until the next Flush() unless the transcript flushes each line or
    // holds enough to be worth a write. Throws TranscriptWriteError when lines did not get
    // there, now or at an earlier write.
    void Line(std::string_view text);
    // Hands every line held to the stream and flushes it, so that a reader has all of them:
    // before the program writes to standard error, before it waits for anything outside the
    // run, and at its end. Throws TranscriptWriteError when lines did not get there, now or at
    // an earlier write: a transcript with a line lost never passes for whole.
    void Flush();

private:
    // Bytes held before they are handed on at once: a few large writes for a long run.
    static constexpr std::size_t kHeldBytes = std::size_t{64} * 1024;

    std::ostream& output_;
    TranscriptFlushing flushing_;
    std::string held_;
    int error_ = 0;  // the errno of the write that lost lines, if one did
};

}  // namespace qm
