// The programs' needs of the system (HostSystem.h) on POSIX.

#include "shell/HostSystem.h"

#include "shell/posix/InterruptibleInput.h"
#include "shell/posix/PosixFile.h"
#include "shell/posix/PosixOs.h"
#include "shell/posix/PosixSharedLibrary.h"
#include "shell/posix/ProcessSignals.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace qm {

void PrepareProcess() {
    IgnoreFileSizeSignal();
    EndRunsInOrderOnSignals();
    ReadStandardInputInterruptibly();
}

void EndByInterruption(int signal) { EndBySignal(signal); }

std::unique_ptr<Os> MakeHostOs() { return std::make_unique<PosixOs>(); }

std::string CLibraryErrorReason(int error) { return std::strerror(error); }

std::string ChangeDirectory(const std::string& path) {
    return ::chdir(path.c_str()) == 0 ? std::string() : CLibraryErrorReason(errno);
}

// A POSIX path is its bytes, which the standard library keeps as they are.
std::string AbsolutePath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.native();
}

bool IsCurrentDirectory(const std::string& path) { return IsSamePosixFile(".", path); }

std::string ProgramFolder() { return ProgramDirectory(); }

// $HOME as the shell sets it, else the home folder that the user database gives.
std::string UserDocumentsFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->pw_dir == nullptr) {
        return {};
    }
    return found->pw_dir;
}

bool StandardOutputIsTerminal() { return ::isatty(STDOUT_FILENO) == 1; }

// Checked without opening the file, which the run opens once to read it: opening a file of the
// kernel's (a log) may do what reading it would.
std::optional<std::string> UnreadableFileReason(const std::string& path) {
    const int checked = CheckRegularFileForReading(path);
    if (checked == kNotARegularFile) return "not a regular file";
    if (checked < 0) return CLibraryErrorReason(errno);
    return std::nullopt;
}

std::optional<std::string> UnusableFolderReason(const std::string& path, int access) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return CLibraryErrorReason(errno);
    if (!S_ISDIR(status.st_mode)) return CLibraryErrorReason(ENOTDIR);
    if (::faccessat(AT_FDCWD, path.c_str(), access, AT_EACCESS) != 0)
        return CLibraryErrorReason(errno);
    return std::nullopt;
}

// Every byte but NUL and the separator may be in a name, and a name means itself.
std::optional<std::string> InvalidNameReason(const std::string&) { return std::nullopt; }

}  // namespace qm
