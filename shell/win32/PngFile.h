#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qm {

// A picture as rows of 8-bit red, green and blue, top row first.
struct RgbPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // width * height * 3 bytes
};

// The bytes of a PNG file that holds the picture: its data in stored (uncompressed) deflate
// blocks, which any reader takes, and which need nothing but this to write.
std::string PngFile(const RgbPicture& picture);

}  // namespace qm
