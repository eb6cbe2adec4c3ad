#pragma once

#include "shell/Os.h"

#include <sys/types.h>

#include <functional>
#include <memory>
#include <string>

namespace qm {

// Files of this system, opened by their host path. Failures throw FileError, whose message
// names the file by `shownName`: the name the program was given, which may differ from the
// host path it leads to.

// What the regular-file functions below return for a file of another kind than a regular file
// or a directory: a pipe, a device, a socket.
inline constexpr int kNotARegularFile = -2;

// Opens the regular file at `hostPath` for reading without waiting, and returns its descriptor;
// -1 with errno set where that fails (EISDIR for a directory), kNotARegularFile for another kind
// of file. Nothing but a regular file is ever opened: the path is first opened as a path alone
// (O_PATH), which neither opens a device nor waits for a pipe's writer, and only once that
// descriptor shows a regular file is the same file opened through it, which no other file can
// take the place of meanwhile. O_NONBLOCK stays: a file that passes for regular yet would make
// a read wait (a kernel log) fails that read instead.
int OpenRegularFileForReading(const std::string& hostPath);

// Whether the file at `hostPath` is a regular file that this user may read, found as
// OpenRegularFileForReading finds it but not opened: 0 where it is, else as that returns.
int CheckRegularFileForReading(const std::string& hostPath);

// A regular file, opened for reading without waiting (OpenRegularFileForReading).
std::unique_ptr<FileHandle> OpenPosixFileForReading(const std::string& hostPath,
                                                    const std::string& shownName);

// Opens an unnamed new file (O_TMPFILE) in `directory` for writing, or returns -1 with errno set.
int OpenUnnamedFile(int directory, mode_t mode);
using UnnamedFileOpener = std::function<int(int directory, mode_t mode)>;

// What a replacement does with a symbolic link at its path: replaces the file the link leads to
// (as Os::CreateReplacement does), or the link itself, so that nothing else is written: for a
// file whose name the program makes up, where a link can only have been planted.
enum class AtALink { Follow, Replace };

// A new version of the file at `hostPath` (see Os::CreateReplacement), written into a new file
// in the same directory: an unnamed one that `openUnnamed` opens, or where the file system has
// none, a hidden file named ".NAME.XXXXXXXXXXXX.new". It is given what of the target's owner,
// group, permissions and extended attributes (ACLs among them) the user may set. At Close it is
// synced, named if it has no name, renamed over the target, and the directory synced.
std::unique_ptr<FileHandle> CreatePosixReplacement(
    const std::string& hostPath, const std::string& shownName, AtALink atALink = AtALink::Follow,
    const UnnamedFileOpener& openUnnamed = OpenUnnamedFile);

// The file that CreatePosixReplacement(hostPath, shownName) would replace, open for reading, or
// null where there is none yet (see Os::OpenReplacementTarget).
std::unique_ptr<FileHandle> OpenPosixReplacementTarget(const std::string& hostPath,
                                                       const std::string& shownName);

// A draft of the file at `hostPath`, beside it (see Os::CreateDraft).
std::unique_ptr<DraftFile> CreatePosixDraft(const std::string& hostPath,
                                            const std::string& shownName, OlderDraft older);

// Whether both host paths lead to one existing file.
bool IsSamePosixFile(const std::string& first, const std::string& second);

}  // namespace qm
