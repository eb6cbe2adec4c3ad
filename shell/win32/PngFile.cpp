#include "shell/win32/PngFile.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

namespace qm {

namespace {

// The largest block that a stored deflate block holds.
constexpr std::size_t kStoredBlockMax = 65535;
constexpr std::uint8_t kNoFilter = 0;

const std::array<std::uint32_t, 256>& CrcTable() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < entries.size(); ++n) {
            std::uint32_t c = n;
            for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    return table;
}

std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc = CrcTable()[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(std::string_view bytes) {
    constexpr std::uint32_t kModulus = 65521;
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const char byte : bytes) {
        a = (a + static_cast<std::uint8_t>(byte)) % kModulus;
        b = (b + a) % kModulus;
    }
    return (b << 16) | a;
}

void AppendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void AppendChunk(std::string& out, std::string_view type, std::string_view data) {
    AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    std::string typed(type);
    typed += data;
    out += typed;
    AppendBigEndian(out, Crc32(typed));
}

// The picture's rows, each led by its filter byte, as a zlib stream of stored blocks.
std::string ZlibStored(std::string_view raw) {
    std::string out = "\x78\x01";
    std::size_t at = 0;
    do {
        const std::size_t length = std::min(kStoredBlockMax, raw.size() - at);
        const bool last = at + length == raw.size();
        out += static_cast<char>(last ? 1 : 0);
        const auto stored = static_cast<std::uint16_t>(length);
        const auto complement = static_cast<std::uint16_t>(~stored);
        out += static_cast<char>(stored & 0xFF);
        out += static_cast<char>(stored >> 8);
        out += static_cast<char>(complement & 0xFF);
        out += static_cast<char>(complement >> 8);
        out.append(raw.substr(at, length));
        at += length;
    } while (at < raw.size());
    AppendBigEndian(out, Adler32(raw));
    return out;
}

}  // namespace

std::string PngFile(const RgbPicture& picture) {
    const auto rowBytes = static_cast<std::size_t>(picture.width) * 3;
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgb.size() != rowBytes * static_cast<std::size_t>(picture.height)) {
        throw std::invalid_argument("a picture's size does not match its pixels");
    }
    std::string raw;
    raw.reserve((rowBytes + 1) * static_cast<std::size_t>(picture.height));
    for (std::size_t row = 0; row < static_cast<std::size_t>(picture.height); ++row) {
        raw += static_cast<char>(kNoFilter);
        raw.append(reinterpret_cast<const char*>(picture.rgb.data()) + row * rowBytes, rowBytes);
    }

    std::string header;
    AppendBigEndian(header, static_cast<std::uint32_t>(picture.width));
    AppendBigEndian(header, static_cast<std::uint32_t>(picture.height));
    // 8 bits a sample, colour type 2 (RGB), deflate, adaptive filters, no interlace.
    header += std::string("\x08\x02\x00\x00\x00", 5);

    std::string png = "\x89PNG\r\n\x1a\n";
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", ZlibStored(raw));
    AppendChunk(png, "IEND", {});
    return png;
}

}  // namespace qm
