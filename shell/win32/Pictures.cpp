#include "shell/win32/Pictures.h"

#include "shell/win32/WideText.h"

#include <cstring>
#include <string>
#include <utility>

namespace qm {

namespace {

std::wstring ResourceName(std::string_view name, unsigned dpi) {
    std::wstring resource = WideText(name);
    if (dpi >= kDoubleSizeDpi) resource += L"_2X";
    return resource;
}

HMODULE ProgramModule() { return ::GetModuleHandleW(nullptr); }

// A bitmap resource as a DIB section, whichever way up its rows are stored: the double-size
// pictures are kept top row first, which the system's own bitmap loading does not read.
HBITMAP LoadBitmapResource(const std::wstring& name) {
    HMODULE module = ProgramModule();
    HRSRC found = ::FindResourceW(module, name.c_str(), MAKEINTRESOURCEW(2));  // BITMAP
    HGLOBAL loaded = found == nullptr ? nullptr : ::LoadResource(module, found);
    if (loaded == nullptr) return nullptr;
    const auto* info = static_cast<const BITMAPINFO*>(::LockResource(loaded));
    const BITMAPINFOHEADER& header = info->bmiHeader;
    const DWORD colours = header.biClrUsed != 0    ? header.biClrUsed
                          : header.biBitCount <= 8 ? 1u << header.biBitCount
                                                   : 0u;
    const std::size_t stride =
        ((static_cast<std::size_t>(header.biWidth) * header.biBitCount + 31) / 32) * 4;
    const std::size_t rows =
        static_cast<std::size_t>(header.biHeight < 0 ? -header.biHeight : header.biHeight);
    const std::size_t offset = header.biSize + colours * sizeof(RGBQUAD);
    if (offset + stride * rows > ::SizeofResource(module, found)) return nullptr;
    void* pixels = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(nullptr, info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (bitmap == nullptr) return nullptr;
    std::memcpy(pixels, reinterpret_cast<const BYTE*>(info) + offset, stride * rows);
    return bitmap;
}

}  // namespace

Picture::Picture(std::string_view name, unsigned dpi)
    : bitmap_(LoadBitmapResource(ResourceName(name, dpi))) {
    if (bitmap_ == nullptr) return;
    BITMAP info{};
    ::GetObjectW(bitmap_, sizeof info, &info);
    size_ = SIZE{info.bmWidth, info.bmHeight < 0 ? -info.bmHeight : info.bmHeight};
}

Picture::~Picture() {
    if (bitmap_ != nullptr) ::DeleteObject(bitmap_);
}

Picture::Picture(Picture&& other) noexcept
    : bitmap_(std::exchange(other.bitmap_, nullptr)), size_(other.size_) {}

Picture& Picture::operator=(Picture&& other) noexcept {
    std::swap(bitmap_, other.bitmap_);
    std::swap(size_, other.size_);
    return *this;
}

void Picture::Draw(HDC dc, const RECT& target) const {
    if (bitmap_ == nullptr) return;
    HDC source = ::CreateCompatibleDC(dc);
    HGDIOBJ previous = ::SelectObject(source, bitmap_);
    ::SetStretchBltMode(dc, HALFTONE);
    ::SetBrushOrgEx(dc, 0, 0, nullptr);
    ::StretchBlt(dc, target.left, target.top, target.right - target.left,
                 target.bottom - target.top, source, 0, 0, size_.cx, size_.cy, SRCCOPY);
    ::SelectObject(source, previous);
    ::DeleteDC(source);
}

void Picture::Recolour(COLORREF from, COLORREF to) {
    if (bitmap_ == nullptr) return;
    HDC dc = ::CreateCompatibleDC(nullptr);
    HGDIOBJ previous = ::SelectObject(dc, bitmap_);
    RGBQUAD colours[256];
    const UINT count = ::GetDIBColorTable(dc, 0, 256, colours);
    for (UINT index = 0; index < count; ++index) {
        RGBQUAD& colour = colours[index];
        if (RGB(colour.rgbRed, colour.rgbGreen, colour.rgbBlue) == from) {
            colour = RGBQUAD{GetBValue(to), GetGValue(to), GetRValue(to), 0};
        }
    }
    ::SetDIBColorTable(dc, 0, count, colours);
    ::SelectObject(dc, previous);
    ::DeleteDC(dc);
}

HICON LoadProgramIcon(std::string_view name, unsigned dpi, int side) {
    HMODULE module = ProgramModule();
    HRSRC found =
        ::FindResourceW(module, ResourceName(name, dpi).c_str(), MAKEINTRESOURCEW(10));  // RCDATA
    if (found == nullptr) return nullptr;
    HGLOBAL loaded = ::LoadResource(module, found);
    if (loaded == nullptr) return nullptr;
    // The system reads PNG data as an icon image of its own.
    constexpr DWORD kIconFormat = 0x00030000;
    return ::CreateIconFromResourceEx(static_cast<PBYTE>(::LockResource(loaded)),
                                      ::SizeofResource(module, found), TRUE, kIconFormat, side,
                                      side, LR_DEFAULTCOLOR);
}

HICON LoadFileIcon(int side) {
    // The first icon of the file, which the build gives the programs.
    return static_cast<HICON>(::LoadImageW(ProgramModule(), MAKEINTRESOURCEW(1), IMAGE_ICON, side,
                                           side, LR_DEFAULTCOLOR));
}

}  // namespace qm
