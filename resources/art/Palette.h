#pragma once

#include <QColor>
#include <QList>
#include <QRgb>

#include <optional>

namespace qm::art {

// The sixteen colours every VGA card shows, in the order of the Windows 3.1 system palette's
// standard VGA entries. Every picture is painted with these and nothing else.
enum class Vga {
    Black,
    Maroon,
    Green,
    Olive,
    Navy,
    Purple,
    Teal,
    Silver,
    Grey,
    Red,
    Lime,
    Yellow,
    Blue,
    Fuchsia,
    Aqua,
    White,
};

inline constexpr int kVgaColourCount = 16;

QRgb RgbOf(Vga colour);
QColor ColourOf(Vga colour);

// The colour table of a 16-colour bitmap, indexed by Vga.
QList<QRgb> VgaColourTable();

// The palette index of an opaque colour, or nothing when it is not one of the sixteen.
std::optional<int> VgaIndexOf(QRgb rgb);

}  // namespace qm::art
