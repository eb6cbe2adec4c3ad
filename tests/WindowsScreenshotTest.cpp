// The Windows dialogs' pictures, as quillmaker-play.exe --gui --screenshots writes them, in both
// looks: with CTL3D.DLL beside the program, the 3D face colour and sunken edges; without it,
// white faces and one-pixel borders. Pixels are pinned at known points of the background page
// at 96 dpi, read from the PNG files by a reader of the test's own.

#include "support/PlayerProcess.h"
#include "support/TestFiles.h"

#include "shell/win32/WindowsApi.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qm::test::ReadFile;

const fs::path kTypicalRun = fs::path(QUILLMAKER_SCENARIO_DIR) / "typical-run";

struct Rgb {
    int red, green, blue;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
void PrintTo(const Rgb& color, std::ostream* out) {
    *out << '(' << color.red << ", " << color.green << ", " << color.blue << ')';
}

Rgb SystemColor(int index) {
    const COLORREF color = ::GetSysColor(index);
    return {GetRValue(color), GetGValue(color), GetBValue(color)};
}

std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

// Reckoned bit by bit, as the PNG and zlib formats define them.
std::uint32_t Crc32(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::uint32_t Adler32(const std::string& bytes) {
    std::uint32_t a = 1, b = 0;
    for (const char byte : bytes) {
        a = (a + static_cast<std::uint8_t>(byte)) % 65521u;
        b = (b + a) % 65521u;
    }
    return b << 16 | a;
}

// An RGB picture of 8-bit samples, as read from a PNG file whose data are stored deflate
// blocks, rows unfiltered: what the program writes. Anything else, and a wrong checksum, is
// refused.
struct Picture {
    int width = 0;
    int height = 0;
    std::string rows;  // each row led by its filter byte

    Rgb At(int x, int y) const {
        const std::size_t at =
            static_cast<std::size_t>(y) * (static_cast<std::size_t>(width) * 3 + 1) + 1 +
            static_cast<std::size_t>(x) * 3;
        return {static_cast<std::uint8_t>(rows[at]), static_cast<std::uint8_t>(rows[at + 1]),
                static_cast<std::uint8_t>(rows[at + 2])};
    }
};

Picture ReadPng(const std::string& png) {
    if (png.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) throw std::runtime_error("no PNG signature");
    Picture picture;
    std::string zlib;
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = BigEndian(png, at);
        const std::string type = png.substr(at + 4, 4);
        const std::string data = png.substr(at + 8, length);
        if (Crc32(type + data) != BigEndian(png, at + 8 + length)) {
            throw std::runtime_error("a wrong CRC in chunk " + type);
        }
        if (type == "IHDR") {
            picture.width = static_cast<int>(BigEndian(data, 0));
            picture.height = static_cast<int>(BigEndian(data, 4));
            if (data.substr(8, 5) != std::string("\x08\x02\x00\x00\x00", 5)) {
                throw std::runtime_error("not 8-bit RGB");
            }
        } else if (type == "IDAT") {
            zlib += data;
        }
        at += 12 + length;
    }
    for (std::size_t at = 2; at < zlib.size();) {
        const bool last = (zlib[at] & 1) != 0;
        if ((zlib[at] & 6) != 0) throw std::runtime_error("a block that is not stored");
        const std::size_t length = static_cast<std::uint8_t>(zlib[at + 1]) |
                                   static_cast<std::size_t>(static_cast<std::uint8_t>(zlib[at + 2]))
                                       << 8;
        picture.rows += zlib.substr(at + 5, length);
        at += 5 + length;
        if (last) {
            if (Adler32(picture.rows) != BigEndian(zlib, at)) {
                throw std::runtime_error("a wrong Adler-32 sum");
            }
            break;
        }
    }
    const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * 3 + 1;
    if (picture.rows.size() != rowBytes * static_cast<std::size_t>(picture.height)) {
        throw std::runtime_error("the data do not fill the picture");
    }
    return picture;
}

// The pictures of the background page and the bullets page of the typical run, played with
// --gui by `player`.
struct PlayedPages {
    Picture background;
    Picture bullets;
};

PlayedPages PlayTypicalRun(const fs::path& player) {
    qm::test::ScratchDirectory scratch;
    qm::test::CopyTree(kTypicalRun / "files", scratch.path());
    const fs::path shots = scratch.path() / "shots";
    fs::create_directory(shots);
    qm::test::WriteFile(scratch.path() / "script", ReadFile(kTypicalRun / "script"));
    const qm::test::PlayResult result =
        qm::test::Play({player.string(), "--gui", "--screenshots", shots.string(), "--drive",
                        "C=" + (scratch.path() / "c").string(), "--cwd", "C:\\WEB", "script"},
                       scratch.path());
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(result.output, ReadFile(kTypicalRun / "transcript"));
    return {ReadPng(ReadFile(shots / "04-214.png")), ReadPng(ReadFile(shots / "07-212.png"))};
}

// Points of the background page's window at 96 dpi: the dialog's face beside the text, a column
// down through the top border of the blue edit (1034) to its white inside, and the picture
// panel, whose dark blue foot and light dots are the artwork's.
constexpr int kFaceX = 415, kFaceY = 200;
constexpr int kEditX = 335, kEditOutsideY = 229;
constexpr Rgb kPanelFoot{0, 24, 128};
constexpr int kPanelFootX = 10, kPanelFootY = 300;
// Points of the bullets page's window at 96 dpi: the face of the up button left of its arrow,
// and the face of the Insert button below its text.
constexpr int kArrowFaceX = 336, kArrowFaceY = 318;
constexpr int kInsertFaceX = 212, kInsertFaceY = 315;

struct LookCase {
    const char* name;
    const char* player;
    bool threeD;
};

class WindowsScreenshot : public testing::TestWithParam<LookCase> {};

TEST_P(WindowsScreenshot, ShowsTheLookAtKnownPoints) {
    const LookCase& look = GetParam();
    const PlayedPages pages = PlayTypicalRun(look.player);
    const Picture& page = pages.background;
    const Rgb white{255, 255, 255};
    const Rgb face = look.threeD ? SystemColor(COLOR_3DFACE) : white;
    if (look.threeD) {
        ASSERT_NE(face, white) << "the system's 3D face is white: the looks are one";
    }

    EXPECT_EQ(page.At(kFaceX, kFaceY), face);
    EXPECT_EQ(page.At(kEditX, kEditOutsideY), face);
    if (look.threeD) {
        // The sunken edge: shadow, then dark shadow, then the edit's white.
        EXPECT_EQ(page.At(kEditX, kEditOutsideY + 1), SystemColor(COLOR_3DSHADOW));
        EXPECT_EQ(page.At(kEditX, kEditOutsideY + 2), SystemColor(COLOR_3DDKSHADOW));
        EXPECT_EQ(page.At(kEditX, kEditOutsideY + 3), white);
    } else {
        // One line of the window frame's colour, then the edit's white.
        EXPECT_EQ(page.At(kEditX, kEditOutsideY + 1), SystemColor(COLOR_WINDOWFRAME));
        EXPECT_NE(page.At(kEditX, kEditOutsideY + 1), white);
        EXPECT_EQ(page.At(kEditX, kEditOutsideY + 2), white);
    }
    EXPECT_EQ(page.At(kPanelFootX, kPanelFootY), kPanelFoot);
    EXPECT_NE(page.At(kPanelFootX, kPanelFootY), face);

    // The arrow buttons have the face of the push buttons beside them, in either look.
    const Rgb buttonFace = SystemColor(COLOR_BTNFACE);
    ASSERT_NE(buttonFace, (Rgb{192, 192, 192})) << "the system's buttons have the artwork's face";
    EXPECT_EQ(pages.bullets.At(kInsertFaceX, kInsertFaceY), buttonFace);
    EXPECT_EQ(pages.bullets.At(kArrowFaceX, kArrowFaceY), buttonFace);
}

INSTANTIATE_TEST_SUITE_P(Looks, WindowsScreenshot,
                         testing::Values(LookCase{"ThreeD", QM_PLAYER_WITH_CTL3D, true},
                                         LookCase{"Flat", QM_PLAYER_ALONE, false}),
                         [](const testing::TestParamInfo<LookCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
