/*
 * Repaints a window at once, then copies its pixels, frame and caption included, into a packed
 * array of red, green and blue bytes. The copy goes by way of a bitmap in memory whose bytes the
 * program can read directly. A step that is checked and fails throws std::runtime_error, and the
 * device contexts and the bitmap are let go on that path too.
 */
#include "shell/win32/WindowPicture.h"

#include <stdexcept>

namespace qm {

namespace {

// A device context and what it is given, let go in reverse.
class MemoryBitmap {
public:
    MemoryBitmap(HDC like, int width, int height) : dc_(::CreateCompatibleDC(like)) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;  // top row first
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        bitmap_ = ::CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
        // The destructor does not run for an object whose constructor throws, so what was made is
        // released here.
        if (dc_ == nullptr || bitmap_ == nullptr) {
            Release();
            throw std::runtime_error("no memory for a picture of a window");
        }
        previous_ = ::SelectObject(dc_, bitmap_);
    }
    ~MemoryBitmap() { Release(); }
    MemoryBitmap(const MemoryBitmap&) = delete;
    MemoryBitmap& operator=(const MemoryBitmap&) = delete;

    HDC dc() const { return dc_; }
    // Blue, green, red and one unused byte a pixel.
    const std::uint8_t* bits() const { return static_cast<const std::uint8_t*>(bits_); }

private:
    void Release() {
        // GDI does not delete a bitmap that is still selected into a device context, so the old
        // one goes back first.
        if (previous_ != nullptr) ::SelectObject(dc_, previous_);
        if (bitmap_ != nullptr) ::DeleteObject(bitmap_);
        if (dc_ != nullptr) ::DeleteDC(dc_);
    }

    HDC dc_;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    void* bits_ = nullptr;
};

}  // namespace

RgbPicture WindowPicture(HWND window) {
    ::RedrawWindow(window, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT frame;
    if (!::GetWindowRect(window, &frame)) throw std::runtime_error("the window is gone");
    RgbPicture picture;
    // The right and bottom edges lie just outside the window: from 100 to 740 is 640 pixels.
    picture.width = frame.right - frame.left;
    picture.height = frame.bottom - frame.top;

    // The window's own drawing, as the system keeps it for the window: what other windows
    // cover does not come into it.
    const HDC windowDc = ::GetWindowDC(window);
    if (windowDc == nullptr) throw std::runtime_error("the window cannot be drawn from");
    try {
        const MemoryBitmap copy(windowDc, picture.width, picture.height);
        // GDI may hold drawing calls back in a batch, so the flush must come before bits() is
        // read.
        const BOOL copied =
            ::BitBlt(copy.dc(), 0, 0, picture.width, picture.height, windowDc, 0, 0, SRCCOPY);
        ::GdiFlush();
        if (!copied) throw std::runtime_error("the window's pixels cannot be copied");
        const auto pixels =
            static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
        picture.rgb.resize(pixels * 3);
        // Rows of four-byte pixels need no padding, so one index runs through the whole picture.
        // Pixel 2 is read from bytes 8 to 10 and written, its order reversed, to 6 to 8.
        for (std::size_t at = 0; at < pixels; ++at) {
            picture.rgb[at * 3] = copy.bits()[at * 4 + 2];
            picture.rgb[at * 3 + 1] = copy.bits()[at * 4 + 1];
            picture.rgb[at * 3 + 2] = copy.bits()[at * 4];
        }
    } catch (...) {
        ::ReleaseDC(window, windowDc);
        throw;
    }
    ::ReleaseDC(window, windowDc);
    return picture;
}

}  // namespace qm
