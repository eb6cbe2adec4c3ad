#include "shell/win32/Pictures.h"

#include "shell/win32/WideText.h"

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

}  // namespace

Picture::Picture(std::string_view name, unsigned dpi) {
    bitmap_ = static_cast<HBITMAP>(::LoadImageW(ProgramModule(), ResourceName(name, dpi).c_str(),
                                                IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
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

}  // namespace qm
