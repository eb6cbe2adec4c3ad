#pragma once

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

// What a user would see, one event a line, as other tools read it.
class Transcript {
public:
    // An `output` without a buffer takes the lines nowhere, for a run that no one reads.
    explicit Transcript(std::ostream& output);

    // Writes one line and flushes it, so that a reader sees each event as it happens. Throws
    // TranscriptWriteError when the line did not get there.
    void Line(std::string_view text);

private:
    std::ostream& output_;
};

}  // namespace qm
