#pragma once

// Scripts as a text editor saves them in UTF-16 ("Unicode" in Notepad): a byte-order mark, then
// each 16-bit unit in the file's byte order.

#include <bit>
#include <cstddef>
#include <string>
#include <string_view>

namespace qm::test {

// The units of a well-formed UTF-8 text.
inline std::u16string Utf16Units(std::string_view utf8) {
    std::u16string units;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? char32_t{lead} : char32_t{lead} & (0x7Fu >> length);
        for (std::size_t next = 1; next < length; ++next) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[at + next]) & 0x3F);
        }
        if (code < 0x10000) {
            units += static_cast<char16_t>(code);
        } else {
            units += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        }
        at += length;
    }
    return units;
}

// A file of `units`, whole or broken, after the mark of `order`.
inline std::string Utf16File(std::u16string_view units, std::endian order) {
    std::string bytes;
    const auto append = [&bytes, order](char16_t unit) {
        const auto high = static_cast<char>(unit >> 8);
        const auto low = static_cast<char>(unit & 0xFF);
        bytes += order == std::endian::little ? low : high;
        bytes += order == std::endian::little ? high : low;
    };
    append(u'\xFEFF');
    for (const char16_t unit : units) append(unit);
    return bytes;
}

}  // namespace qm::test
