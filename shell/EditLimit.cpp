#include "shell/EditLimit.h"

namespace qm {

namespace {

// The length of the UTF-8 sequence that starts with this byte.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0xC0) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return 4;
}

}  // namespace

std::string CutToEditLimit(std::string_view controlText) {
    std::size_t units = 0;
    std::size_t at = 0;
    while (at < controlText.size()) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(controlText[at]));
        // Four-byte sequences lie beyond the Basic Multilingual Plane: two UTF-16 characters.
        const std::size_t needed = length == 4 ? 2 : 1;
        if (units + needed > kEditTextLimit) break;
        units += needed;
        at += length;
    }
    return std::string(controlText.substr(0, at));
}

}  // namespace qm
