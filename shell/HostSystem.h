#pragma once

#include "shell/HostFiles.h"
#include "shell/Os.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qm {

// What the programs need of the system they run on, given by the back end that the programs
// link: shell/posix on Linux, shell/win32 on Windows. Only the programs (app/) call these; the
// layers below are handed what they make.

// Sets the process up before anything is read or written: a request to end the run (a signal,
// or Ctrl+C, Ctrl+Break or closing the console on Windows) ends it in order (Interruption.h);
// on Windows also libraries only from the system and the program's folders, no system box for
// a missing drive, standard input and output in binary mode, and those of them that are a
// console read and written by characters, whatever its code page.
void PrepareProcess();
// Ends the process once an interrupted run has unwound, so that whoever started it sees it
// interrupted by `signal`.
[[noreturn]] void EndByInterruption(int signal);

// The system's files by its own paths, a relative one taken from the current directory.
std::unique_ptr<Os> MakeHostOs();
// The same for an Os that lays paths of its own over them; libraries are looked for in
// `libraryDirectories`, else beside the program.
std::unique_ptr<HostFiles> MakeHostFiles(std::vector<std::string> libraryDirectories = {});

// The system's words for an error that the C library gives as an errno value, such as a failed
// write to standard output: strerror's on POSIX; on Windows, FormatMessageW's for the Windows
// error that the value stands for.
std::string CLibraryErrorReason(int error);

// Makes `path` the current directory; the system's reason when it cannot, else empty.
std::string ChangeDirectory(const std::string& path);
// `path` made full from the current directory by the system's own rule, so that it leads to the
// same file once the current directory changes; `path` as it is where that cannot be told.
std::string AbsolutePath(const std::string& path);
// Whether the current directory is the folder `path` names, by whatever name.
bool IsCurrentDirectory(const std::string& path);
// The folder of the running program, or empty when the system does not tell it.
std::string ProgramFolder();
// The folder where the user keeps their own files: Documents on Windows, the home folder on
// POSIX; empty when the system does not tell it.
std::string UserDocumentsFolder();
// Whether standard output is a terminal (a console on Windows) that a user reads as it comes.
bool StandardOutputIsTerminal();

// A file or folder that a command line names, checked before the program opens anything else.
// Each gives the system's words for what is wrong, or nothing when all is well. No file but a
// regular one is opened to check it (on POSIX systems none), so that no device or FIFO is
// touched.
std::optional<std::string> UnreadableFileReason(const std::string& path);
// `access` as for access(2): W_OK | X_OK for a folder to write in, X_OK for one to enter.
std::optional<std::string> UnusableFolderReason(const std::string& path, int access);
// A name that the system would take for another, or for none: on Windows, one that ends in a
// dot or a space, which the system drops ("rec." is "rec"), or that holds a character no name
// may hold; on POSIX, none. The system's words for it, as a file of that name is refused.
std::optional<std::string> InvalidNameReason(const std::string& path);

}  // namespace qm
