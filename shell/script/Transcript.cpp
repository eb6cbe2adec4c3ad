#include "shell/script/Transcript.h"

#include <cerrno>

namespace qm {

std::string Quote(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '\\':
                quoted += "\\\\";
                break;
            case '"':
                quoted += "\\\"";
                break;
            case '\r':
                quoted += "\\r";
                break;
            case '\n':
                quoted += "\\n";
                break;
            case '\t':
                quoted += "\\t";
                break;
            default:
                if (byte < 0x20 || byte == 0x7F) {
                    quoted += "\\x";
                    quoted += kHex[byte >> 4];
                    quoted += kHex[byte & 0xF];
                } else {
                    quoted += c;
                }
        }
    }
    quoted += '"';
    return quoted;
}

Transcript::Transcript(std::ostream& output) : output_(output) {}

void Transcript::Line(std::string_view text) {
    if (output_.rdbuf() == nullptr) return;
    errno = 0;
    output_ << text << '\n' << std::flush;
    // A stream that is no file fails without a word from the system.
    if (!output_) throw TranscriptWriteError{errno != 0 ? errno : EIO};
}

}  // namespace qm
