#pragma once

#include "shell/win32/WindowsApi.h"

#include <string_view>

namespace qm {

// The program's pictures, embedded in the program as resources: each bitmap NAME at its own
// size and as NAME_2X at twice it, each icon's PNG data as RCDATA "ICONn" and "ICONn_2X".

// Screens of this many dots an inch and more are shown the double-size pictures.
inline constexpr unsigned kDoubleSizeDpi = 144;

// A bitmap of the program, owned by whoever holds it.
class Picture {
public:
    Picture() = default;
    // The bitmap `name` for a window on a screen of `dpi` dots an inch; empty when the program
    // has none of that name.
    Picture(std::string_view name, unsigned dpi);
    ~Picture();
    Picture(Picture&& other) noexcept;
    Picture& operator=(Picture&& other) noexcept;

    bool empty() const { return bitmap_ == nullptr; }
    SIZE size() const { return size_; }
    // Draws the whole picture scaled smoothly into `target`.
    void Draw(HDC dc, const RECT& target) const;
    // Paints what the picture shows in colour `from` in colour `to`. The program's pictures are
    // drawn in a palette of sixteen colours, which is what changes.
    void Recolour(COLORREF from, COLORREF to);

private:
    HBITMAP bitmap_ = nullptr;
    SIZE size_{0, 0};
};

// The icon `name` (such as "ICON211") at `side` pixels square for a screen of `dpi` dots an
// inch, or null. The caller destroys it.
HICON LoadProgramIcon(std::string_view name, unsigned dpi, int side);
// The icon that the program's file shows, at `side` pixels square, or null when the program has
// none. The caller destroys it.
HICON LoadFileIcon(int side);

}  // namespace qm
