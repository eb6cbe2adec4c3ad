#include "shell/posix/PosixFile.h"

#include "shell/FileError.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <random>
#include <system_error>
#include <utility>

namespace qm {

namespace {

// How many symbolic links in a row are followed before the target counts as a loop, as the
// system itself does.
constexpr int kMostLinks = 40;
// How much of the target's name the name of its replacement keeps, so that the replacement's
// name stays within the longest name a directory takes.
constexpr std::size_t kTemporaryStemLength = 200;

std::string Reason(int error) { return std::system_category().message(error); }

FileError Failure(const char* action, const std::string& shownName, const std::string& reason) {
    return FileError(action, shownName, reason);
}

FileError Failure(const char* action, const std::string& shownName, int error) {
    return Failure(action, shownName, Reason(error));
}

// Why a file of this type cannot be read or replaced, or nothing for a regular file.
std::optional<std::string> RefusedType(mode_t mode) {
    if (S_ISREG(mode)) return std::nullopt;
    if (S_ISDIR(mode)) return Reason(EISDIR);
    return "It is not a regular file";
}

// An open descriptor. Bytes move unchanged.
class PosixFile : public FileHandle {
public:
    PosixFile(int descriptor, std::string shownName)
        : descriptor_(descriptor), shownName_(std::move(shownName)) {}
    ~PosixFile() override {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    PosixFile(const PosixFile&) = delete;
    PosixFile& operator=(const PosixFile&) = delete;

    std::size_t Read(std::span<char> buffer) override {
        for (;;) {
            const ssize_t count = ::read(descriptor_, buffer.data(), buffer.size());
            if (count >= 0) return static_cast<std::size_t>(count);
            if (errno != EINTR) throw Failure("Cannot read", shownName_, errno);
        }
    }

    // Writes until all is written or the system takes no more. An error after part of the
    // bytes were taken shows as a short count, so the caller knows what reached the disk.
    std::size_t Write(std::span<const char> bytes) override {
        std::size_t written = 0;
        while (written < bytes.size()) {
            const ssize_t count =
                ::write(descriptor_, bytes.data() + written, bytes.size() - written);
            if (count > 0) {
                written += static_cast<std::size_t>(count);
            } else if (count < 0 && errno == EINTR) {
                continue;
            } else if (count < 0 && written == 0) {
                throw Failure("Cannot write", shownName_, errno);
            } else {
                break;
            }
        }
        return written;
    }

    void Close() override {
        const int descriptor = std::exchange(descriptor_, -1);
        if (descriptor >= 0 && ::close(descriptor) != 0) {
            throw Failure("Cannot close", shownName_, errno);
        }
    }

protected:
    int descriptor() const { return descriptor_; }
    const std::string& shownName() const { return shownName_; }

private:
    int descriptor_;
    std::string shownName_;
};

// A new file beside its target that takes the target's place at Close, or is removed.
class PosixReplacement final : public PosixFile {
public:
    PosixReplacement(int descriptor, std::string shownName, std::string temporaryPath,
                     std::string targetPath)
        : PosixFile(descriptor, std::move(shownName)),
          temporaryPath_(std::move(temporaryPath)),
          targetPath_(std::move(targetPath)) {}
    ~PosixReplacement() override {
        if (!temporaryPath_.empty()) ::unlink(temporaryPath_.c_str());
    }

