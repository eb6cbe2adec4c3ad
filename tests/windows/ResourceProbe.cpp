// The resource probe: reads what a program or module shows of itself in Windows' file
// properties and its icon, as the system loads them.
//
//   resource-probe.exe FILE
//
// Prints, tab-separated, the version resource's strings of U.S. English, Unicode (040904B0),
// one a line as NAME and VALUE, then one line "icon" with each side of the file's first icon
// group that the system loads as an icon of that size (WIDTHxHEIGHT of the bitmap it made), in
// the group's order. Exit status 0; 1 when the file or its version resource cannot be read;
// 2 for a wrong command line.

#include "shell/win32/WideText.h"
#include "shell/win32/WindowsApi.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr const wchar_t* kVersionNames[] = {L"ProductName",     L"ProductVersion", L"FileVersion",
                                            L"FileDescription", L"LegalCopyright", L"CompanyName",
                                            L"OriginalFilename"};

void Print(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

bool PrintVersionStrings(const std::wstring& file) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
    if (size == 0) {
        return false;
    }
    std::vector<unsigned char> info(size);
    if (!GetFileVersionInfoW(file.c_str(), 0, size, info.data())) {
        return false;
    }
    for (const wchar_t* name : kVersionNames) {
        std::wstring path = L"\\StringFileInfo\\040904B0\\";
        path += name;
        void* value = nullptr;
        UINT length = 0;
        if (VerQueryValueW(info.data(), path.c_str(), &value, &length) && length > 0) {
            Print(qm::Utf8Text(name));
            Print("\t");
            Print(qm::Utf8Text(static_cast<const wchar_t*>(value)));
            Print("\n");
        }
    }
    return true;
}

// The icon directory of a group as resources hold it, of which only the sides are read here.
#pragma pack(push, 2)
struct GroupIconEntry {
    BYTE width;
    BYTE height;
    BYTE colours;
    BYTE reserved;
    WORD planes;
    WORD bits;
    DWORD bytes;
    WORD id;
};
struct GroupIconHeader {
    WORD reserved;
    WORD type;
    WORD count;
};
#pragma pack(pop)

BOOL CALLBACK TakeFirstName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR first) {
    *reinterpret_cast<LPWSTR*>(first) = name;
    return FALSE;
}

int Side(BYTE side) { return side == 0 ? 256 : side; }

// The side of the icon the system makes of `group` at that size, or 0 when it makes none.
std::string LoadedSize(HMODULE module, LPCWSTR group, int side) {
    auto* icon = static_cast<HICON>(LoadImageW(module, group, IMAGE_ICON, side, side, 0));
    if (icon == nullptr) {
        return "none";
    }
    ICONINFO info{};
    BITMAP bitmap{};
    std::string size = "none";
    if (GetIconInfo(icon, &info) && GetObjectW(info.hbmColor, sizeof bitmap, &bitmap)) {
        size = std::to_string(bitmap.bmWidth);
        size += 'x';
        size += std::to_string(bitmap.bmHeight);
    }
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
    return size;
}

void PrintIconSizes(const std::wstring& file) {
    HMODULE module = LoadLibraryExW(file.c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    std::string line = "icon";
    LPWSTR group = nullptr;
    if (module != nullptr) {
        EnumResourceNamesW(module, MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */, TakeFirstName,
                           reinterpret_cast<LONG_PTR>(&group));
    }
    HRSRC found = group == nullptr ? nullptr : FindResourceW(module, group, MAKEINTRESOURCEW(14));
    const auto* header =
        found == nullptr
            ? nullptr
            : static_cast<const GroupIconHeader*>(LockResource(LoadResource(module, found)));
    if (header != nullptr) {
        const auto* entries = reinterpret_cast<const GroupIconEntry*>(header + 1);
        for (WORD i = 0; i < header->count; ++i) {
            line += '\t';
            line += LoadedSize(module, group, Side(entries[i].width));
        }
    }
    line += '\n';
    Print(line);
    if (module != nullptr) {
        FreeLibrary(module);
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputs("Usage: resource-probe.exe FILE\n", stderr);
        return 2;
    }
    if (!PrintVersionStrings(argv[1])) {
        std::fprintf(stderr, "resource-probe: no version resource in %s\n",
                     qm::Utf8Text(argv[1]).c_str());
        return 1;
    }
    PrintIconSizes(argv[1]);
    return 0;
}
