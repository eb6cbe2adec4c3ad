#pragma once

#include "shell/HostFiles.h"
#include "shell/Os.h"

#include <string>
#include <string_view>
#include <vector>

namespace qm {

// A DOS drive that the player emulates on a folder of the host.
struct DosDrive {
    char letter;
    std::string hostDirectory;
};

// The player's emulated DOS drives. Every path handed in is a DOS path: full ("C:\a\b.htm"),
// drive-relative ("C:a.htm"), rooted on the current drive ("\a\b") or relative to the current
// directory ("a\b"), with "\" or "/" between its parts. Each part is looked up on the host
// without regard to case; a part that is not there is used as written, so a new file gets the
// name typed. ".." never leaves the drive's host directory. The host's files are reached through
// the host files handed in (HostFiles.h), so the drives are emulated on Linux and Windows alike.
class DosDriveOs final : public Os {
public:
    // `currentDirectory` is a full DOS path such as "C:\WEB"; empty means the root of the first
    // drive. Files and libraries are reached through `host`, which must outlive this. Throws
    // std::invalid_argument for no drives, a bad or repeated drive letter, a host directory that
    // is not there, or a current directory that is not a directory on one of the drives.
    DosDriveOs(HostFiles& host, std::vector<DosDrive> drives, std::string currentDirectory);

    std::unique_ptr<FileHandle> OpenForReading(const std::string& path) override;
    std::unique_ptr<FileHandle> CreateReplacement(const std::string& path) override;
    std::unique_ptr<FileHandle> OpenReplacementTarget(const std::string& path) override;
    std::unique_ptr<DraftFile> CreateDraft(const std::string& path, OlderDraft older) override;
    bool IsSameFile(const std::string& first, const std::string& second) override;

    std::string CurrentDirectory() override;
    const PathRules& Paths() const override;

    std::unique_ptr<SharedLibrary> LoadLibrary(const std::string& fileName) override;

private:
    // A place on a drive: the drive's letter and the directories and file below its root.
    struct Location {
        char drive;
        std::vector<std::string> parts;
    };

    const DosDrive* FindDrive(char letter) const;
    // Where a DOS path leads; throws FileError for a drive that does not exist.
    Location Locate(std::string_view path) const;
    std::string HostPath(const Location& location) const;
    std::string HostPath(std::string_view path) const { return HostPath(Locate(path)); }
    // The name of the entry of a host directory that `name` means (see HostPath).
    std::string HostEntryName(const std::string& directory, const std::string& name) const;

    HostFiles& host_;
    std::vector<DosDrive> drives_;
    Location current_;
};

}  // namespace qm
