#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace qm {

// A text as a script or a transcript writes it: in double quotes, with \\ \" \r \n \t, and \xHH
// for each byte of any other control character and for each byte that is no part of valid
// UTF-8, so that the line is valid UTF-8 whatever the text's bytes.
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
