#pragma once

#include "shell/Os.h"

#include <memory>
#include <string>

namespace qm {

// Files of this system, opened by their host path. Failures throw FileError, whose message
// names the file by `shownName`: the name the program was given, which may differ from the
// host path it leads to.
std::unique_ptr<FileHandle> OpenPosixFileForReading(const std::string& hostPath,
                                                    const std::string& shownName);
std::unique_ptr<FileHandle> CreatePosixFileForWriting(const std::string& hostPath,
                                                      const std::string& shownName);

// Whether both host paths lead to one existing file.
bool IsSamePosixFile(const std::string& first, const std::string& second);

}  // namespace qm