    void Close() override {
        if (temporaryPath_.empty()) return;
        // Every byte on the disk before the name moves, so that a crash leaves the old file
        // or the whole new one.
        if (::fsync(descriptor()) != 0) {
            throw Failure("Cannot write", shownName(), errno);
        }
        PosixFile::Close();
        if (::rename(temporaryPath_.c_str(), targetPath_.c_str()) != 0) {
            throw Failure("Cannot replace", shownName(), errno);
        }
        temporaryPath_.clear();
    }

private:
    std::string temporaryPath_;  // empty once it has taken the target's place
    std::string targetPath_;
};

int OpenRetrying(const std::string& hostPath, int flags, mode_t mode = 0) {
    for (;;) {
        const int descriptor = ::open(hostPath.c_str(), flags, mode);
        if (descriptor >= 0 || errno != EINTR) return descriptor;
    }
}

// Hands an open descriptor to a file object, closing it should that fail.
template <typename Handle, typename... Arguments>
std::unique_ptr<Handle> Adopt(int descriptor, Arguments&&... arguments) {
    try {
        return std::make_unique<Handle>(descriptor, std::forward<Arguments>(arguments)...);
    } catch (...) {
        ::close(descriptor);
        throw;
    }
}

std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The file that a path finally leads to, following symbolic links in its last part; a link
// that leads nowhere yet gives the path where the file would be made. Throws FileError.
std::string FollowLinks(std::string path, const std::string& shownName) {
    for (int hop = 0; hop < kMostLinks; ++hop) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
        std::string target(static_cast<std::size_t>(status.st_size) + 1, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0) throw Failure("Cannot create", shownName, errno);
        target.resize(static_cast<std::size_t>(length));
        path = target.starts_with('/') ? target : DirectoryOf(path) + target;
    }
    throw Failure("Cannot create", shownName, ELOOP);
}

// A name for a new file beside `targetPath` that no other file is likely to have.
std::string TemporaryPathBeside(const std::string& targetPath) {
    thread_local std::mt19937_64 random{std::random_device{}()};
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string suffix(12, ' ');
    for (char& letter : suffix) letter = kLetters[random() % (sizeof kLetters - 1)];
    const std::string directory = DirectoryOf(targetPath);
    const std::string name = targetPath.substr(directory.size(), kTemporaryStemLength);
    return directory + '.' + name + '.' + suffix + ".new";
}

// Makes the new file beside the target, refusing any file that is already there. Throws
// FileError.
int CreateTemporaryFile(const std::string& targetPath, mode_t mode, const std::string& shownName,
                        std::string& temporaryPath) {
    for (;;) {
        temporaryPath = TemporaryPathBeside(targetPath);
        const int descriptor =
            OpenRetrying(temporaryPath, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (descriptor >= 0) return descriptor;
        if (errno != EEXIST) throw Failure("Cannot create", shownName, errno);
    }
}

}  // namespace

std::unique_ptr<FileHandle> OpenPosixFileForReading(const std::string& hostPath,
                                                    const std::string& shownName) {
    // Without O_NONBLOCK, opening a pipe waits for a writer that may never come.
    const int descriptor = OpenRetrying(hostPath, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) throw Failure("Cannot open", shownName, errno);
    auto file = Adopt<PosixFile>(descriptor, shownName);
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) throw Failure("Cannot open", shownName, errno);
    if (const auto refused = RefusedType(status.st_mode)) {
        throw Failure("Cannot open", shownName, *refused);
    }
    // A regular file never makes a read wait; the flag is dropped only to read plainly.
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return file;
}

std::unique_ptr<FileHandle> CreatePosixReplacement(const std::string& hostPath,
                                                   const std::string& shownName) {
    const std::string targetPath = FollowLinks(hostPath, shownName);
    struct stat status {};
    const bool replacing = ::stat(targetPath.c_str(), &status) == 0;
    if (!replacing && errno != ENOENT) throw Failure("Cannot create", shownName, errno);
    if (replacing) {
        if (const auto refused = RefusedType(status.st_mode)) {
            throw Failure("Cannot replace", shownName, *refused);
        }
        // Renaming over a file asks only for the folder's permission, yet a file that may not
        // be written is one its owner wants kept.
        if (::faccessat(AT_FDCWD, targetPath.c_str(), W_OK, AT_EACCESS) != 0) {
            throw Failure("Cannot replace", shownName, errno);
        }
    }

    // Never more open than the file it replaces; a new file gets what the umask leaves.
    const mode_t mode = replacing ? (status.st_mode & 0777) : 0666;
    std::string temporaryPath;
    const int descriptor = CreateTemporaryFile(targetPath, mode, shownName, temporaryPath);
    std::unique_ptr<PosixReplacement> file;
    try {
        file = Adopt<PosixReplacement>(descriptor, shownName, temporaryPath, targetPath);
    } catch (...) {
        ::unlink(temporaryPath.c_str());
        throw;
    }
    // The bits that the umask took away come back. A file system without permission bits
    // refuses this, and its files all have the same anyway.
    if (replacing) ::fchmod(descriptor, status.st_mode & 07777);
    return file;
}

bool IsSamePosixFile(const std::string& first, const std::string& second) {
    struct stat firstStatus {};
    struct stat secondStatus {};
    if (::stat(first.c_str(), &firstStatus) != 0) return false;
    if (::stat(second.c_str(), &secondStatus) != 0) return false;
    return firstStatus.st_dev == secondStatus.st_dev && firstStatus.st_ino == secondStatus.st_ino;
}

// Drafts: a visible file beside the target that a crash leaves as it stands.

namespace {

class PosixDraft final : public DraftFile {
public:
    PosixDraft(int descriptor, const std::string& shownName, std::string draftPath,
               std::string targetPath)
        : descriptor_(descriptor),
          file_(descriptor, shownName + std::string(kDraftSuffix)),
          shownName_(shownName),
          draftPath_(std::move(draftPath)),
          targetPath_(std::move(targetPath)) {}

