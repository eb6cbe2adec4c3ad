/*
 * Holds the sixteen colours in one table that serves both directions, from Vga to RGB and from RGB
 * back to an index.
 */
#include "resources/art/Palette.h"

#include <array>

namespace qm::art {

namespace {
// Entries must stay in the order of Vga, whose values index this table directly.
constexpr std::array<QRgb, kVgaColourCount> kVgaRgb{
    qRgb(0x00, 0x00, 0x00), qRgb(0x80, 0x00, 0x00), qRgb(0x00, 0x80, 0x00), qRgb(0x80, 0x80, 0x00),
    qRgb(0x00, 0x00, 0x80), qRgb(0x80, 0x00, 0x80), qRgb(0x00, 0x80, 0x80), qRgb(0xC0, 0xC0, 0xC0),
    qRgb(0x80, 0x80, 0x80), qRgb(0xFF, 0x00, 0x00), qRgb(0x00, 0xFF, 0x00), qRgb(0xFF, 0xFF, 0x00),
    qRgb(0x00, 0x00, 0xFF), qRgb(0xFF, 0x00, 0xFF), qRgb(0x00, 0xFF, 0xFF), qRgb(0xFF, 0xFF, 0xFF),
};
}  // namespace

QRgb RgbOf(Vga colour) { return kVgaRgb[static_cast<std::size_t>(colour)]; }

QColor ColourOf(Vga colour) { return QColor::fromRgb(RgbOf(colour)); }

QList<QRgb> VgaColourTable() { return QList<QRgb>(kVgaRgb.begin(), kVgaRgb.end()); }

std::optional<int> VgaIndexOf(QRgb rgb) {
    // Table entries are all opaque, so other alphas cannot match. Opaque pure red gives 9, the
    // value of Vga::Red.
    if (qAlpha(rgb) != 0xFF) return std::nullopt;
    for (int index = 0; index < kVgaColourCount; ++index) {
        if (kVgaRgb[static_cast<std::size_t>(index)] == rgb) return index;
    }
    return std::nullopt;
}

}  // namespace qm::art
