#include "shell/posix/PosixOs.h"

#include "shell/FileError.h"
#include "shell/PathRules.h"
#include "shell/posix/PosixFile.h"
#include "shell/posix/PosixSharedLibrary.h"

#include <unistd.h>

#include <cerrno>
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

std::unique_ptr<DraftFile> PosixOs::CreateDraft(const std::string& path) {
    return CreatePosixDraft(path, path);
}

bool PosixOs::IsSameFile(const std::string& first, const std::string& second) {
    return IsSamePosixFile(first, second);
}

std::string PosixOs::CurrentDirectory() {
    std::string directory(256, '\0');
    while (::getcwd(directory.data(), directory.size()) == nullptr) {
        if (errno != ERANGE) {
            throw FileError("Cannot read the current directory: " +
                            std::system_category().message(errno) + ".");
        }
        directory.resize(directory.size() * 2);
    }
    directory.resize(directory.find('\0'));
    return directory;
}

const PathRules& PosixOs::Paths() const { return PathRules::Posix(); }

std::unique_ptr<SharedLibrary> PosixOs::LoadLibrary(const std::string& fileName) {
    return LoadSharedLibrary(fileName, libraryDirectories_);
}

}  // namespace qm
