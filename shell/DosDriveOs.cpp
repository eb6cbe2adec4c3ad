#include "shell/DosDriveOs.h"

#include "shell/FileError.h"
#include "shell/PathRules.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace qm {

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool HasDrive(std::string_view path) { return path.size() >= 2 && path[1] == ':'; }

char UpperLetter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsDriveLetter(char c) { return UpperLetter(c) >= 'A' && UpperLetter(c) <= 'Z'; }

std::string DriveName(char letter) { return std::string(1, UpperLetter(letter)) + ':'; }

// Adds the parts of a path to `parts`: "." and empty parts are skipped, ".." goes up but never
// above the root.
void AddParts(std::vector<std::string>& parts, std::string_view path) {
    while (!path.empty()) {
        std::size_t end = 0;
        while (end < path.size() && !IsSeparator(path[end])) ++end;
        const std::string_view part = path.substr(0, end);
        path.remove_prefix(end == path.size() ? end : end + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
            continue;
        }
        parts.emplace_back(part);
    }
}

}  // namespace

DosDriveOs::DosDriveOs(HostFiles& host, std::vector<DosDrive> drives, std::string currentDirectory)
    : host_(host) {
    if (drives.empty()) throw std::invalid_argument("No drive is given.");
    for (DosDrive& drive : drives) {
        if (!IsDriveLetter(drive.letter)) {
            throw std::invalid_argument("\"" + std::string(1, drive.letter) +
                                        "\" is not a drive letter.");
        }
        drive.letter = UpperLetter(drive.letter);
        if (FindDrive(drive.letter) != nullptr) {
            throw std::invalid_argument("Drive " + DriveName(drive.letter) + " is given twice.");
        }
        if (!host_.IsDirectory(drive.hostDirectory)) {
            throw std::invalid_argument("The directory \"" + drive.hostDirectory + "\" of drive " +
                                        DriveName(drive.letter) + " does not exist.");
        }
        drives_.push_back(std::move(drive));
    }

    current_ = {drives_.front().letter, {}};
    if (currentDirectory.empty()) return;
    const bool isFullPath = HasDrive(currentDirectory) && currentDirectory.size() > 2 &&
                            IsSeparator(currentDirectory[2]);
    if (!isFullPath || FindDrive(UpperLetter(currentDirectory[0])) == nullptr) {
        throw std::invalid_argument("The current directory \"" + currentDirectory +
                                    "\" is not a full path on one of the drives.");
    }
    current_ = Locate(currentDirectory);
    if (!host_.IsDirectory(HostPath(current_))) {
        throw std::invalid_argument("The current directory \"" + currentDirectory +
                                    "\" does not exist.");
    }
}

std::unique_ptr<FileHandle> DosDriveOs::OpenForReading(const std::string& path) {
    return host_.OpenForReading(HostPath(path), path);
}

std::unique_ptr<FileHandle> DosDriveOs::CreateReplacement(const std::string& path) {
    return host_.CreateReplacement(HostPath(path), path);
}

std::unique_ptr<FileHandle> DosDriveOs::OpenReplacementTarget(const std::string& path) {
    return host_.OpenReplacementTarget(HostPath(path), path);
}

std::unique_ptr<DraftFile> DosDriveOs::CreateDraft(const std::string& path, OlderDraft older) {
    return host_.CreateDraft(HostPath(path), path, older);
}

bool DosDriveOs::IsSameFile(const std::string& first, const std::string& second) {
    try {
        return host_.IsSameFile(HostPath(first), HostPath(second));
    } catch (const FileError&) {
        return false;  // A path on a drive that does not exist leads to no file.
    }
}

std::string DosDriveOs::CurrentDirectory() {
    std::string directory = DriveName(current_.drive) + '\\';
    for (std::size_t i = 0; i < current_.parts.size(); ++i) {
        if (i > 0) directory += '\\';
        directory += current_.parts[i];
    }
    return directory;
}

const PathRules& DosDriveOs::Paths() const { return PathRules::Dos(); }

std::unique_ptr<SharedLibrary> DosDriveOs::LoadLibrary(const std::string& fileName) {
    return host_.LoadLibrary(fileName);
}

const DosDrive* DosDriveOs::FindDrive(char letter) const {
    for (const DosDrive& drive : drives_) {
        if (drive.letter == letter) return &drive;
    }
    return nullptr;
}

DosDriveOs::Location DosDriveOs::Locate(std::string_view path) const {
    Location location = current_;
    if (HasDrive(path)) {
        const char letter = UpperLetter(path[0]);
        if (FindDrive(letter) == nullptr) {
            throw FileError("There is no drive " + DriveName(letter) + ".");
        }
        if (letter != current_.drive) location = {letter, {}};
        path.remove_prefix(2);
    }
    if (!path.empty() && IsSeparator(path.front())) location.parts.clear();
    AddParts(location.parts, path);
    return location;
}

// The same name when the directory has it, else one that differs only in case (the first in
// byte order, when several do), else `name` itself.
std::string DosDriveOs::HostEntryName(const std::string& directory, const std::string& name) const {
    const std::string lowerName = AnsiLower(name);
    std::optional<std::string> match;
    for (std::string& entryName : host_.DirectoryEntries(directory)) {
        if (entryName == name) return name;
        if (AnsiLower(entryName) == lowerName && (!match || entryName < *match)) {
            match = std::move(entryName);
        }
    }
    return match.value_or(name);
}

std::string DosDriveOs::HostPath(const Location& location) const {
    std::string hostPath = FindDrive(location.drive)->hostDirectory;
    for (const std::string& part : location.parts) {
        const std::string entryName = HostEntryName(hostPath, part);
        hostPath += '/';
        hostPath += entryName;
    }
    return hostPath;
}

}  // namespace qm
