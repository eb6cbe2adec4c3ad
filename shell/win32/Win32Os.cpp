#include "shell/win32/Win32Os.h"

#include "shell/FileError.h"
#include "shell/HostSystem.h"
#include "shell/PathRules.h"
#include "shell/win32/WideText.h"
#include "shell/win32/Win32File.h"
#include "shell/win32/WindowsApi.h"

#include <utility>

namespace qm {

namespace {

class Win32SharedLibrary final : public SharedLibrary {
public:
    explicit Win32SharedLibrary(HMODULE module) : module_(module) {}
    ~Win32SharedLibrary() override { ::FreeLibrary(module_); }
    Win32SharedLibrary(const Win32SharedLibrary&) = delete;
    Win32SharedLibrary& operator=(const Win32SharedLibrary&) = delete;

    void* FindEntryPoint(const char* name) const override {
        return reinterpret_cast<void*>(::GetProcAddress(module_, name));
    }

private:
    HMODULE module_;
};

}  // namespace

Win32Os::Win32Os(std::vector<std::string> libraryDirectories)
    : libraryDirectories_(std::move(libraryDirectories)) {
    if (libraryDirectories_.empty()) libraryDirectories_.push_back(ProgramFolder());
}

std::unique_ptr<FileHandle> Win32Os::OpenForReading(const std::string& path) {
    return OpenWin32FileForReading(path, path);
}

std::unique_ptr<FileHandle> Win32Os::CreateReplacement(const std::string& path) {
    return CreateWin32Replacement(path, path);
}

std::unique_ptr<FileHandle> Win32Os::OpenReplacementTarget(const std::string& path) {
    return OpenWin32ReplacementTarget(path, path);
}

std::unique_ptr<DraftFile> Win32Os::CreateDraft(const std::string& path, OlderDraft older) {
    return CreateWin32Draft(path, path, older);
}

bool Win32Os::IsSameFile(const std::string& first, const std::string& second) {
    return IsSameWin32File(first, second);
}

std::string Win32Os::CurrentDirectory() {
    const DWORD size = ::GetCurrentDirectoryW(0, nullptr);
    std::wstring directory(size, L'\0');
    const DWORD length = ::GetCurrentDirectoryW(size, directory.data());
    if (length == 0 || length >= size) {
        throw FileError("Cannot read the current directory: " + Win32Reason(::GetLastError()) +
                        ".");
    }
    directory.resize(length);
    return Utf8Text(directory);
}

const PathRules& Win32Os::Paths() const { return PathRules::Windows(); }

std::unique_ptr<SharedLibrary> Win32Os::LoadLibrary(const std::string& fileName) {
    for (const std::string& directory : libraryDirectories_) {
        if (directory.empty()) continue;
        const std::wstring path = SystemPath(directory + '\\' + fileName);
        // The module's own dependencies from its folder and the system's only.
        const HMODULE module = ::LoadLibraryExW(
            path.c_str(), nullptr, LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (module != nullptr) return std::make_unique<Win32SharedLibrary>(module);
    }
    return nullptr;
}

}  // namespace qm
