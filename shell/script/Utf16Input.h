#pragma once

#include "shell/TextRules.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <streambuf>
#include <string>

namespace qm {

// A UTF-16 input read as the UTF-8 text it holds, from the bytes after its byte-order mark. A
// fault of the input (a surrogate without its partner, an odd number of bytes) ends the text
// where it is, and problem() then tells it and where it is.
class Utf16Input {
public:
    // `source` holds the input after its mark, which was `markLength` bytes long.
    Utf16Input(std::streambuf& source, Utf16Order order, std::size_t markLength);
    Utf16Input(const Utf16Input&) = delete;
    Utf16Input& operator=(const Utf16Input&) = delete;

    std::istream& stream() { return stream_; }
    // What ended the text before the input's end, for the user; empty while nothing has.
    const std::string& problem() const { return buffer_.problem(); }

private:
    class Buffer final : public std::streambuf {
    public:
        Buffer(std::streambuf& source, Utf16Order order, std::size_t markLength);
        const std::string& problem() const { return problem_; }

    protected:
        int_type underflow() override;

    private:
        // Converts the whole characters held; false when none of them is left to convert.
        bool Convert();
        // Reads more of the source after what is held; false at its end.
        bool ReadMore();

        std::streambuf& source_;
        Utf16Order order_;
        // Where in the input the bytes held start, for the words of a fault.
        std::uint64_t offset_;
        // The bytes read and not yet converted: at most a cut character between reads.
        std::array<char, std::size_t{64} * 1024> bytes_;
        std::size_t held_ = 0;
        bool unpaired_ = false;  // the bytes held start with a surrogate without its partner
        std::string text_;       // the UTF-8 of what was last converted, handed out
        std::string problem_;
    };

    Buffer buffer_;
    std::istream stream_;
};

}  // namespace qm
