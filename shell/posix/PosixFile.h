#pragma once

#include "shell/Os.h"

#include <memory>
#include <string>

namespace qm {

// Files of this system, opened by their host path. Failures throw FileError, whose message
// names the file by `shownName`: the name the program was given, which may differ from the
// host path it leads to.

// A regular file, opened for reading without waiting: a pipe, a device or a directory is
// refused at once.
std::unique_ptr<FileHandle> OpenPosixFileForReading(const std::string& hostPath,
                                                    const std::string& shownName);
// A new version of the file at `hostPath`, written into a new file in the same directory, then
// synced, closed and renamed over the target at Close (see Os::CreateReplacement).
std::unique_ptr<FileHandle> CreatePosixReplacement(const std::string& hostPath,
                                                   const std::string& shownName);

// A draft of the file at `hostPath`, beside it (see Os::CreateDraft).
std::unique_ptr<DraftFile> CreatePosixDraft(const std::string& hostPath,
                                            const std::string& shownName);

// Whether both host paths lead to one existing file.
bool IsSamePosixFile(const std::string& first, const std::string& second);

}  // namespace qm
