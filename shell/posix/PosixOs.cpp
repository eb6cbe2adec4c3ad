#include "shell/posix/PosixOs.h"

#include "shell/FileError.h"
#include "shell/PathRules.h"
#include "shell/posix/PosixFile.h"
#include "shell/posix/PosixSharedLibrary.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace qm {

PosixOs::PosixOs(std::vector<std::string> libraryDirectories)
    : libraryDirectories_(LibraryDirectories(std::move(libraryDirectories))) {}

std::unique_ptr<FileHandle> PosixOs::OpenForReading(const std::string& path) {
    return OpenPosixFileForReading(path, path);
}

std::unique_ptr<FileHandle> PosixOs::CreateReplacement(const std::string& path) {
    return CreatePosixReplacement(path, path);
}

std::unique_ptr<FileHandle> PosixOs::OpenReplacementTarget(const std::string& path) {
    return OpenPosixReplacementTarget(path, path);
}

std::unique_ptr<DraftFile> PosixOs::CreateDraft(const std::string& path, OlderDraft older) {
    return CreatePosixDraft(path, path, older);
}

bool PosixOs::IsSameFile(const std::string& first, const std::string& second) {
    return IsSamePosixFile(first, second);
}

std::string PosixOs::CurrentDirectory() {
    std::error_code error;
    const std::filesystem::path directory = std::filesystem::current_path(error);
    if (error) {
        throw FileError("Cannot read the current directory: " + error.message() + ".");
    }
    return directory.native();
}

const PathRules& PosixOs::Paths() const { return PathRules::Posix(); }

std::unique_ptr<SharedLibrary> PosixOs::LoadLibrary(const std::string& fileName) {
    return LoadSharedLibrary(fileName, libraryDirectories_);
}

}  // namespace qm
