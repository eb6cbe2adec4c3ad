#include "shell/script/Utf16Input.h"

#include <algorithm>

namespace qm {

namespace {

constexpr std::streamsize kUnitBytes = 2;

std::string LoneSurrogate(std::uint64_t offset) {
    return "the UTF-16 text has a lone surrogate at byte offset " + std::to_string(offset);
}

std::string OddLength(std::uint64_t length) {
    return "the UTF-16 text has an odd number of bytes (" + std::to_string(length) +
           "), so its last character is cut";
}

}  // namespace

Utf16Input::Utf16Input(std::streambuf& source, Utf16Order order, std::size_t markLength)
    : buffer_(source, order, markLength), stream_(&buffer_) {}

Utf16Input::Buffer::Buffer(std::streambuf& source, Utf16Order order, std::size_t markLength)
    : source_(source), order_(order), offset_(markLength) {
    // Each unit of two bytes takes at most three bytes of UTF-8, and a pair of them four.
    text_.reserve(bytes_.size() / 2 * 3);
}

Utf16Input::Buffer::int_type Utf16Input::Buffer::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    while (problem_.empty()) {
        if (Convert()) return traits_type::to_int_type(*gptr());
        if (unpaired_) {
            problem_ = LoneSurrogate(offset_);
        } else if (!ReadMore()) {
            // A unit cut in half, or a first half with nothing after it.
            if (held_ % kUnitBytes != 0) problem_ = OddLength(offset_ + held_);
            if (held_ == kUnitBytes) problem_ = LoneSurrogate(offset_);
            break;
        }
    }
    return traits_type::eof();
}

bool Utf16Input::Buffer::Convert() {
    text_.clear();
    const Utf16Converted converted =
        AppendUtf8OfUtf16(text_, std::string_view(bytes_.data(), held_), order_);
    std::copy(bytes_.begin() + converted.length, bytes_.begin() + held_, bytes_.begin());
    held_ -= converted.length;
    offset_ += converted.length;
    unpaired_ = converted.unpaired;
    setg(text_.data(), text_.data(), text_.data() + text_.size());
    return !text_.empty();
}

bool Utf16Input::Buffer::ReadMore() {
    // What the source holds already is taken whole; when it holds nothing, the read waits for
    // one unit only, so that a reader of a pipe line by line waits for no more than its line.
    const auto room = static_cast<std::streamsize>(bytes_.size() - held_);
    const std::streamsize wanted = std::clamp(source_.in_avail(), kUnitBytes, room);
    const std::streamsize count = source_.sgetn(bytes_.data() + held_, wanted);
    held_ += static_cast<std::size_t>(count);
    return count > 0;
}

}  // namespace qm
