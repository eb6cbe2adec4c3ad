// The host's files (HostFiles.h) on Windows.

#include "shell/HostFiles.h"
#include "shell/HostSystem.h"

#include "shell/HostSystem.h"
#include "shell/win32/WideText.h"
#include "shell/win32/Win32File.h"
#include "shell/win32/Win32Os.h"
#include "shell/win32/WindowsApi.h"

#include <utility>

namespace qm {

namespace {

class Win32HostFiles final : public HostFiles {
public:
    explicit Win32HostFiles(std::vector<std::string> libraryDirectories)
        : os_(std::move(libraryDirectories)) {}

    std::unique_ptr<FileHandle> OpenForReading(const std::string& hostPath,
                                               const std::string& shownName) override {
        return OpenWin32FileForReading(hostPath, shownName);
    }
    std::unique_ptr<FileHandle> CreateReplacement(const std::string& hostPath,
                                                  const std::string& shownName) override {
        return CreateWin32Replacement(hostPath, shownName);
    }
    std::unique_ptr<FileHandle> OpenReplacementTarget(const std::string& hostPath,
                                                      const std::string& shownName) override {
        return OpenWin32ReplacementTarget(hostPath, shownName);
    }
    // As CreateReplacement: links are not told apart here.
    std::unique_ptr<FileHandle> CreateOwnFile(const std::string& hostPath,
                                              const std::string& shownName) override {
        return CreateWin32Replacement(hostPath, shownName);
    }
    std::unique_ptr<DraftFile> CreateDraft(const std::string& hostPath,
                                           const std::string& shownName,
                                           OlderDraft older) override {
        return CreateWin32Draft(hostPath, shownName, older);
    }
    bool IsSameFile(const std::string& first, const std::string& second) override {
        return IsSameWin32File(first, second);
    }

    bool IsDirectory(const std::string& hostPath) override {
        const DWORD attributes = ::GetFileAttributesW(SystemPath(hostPath).c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
    }

    std::vector<std::string> DirectoryEntries(const std::string& hostPath) override {
        std::vector<std::string> names;
        WIN32_FIND_DATAW entry{};
        const HANDLE search = ::FindFirstFileW((SystemPath(hostPath) + L"\\*").c_str(), &entry);
        if (search == INVALID_HANDLE_VALUE) return names;
        do {
            names.push_back(Utf8Text(entry.cFileName));
        } while (::FindNextFileW(search, &entry));
        ::FindClose(search);
        return names;
    }

    std::unique_ptr<SharedLibrary> LoadLibrary(const std::string& fileName) override {
        return os_.LoadLibrary(fileName);
    }

private:
    Win32Os os_;
};

}  // namespace

std::unique_ptr<HostFiles> MakeHostFiles(std::vector<std::string> libraryDirectories) {
    return std::make_unique<Win32HostFiles>(std::move(libraryDirectories));
}

}  // namespace qm
