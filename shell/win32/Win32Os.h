#pragma once

#include "shell/Os.h"

#include <string>
#include <vector>

namespace qm {

// Windows as it is: DOS paths natively, UNC ("\\server\share\...") and "\\?\" paths among
// them, a relative one taken from the process's current directory.
class Win32Os final : public Os {
public:
    // Libraries are looked for in `libraryDirectories` only; when none are given, in the folder
    // of the running program.
    explicit Win32Os(std::vector<std::string> libraryDirectories = {});

    std::unique_ptr<FileHandle> OpenForReading(const std::string& path) override;
    std::unique_ptr<FileHandle> CreateReplacement(const std::string& path) override;
    std::unique_ptr<FileHandle> OpenReplacementTarget(const std::string& path) override;
    std::unique_ptr<DraftFile> CreateDraft(const std::string& path, OlderDraft older) override;
    bool IsSameFile(const std::string& first, const std::string& second) override;

    // Throws FileError when the system cannot tell it.
    std::string CurrentDirectory() override;
    const PathRules& Paths() const override;

    // By the library's full path, so that neither the current folder nor PATH is searched.
    std::unique_ptr<SharedLibrary> LoadLibrary(const std::string& fileName) override;

private:
    std::vector<std::string> libraryDirectories_;
};

}  // namespace qm
