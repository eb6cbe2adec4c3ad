// The programs' needs of the system (HostSystem.h) on POSIX.

#include "shell/HostSystem.h"

#include "shell/DosDriveOs.h"
#include "shell/posix/PosixOs.h"
#include "shell/posix/PosixSharedLibrary.h"
#include "shell/posix/ProcessSignals.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qm {

namespace {

std::string SystemReason(int error) { return std::strerror(error); }

}  // namespace

void PrepareProcess() {
    IgnoreFileSizeSignal();
    EndRunsInOrderOnSignals();
}

void EndByInterruption(int signal) { EndBySignal(signal); }

std::unique_ptr<Os> MakeHostOs() { return std::make_unique<PosixOs>(); }

std::unique_ptr<Os> MakeDriveOs(std::vector<DosDrive> drives, std::string currentDirectory) {
    return std::make_unique<DosDriveOs>(std::move(drives), std::move(currentDirectory));
}

// Returns an empty string on success, otherwise the system's reason. The change holds for the
// whole process, so relative paths used afterwards start from the new directory.
std::string ChangeDirectory(const std::string& path) {
    return ::chdir(path.c_str()) == 0 ? std::string() : std::strerror(errno);
}

std::string ProgramFolder() { return ProgramDirectory(); }

bool StandardOutputIsTerminal() { return ::isatty(STDOUT_FILENO) == 1; }

// Returns no value when the file could be opened. The kind is checked first because opening a
// directory read-only succeeds on POSIX, and so would not reveal that it cannot be read as a file.
std::optional<std::string> UnreadableFileReason(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return SystemReason(errno);
    if (S_ISDIR(status.st_mode)) return SystemReason(EISDIR);
    if (!S_ISREG(status.st_mode)) return "not a regular file";
    // O_NONBLOCK keeps the open from waiting for a writer should a pipe have taken the file's
    // place since stat.
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) return SystemReason(errno);
    ::close(file);
    return std::nullopt;
}

// `access` is a mask for faccessat, such as W_OK | X_OK for creating files in the folder.
std::optional<std::string> UnusableFolderReason(const std::string& path, int access) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return SystemReason(errno);
    if (!S_ISDIR(status.st_mode)) return SystemReason(ENOTDIR);
    // AT_EACCESS tests the effective user and group, which also decide real file operations;
    // without it the real ids would be tested.
    if (::faccessat(AT_FDCWD, path.c_str(), access, AT_EACCESS) != 0) return SystemReason(errno);
    return std::nullopt;
}

}  // namespace qm