    std::size_t Write(std::span<const char> bytes) override { return file_.Write(bytes); }

    void Publish() override {
        Finish();
        if (::rename(draftPath_.c_str(), targetPath_.c_str()) != 0) {
            throw Failure("Cannot replace", shownName_, errno);
        }
    }

    bool PublishIfNew() override {
        Finish();
        if (::renameat2(AT_FDCWD, draftPath_.c_str(), AT_FDCWD, targetPath_.c_str(),
                        RENAME_NOREPLACE) == 0) {
            return true;
        }
        if (errno == EEXIST) return false;
        if (errno != EINVAL && errno != ENOSYS) throw Failure("Cannot create", shownName_, errno);
        // A file system that cannot rename without replacing can still give a second name.
        if (::link(draftPath_.c_str(), targetPath_.c_str()) != 0) {
            if (errno == EEXIST) return false;
            throw Failure("Cannot create", shownName_, errno);
        }
        ::unlink(draftPath_.c_str());
        return true;
    }

private:
    // Every byte on the disk before the name moves, so that a crash leaves a whole file.
    void Finish() {
        if (::fsync(descriptor_) != 0) throw Failure("Cannot write", shownName_, errno);
        file_.Close();
    }

    int descriptor_;
    PosixFile file_;
    std::string shownName_;
    std::string draftPath_;
    std::string targetPath_;
};

}  // namespace

std::unique_ptr<DraftFile> CreatePosixDraft(const std::string& hostPath,
                                            const std::string& shownName) {
    const std::string targetPath = FollowLinks(hostPath, shownName);
    struct stat status {};
    const bool replacing = ::stat(targetPath.c_str(), &status) == 0;
    if (!replacing && errno != ENOENT) throw Failure("Cannot create", shownName, errno);
    if (replacing) {
        if (const auto refused = RefusedType(status.st_mode)) {
            throw Failure("Cannot replace", shownName, *refused);
        }
        if (::faccessat(AT_FDCWD, targetPath.c_str(), W_OK, AT_EACCESS) != 0) {
            throw Failure("Cannot replace", shownName, errno);
        }
    }
    const std::string draftPath = targetPath + std::string(kDraftSuffix);
    const std::string shownDraft = shownName + std::string(kDraftSuffix);
    const mode_t mode = replacing ? (status.st_mode & 0777) : 0666;
    std::string temporaryPath;
    const int descriptor = CreateTemporaryFile(draftPath, mode, shownDraft, temporaryPath);
    // Made whole under another name and then renamed, so that whoever reads an older draft of
    // that name (a run resuming it) goes on reading the older one.
    if (::rename(temporaryPath.c_str(), draftPath.c_str()) != 0) {
        const int error = errno;
        ::close(descriptor);
        ::unlink(temporaryPath.c_str());
        throw Failure("Cannot create", shownDraft, error);
    }
    if (replacing) ::fchmod(descriptor, status.st_mode & 07777);
    return Adopt<PosixDraft>(descriptor, shownName, draftPath, targetPath);
}

}  // namespace qm
