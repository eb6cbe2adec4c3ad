#pragma once

#include "shell/Os.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qm {

// What the programs need of the system they run on besides files, given by the back end that
// the build links: shell/posix on Linux, shell/win32 on Windows.

// A DOS drive that the player emulates on a folder of the host.
struct DosDrive {
    char letter;
    std::string hostDirectory;
};

// Sets the process up before anything is read or written: a request to end the run (a signal,
// or Ctrl+C, Ctrl+Break or closing the console on Windows) ends it in order (Interruption.h);
// on Windows also libraries only from the system and the program's folders, no system box for
// a missing drive, and standard input and output in binary mode.
void PrepareProcess();
// Ends the process once an interrupted run has unwound, so that whoever started it sees it
// interrupted by `signal`.
[[noreturn]] void EndByInterruption(int signal);

// The system's files by its own paths, a relative one taken from the current directory.
std::unique_ptr<Os> MakeHostOs();
// The player's emulated DOS drives (DosDriveOs); throws std::invalid_argument as it does.
std::unique_ptr<Os> MakeDriveOs(std::vector<DosDrive> drives, std::string currentDirectory);

// Makes `path` the current directory; the system's reason when it cannot, else empty.
std::string ChangeDirectory(const std::string& path);
// The folder of the running program, or empty when the system does not tell it.
std::string ProgramFolder();
// Whether standard output is a terminal (a console on Windows) that a user reads as it comes.
bool StandardOutputIsTerminal();

// A file or folder that a command line names, checked before the program opens anything else.
// Each gives the system's words for what is wrong, or nothing when all is well. No file but a
// regular one is opened to check it, so that no device or FIFO is touched.
std::optional<std::string> UnreadableFileReason(const std::string& path);
// `access` as for access(2): W_OK | X_OK for a folder to write in, X_OK for one to enter.
std::optional<std::string> UnusableFolderReason(const std::string& path, int access);

}  // namespace qm
