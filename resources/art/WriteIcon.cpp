// Writes a Windows icon file whose images are PNG files, as Windows reads them since Vista: a
// directory of one entry a picture, then the pictures themselves, unchanged.
//
//   quillmaker-write-icon OUTPUT.ico PICTURE.png...
//
// Each picture's width and height come from its PNG header; a side of 256 is written as 0, as
// the directory's one byte has it. Exit status 0, or 1 with a message on standard error.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Picture {
    std::string path;
    std::vector<unsigned char> bytes;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

constexpr std::array<unsigned char, 8> kPngSignature = {0x89, 'P',  'N',  'G',
                                                        '\r', '\n', 0x1a, '\n'};
constexpr std::size_t kHeaderEnd = 24;  // signature, IHDR's length and type, width, height
constexpr std::uint32_t kLargestSide = 256;

std::uint32_t BigEndian32(const std::vector<unsigned char>& bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

bool IsPng(const std::vector<unsigned char>& bytes) {
    return bytes.size() >= kHeaderEnd &&
           std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin()) &&
           std::string(bytes.begin() + 12, bytes.begin() + 16) == "IHDR";
}

std::optional<Picture> ReadPicture(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    Picture picture{path, {std::istreambuf_iterator<char>(in), {}}};
    if (!in.good() && !in.eof()) {
        std::fprintf(stderr, "quillmaker-write-icon: cannot read %s\n", path.c_str());
        return std::nullopt;
    }
    if (!IsPng(picture.bytes)) {
        std::fprintf(stderr, "quillmaker-write-icon: %s is not a PNG picture\n", path.c_str());
        return std::nullopt;
    }
    picture.width = BigEndian32(picture.bytes, 16);
    picture.height = BigEndian32(picture.bytes, 20);
    if (picture.width == 0 || picture.width > kLargestSide || picture.height == 0 ||
        picture.height > kLargestSide) {
        std::fprintf(stderr, "quillmaker-write-icon: %s is %ux%u; an icon's sides are 1 to 256\n",
                     path.c_str(), picture.width, picture.height);
        return std::nullopt;
    }
    return picture;
}

void Put16(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value & 0xff);
    out += static_cast<char>((value >> 8) & 0xff);
}

void Put32(std::string& out, std::uint32_t value) {
    Put16(out, value & 0xffff);
    Put16(out, value >> 16);
}

// The directory's one-byte side: 0 stands for 256.
char Side(std::uint32_t side) { return static_cast<char>(side == kLargestSide ? 0 : side); }

std::string IconFile(const std::vector<Picture>& pictures) {
    constexpr std::uint32_t kDirectorySize = 6;
    constexpr std::uint32_t kEntrySize = 16;
    std::string out;
    Put16(out, 0);  // reserved
    Put16(out, 1);  // an icon, not a cursor
    Put16(out, static_cast<std::uint32_t>(pictures.size()));
    auto offset = kDirectorySize + kEntrySize * static_cast<std::uint32_t>(pictures.size());
    for (const Picture& picture : pictures) {
        out += Side(picture.width);
        out += Side(picture.height);
        out += '\0';     // no palette
        out += '\0';     // reserved
        Put16(out, 1);   // planes
        Put16(out, 32);  // bits a pixel
        Put32(out, static_cast<std::uint32_t>(picture.bytes.size()));
        Put32(out, offset);
        offset += static_cast<std::uint32_t>(picture.bytes.size());
    }
    for (const Picture& picture : pictures) {
        out.append(picture.bytes.begin(), picture.bytes.end());
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "Usage: quillmaker-write-icon OUTPUT.ico PICTURE.png...\n");
        return 1;
    }
    std::vector<Picture> pictures;
    for (int i = 2; i < argc; ++i) {
        auto picture = ReadPicture(argv[i]);
        if (!picture) {
            return 1;
        }
        pictures.push_back(std::move(*picture));
    }
    const std::string icon = IconFile(pictures);
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(icon.data(), static_cast<std::streamsize>(icon.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "quillmaker-write-icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
