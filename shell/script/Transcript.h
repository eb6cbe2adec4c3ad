#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace qm {

// A text as the transcript writes it: in double quotes, with \\ \" \r \n \t and \xHH for the
// other control characters. Bytes from 0x80 up pass unchanged.
std::string Quote(std::string_view text);

// What a user would see, one event a line, as other tools read it.
class Transcript {
public:
    explicit Transcript(std::ostream& output);

    // Writes one line and flushes it, so that a reader sees each event as it happens.
    void Line(std::string_view text);

private:
    std::ostream& output_;
};

}  // namespace qm
