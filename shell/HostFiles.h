#pragma once

#include "shell/Os.h"

#include <memory>
#include <string>
#include <vector>

namespace qm {

// The system's files by its own paths, for an Os that lays paths of its own over them
// (DosDriveOs), and for the pictures of a played run. The program's main makes them
// (HostSystem.h) and hands them in. Failures throw FileError, whose message names the file by
// `shownName`, the name the program was given.
class HostFiles {
public:
    virtual ~HostFiles() = default;

    virtual std::unique_ptr<FileHandle> OpenForReading(const std::string& hostPath,
                                                       const std::string& shownName) = 0;
    virtual std::unique_ptr<FileHandle> CreateReplacement(const std::string& hostPath,
                                                          const std::string& shownName) = 0;
    // The same for a file whose name the program makes up, such as a screenshot's, where a
    // symbolic link can only have been planted: on POSIX systems the link itself is replaced,
    // never followed.
    virtual std::unique_ptr<FileHandle> CreateOwnFile(const std::string& hostPath,
                                                      const std::string& shownName) = 0;
    // The file that CreateReplacement would replace, open for reading (see
    // Os::OpenReplacementTarget).
    virtual std::unique_ptr<FileHandle> OpenReplacementTarget(const std::string& hostPath,
                                                              const std::string& shownName) = 0;
    virtual std::unique_ptr<DraftFile> CreateDraft(const std::string& hostPath,
                                                   const std::string& shownName,
                                                   OlderDraft older) = 0;
    virtual bool IsSameFile(const std::string& first, const std::string& second) = 0;

    virtual bool IsDirectory(const std::string& hostPath) = 0;
    // The names in a directory; none when it cannot be read.
    virtual std::vector<std::string> DirectoryEntries(const std::string& hostPath) = 0;

    // Loads a library by file name from the directories given to MakeHostFiles, else from
    // beside the program; null when it is not there or cannot be loaded.
    virtual std::unique_ptr<SharedLibrary> LoadLibrary(const std::string& fileName) = 0;
};

}  // namespace qm
