// The host's files (HostFiles.h) on POSIX.

#include "shell/HostFiles.h"
#include "shell/HostSystem.h"

#include "shell/posix/PosixFile.h"
#include "shell/posix/PosixSharedLibrary.h"

#include <dirent.h>
#include <sys/stat.h>

#include <utility>

namespace qm {

namespace {

class PosixHostFiles final : public HostFiles {
public:
    explicit PosixHostFiles(std::vector<std::string> libraryDirectories)
        : libraryDirectories_(LibraryDirectories(std::move(libraryDirectories))) {}

    std::unique_ptr<FileHandle> OpenForReading(const std::string& hostPath,
                                               const std::string& shownName) override {
        return OpenPosixFileForReading(hostPath, shownName);
    }
    std::unique_ptr<FileHandle> CreateReplacement(const std::string& hostPath,
                                                  const std::string& shownName) override {
        return CreatePosixReplacement(hostPath, shownName);
    }
    std::unique_ptr<FileHandle> OpenReplacementTarget(const std::string& hostPath,
                                                      const std::string& shownName) override {
        return OpenPosixReplacementTarget(hostPath, shownName);
    }
    std::unique_ptr<FileHandle> CreateOwnFile(const std::string& hostPath,
                                              const std::string& shownName) override {
        return CreatePosixReplacement(hostPath, shownName, AtALink::Replace);
    }
    std::unique_ptr<DraftFile> CreateDraft(const std::string& hostPath,
                                           const std::string& shownName,
                                           OlderDraft older) override {
        return CreatePosixDraft(hostPath, shownName, older);
    }
    bool IsSameFile(const std::string& first, const std::string& second) override {
        return IsSamePosixFile(first, second);
    }

    bool IsDirectory(const std::string& hostPath) override {
        struct stat status {};
        return ::stat(hostPath.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
    }

    std::vector<std::string> DirectoryEntries(const std::string& hostPath) override {
        std::vector<std::string> names;
        const std::unique_ptr<DIR, int (*)(DIR*)> entries(::opendir(hostPath.c_str()), ::closedir);
        if (!entries) return names;
        while (const dirent* entry = ::readdir(entries.get())) names.emplace_back(entry->d_name);
        return names;
    }

    std::unique_ptr<SharedLibrary> LoadLibrary(const std::string& fileName) override {
        return LoadSharedLibrary(fileName, libraryDirectories_);
    }

private:
    std::vector<std::string> libraryDirectories_;
};

}  // namespace

std::unique_ptr<HostFiles> MakeHostFiles(std::vector<std::string> libraryDirectories) {
    return std::make_unique<PosixHostFiles>(std::move(libraryDirectories));
}

}  // namespace qm
