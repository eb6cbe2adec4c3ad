#pragma once

#include "shell/Os.h"

#include <string>
#include <vector>

namespace qm {

// The operating system as it is: native POSIX paths, a relative one taken from the process's
// current directory.
class PosixOs final : public Os {
public:
    // Libraries are looked for in `libraryDirectories` only; when none are given, in the
    // directory of the running program.
    explicit PosixOs(std::vector<std::string> libraryDirectories = {});

    std::unique_ptr<FileHandle> OpenForReading(const std::string& path) override;
    std::unique_ptr<FileHandle> CreateReplacement(const std::string& path) override;
    std::unique_ptr<FileHandle> OpenReplacementTarget(const std::string& path) override;
    std::unique_ptr<DraftFile> CreateDraft(const std::string& path, OlderDraft older) override;
    bool IsSameFile(const std::string& first, const std::string& second) override;

    // Throws FileError when the system cannot tell it, e.g. when the directory was removed.
    std::string CurrentDirectory() override;
    const PathRules& Paths() const override;

    std::unique_ptr<SharedLibrary> LoadLibrary(const std::string& fileName) override;

private:
    std::vector<std::string> libraryDirectories_;
};

}  // namespace qm
