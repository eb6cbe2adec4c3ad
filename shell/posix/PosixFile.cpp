#include "shell/posix/PosixFile.h"

#include "shell/FileError.h"

#include "shell/Interruption.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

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

// Owns an open descriptor until it is handed on.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    // Keeps errno, which the failure that gives the descriptor up has set.
    ~Descriptor() {
        const int error = errno;
        if (descriptor_ >= 0) ::close(descriptor_);
        errno = error;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    int get() const { return descriptor_; }
    int release() { return std::exchange(descriptor_, -1); }

private:
    int descriptor_;
};

constexpr const char* kNotRegularReason = "It is not a regular file";

// Why a file of this type cannot be read or replaced, or nothing for a regular file.
std::optional<std::string> RefusedType(mode_t mode) {
    if (S_ISREG(mode)) return std::nullopt;
    if (S_ISDIR(mode)) return Reason(EISDIR);
    return kNotRegularReason;
}

// An open descriptor. Bytes move unchanged. A request to end the run (Interruption.h) stops a
// read or a write before it starts, and a signal that breaks one off is such a request.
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
            ThrowIfInterrupted();
            const ssize_t count = ::read(descriptor_, buffer.data(), buffer.size());
            if (count >= 0) return static_cast<std::size_t>(count);
            if (errno != EINTR) throw Failure("Cannot read", shownName_, errno);
        }
    }

    // A write that the system cuts short is followed by another for the rest, which fails with
    // the reason, so that a full disk says "No space left on device" and a file past its size
    // limit "File too large".
    void WriteAll(std::span<const char> bytes) override {
        while (!bytes.empty()) {
            ThrowIfInterrupted();
            const ssize_t count = ::write(descriptor_, bytes.data(), bytes.size());
            if (count > 0) {
                bytes = bytes.subspan(static_cast<std::size_t>(count));
            } else if (count == 0) {
                throw Failure("Cannot write", shownName_, std::string(kNoBytesTaken));
            } else if (errno != EINTR) {
                throw Failure("Cannot write", shownName_, errno);
            }
        }
    }

    std::uint64_t Size() override {
        struct stat status {};
        if (::fstat(descriptor_, &status) != 0) throw Failure("Cannot read", shownName_, errno);
        return static_cast<std::uint64_t>(status.st_size);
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

int OpenRetrying(int directory, const std::string& path, int flags, mode_t mode = 0) {
    for (;;) {
        const int descriptor = ::openat(directory, path.c_str(), flags, mode);
        if (descriptor >= 0 || errno != EINTR) return descriptor;
    }
}

// The directory part of a path as it was written, its trailing slash kept ("a//b" gives "a//",
// "b" nothing), so that the name after it is the path's own bytes.
std::string DirectoryOf(const std::string& path) {
    return std::filesystem::path(path).remove_filename().native();
}

// A name for a new file beside `targetName` in its directory that no other file is likely to
// have. Not mkostemp's: that makes the file with no permissions for others, where a new page gets
// what the umask leaves, which only creating it with that mode gives without a race.
std::string TemporaryNameBeside(const std::string& targetName) {
    thread_local std::mt19937_64 random{std::random_device{}()};
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string suffix(12, ' ');
    for (char& letter : suffix) letter = kLetters[random() % (sizeof kLetters - 1)];
    return '.' + targetName.substr(0, kTemporaryStemLength) + '.' + suffix + ".new";
}

// Makes a new name beside `targetName` with `makeName`, which is false when the name was taken,
// and returns it. Throws FileError.
template <typename MakeName>
std::string NameNewFile(const std::string& targetName, const std::string& shownName,
                        MakeName&& makeName) {
    for (;;) {
        std::string name = TemporaryNameBeside(targetName);
        if (makeName(name)) return name;
        if (errno != EEXIST) throw Failure("Cannot create", shownName, errno);
    }
}

// The path in /proc that leads to the file that `descriptor` holds open, whatever its name is
// now.
std::string PathByDescriptor(int descriptor) {
    return "/proc/self/fd/" + std::to_string(descriptor);
}

// Links an unnamed file (O_TMPFILE) into a directory. Through /proc, which any user may; the
// file's own descriptor serves only those who may look up any file by its descriptor.
bool LinkUnnamedFile(int descriptor, int directory, const std::string& name) {
    const std::string byDescriptor = PathByDescriptor(descriptor);
    if (::linkat(AT_FDCWD, byDescriptor.c_str(), directory, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        return true;
    }
    if (errno == EEXIST) return false;
    return ::linkat(descriptor, "", directory, name.c_str(), AT_EMPTY_PATH) == 0;
}

// The file being replaced, as it was when the replacement began.
struct Target {
    std::string directory;  // with its trailing slash, or empty for the current directory
    std::string name;
    std::optional<struct stat> status;  // none for a new file
};

// A new file beside its target that takes the target's place at Close, or is given up. Where
// the file system can, it has no name until it is whole (O_TMPFILE), so that nothing is left of
// it, whatever ends the run; elsewhere it is a hidden file, removed when given up.
class PosixReplacement final : public PosixFile {
public:
    PosixReplacement(int descriptor, std::string shownName, int directory, std::string targetName,
                     std::string temporaryName)
        : PosixFile(descriptor, std::move(shownName)),
          directory_(directory),
          targetName_(std::move(targetName)),
          temporaryName_(std::move(temporaryName)) {}
    ~PosixReplacement() override {
        if (!temporaryName_.empty()) ::unlinkat(directory_, temporaryName_.c_str(), 0);
        if (directory_ >= 0) ::close(directory_);
    }

    void Close() override {
        if (directory_ < 0) return;
        // Every byte on the disk before the file has its name, so that a crash leaves the old
        // file or the whole new one.
        if (::fsync(descriptor()) != 0) throw Failure("Cannot write", shownName(), errno);
        if (temporaryName_.empty()) {
            temporaryName_ = NameNewFile(targetName_, shownName(), [this](const std::string& name) {
                return LinkUnnamedFile(descriptor(), directory_, name);
            });
        }
        PosixFile::Close();
        if (::renameat(directory_, temporaryName_.c_str(), directory_, targetName_.c_str()) != 0) {
            throw Failure("Cannot replace", shownName(), errno);
        }
        temporaryName_.clear();
        // The new name on the disk too; a directory that cannot be synced (some network file
        // systems) has done all it can.
        const int directory = std::exchange(directory_, -1);
        const bool synced = ::fsync(directory) == 0 || errno == EINVAL;
        const int error = errno;
        ::close(directory);
        if (!synced) throw Failure("Cannot write", shownName(), error);
    }

private:
    int directory_;  // -1 once the replacement has taken the target's place
    std::string targetName_;
    std::string temporaryName_;  // empty while the file has no name
};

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

// The status of the file at `path` itself, a link not followed; none where there is none.
std::optional<struct stat> StatusOf(const std::filesystem::path& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return std::nullopt;
    return status;
}

// Whether a replacement may go through the symbolic link `link` to what it leads to: a link of
// this user's own, or one whose owner owns what it leads to as well (as the system decides
// for a link in a folder that anyone may write). Any other link can have been planted to make
// this run replace a file that the link's owner may not: root's, a page in another's folder.
bool MayFollowLink(const struct stat& link, const std::optional<struct stat>& leadsTo) {
    return link.st_uid == ::geteuid() || (leadsTo && leadsTo->st_uid == link.st_uid);
}

// The file that a path finally leads to, following symbolic links in its last part; a link
// that leads nowhere yet gives the path where the file would be made. A link that may not be
// followed (MayFollowLink) is refused by its name. Throws FileError.
std::string FollowLinks(const std::string& hostPath, const std::string& shownName) {
    std::filesystem::path path(hostPath);
    for (int hop = 0; hop < kMostLinks; ++hop) {
        const std::optional<struct stat> link = StatusOf(path);
        if (!link || !S_ISLNK(link->st_mode)) return path.native();
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error) throw Failure("Cannot create", shownName, error.value());
        const std::string linkName = hop == 0 ? shownName : path.native();
        // A relative target is found from the link's directory, which keeps its bytes as they
        // were written (parent_path() would drop a doubled slash); an absolute one replaces it.
        path.replace_filename(target);
        if (!MayFollowLink(*link, StatusOf(path))) {
            throw Failure("Cannot replace", shownName,
                          "The symbolic link \"" + linkName + "\" belongs to another user");
        }
    }
    throw Failure("Cannot create", shownName, ELOOP);
}

// What a replacement may take the place of, as it is now. Throws FileError.
Target FindTarget(const std::string& hostPath, const std::string& shownName, AtALink atALink) {
    const std::string path =
        atALink == AtALink::Follow ? FollowLinks(hostPath, shownName) : hostPath;
    Target target{DirectoryOf(path), {}, std::nullopt};
    target.name = path.substr(target.directory.size());
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        if (errno != ENOENT) throw Failure("Cannot create", shownName, errno);
        return target;
    }
    // Only a link that is itself to be replaced is left here; it has nothing to keep.
    if (S_ISLNK(status.st_mode)) return target;
    if (const auto refused = RefusedType(status.st_mode)) {
        throw Failure("Cannot replace", shownName, *refused);
    }
    // Renaming over a file asks only for the folder's permission, yet a file that may not be
    // written is one its owner wants kept.
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
        throw Failure("Cannot replace", shownName, errno);
    }
    target.status = status;
    return target;
}

// Whether O_TMPFILE failed because the file system has no unnamed files, rather than for a
// reason that a named file would meet too.
bool HasNoUnnamedFiles(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

}  // namespace

int OpenUnnamedFile(int directory, mode_t mode) {
    return OpenRetrying(directory, ".", O_WRONLY | O_TMPFILE | O_CLOEXEC, mode);
}

namespace {

// The attributes of `path` that the file system keeps beside its bytes (POSIX ACLs among them),
// by name; none where it keeps none. Throws FileError.
std::vector<std::pair<std::string, std::string>> ExtendedAttributes(const std::string& path,
                                                                    const std::string& shownName) {
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string names;
    for (;;) {
        const ssize_t size = ::listxattr(path.c_str(), nullptr, 0);
        if (size < 0 && (errno == ENOTSUP || errno == ENOSYS)) return attributes;
        if (size < 0) throw Failure("Cannot replace", shownName, errno);
        names.resize(static_cast<std::size_t>(size));
        const ssize_t listed = ::listxattr(path.c_str(), names.data(), names.size());
        if (listed >= 0) {
            names.resize(static_cast<std::size_t>(listed));
            break;
        }
        if (errno != ERANGE) throw Failure("Cannot replace", shownName, errno);
    }
    std::size_t at = 0;
    while (at < names.size()) {
        const std::size_t end = std::min(names.find('\0', at), names.size());
        const std::string name = names.substr(at, end - at);
        at = end + 1;
        std::string value;
        for (;;) {
            const ssize_t size = ::getxattr(path.c_str(), name.c_str(), nullptr, 0);
            if (size < 0) break;  // gone meanwhile, or not ours to read
            value.resize(static_cast<std::size_t>(size));
            const ssize_t read = ::getxattr(path.c_str(), name.c_str(), value.data(), value.size());
            if (read >= 0) {
                value.resize(static_cast<std::size_t>(read));
                attributes.emplace_back(name, value);
                break;
            }
            if (errno != ERANGE) break;
        }
    }
    return attributes;
}

// Gives the new file what of the old one's owner, group, permissions and extended attributes
// this user may set; the rest is left as creating the file made it. Throws FileError.
void KeepWhatTheTargetHad(int descriptor, const std::string& targetPath, const struct stat& old,
                          const std::string& shownName) {
    // Before the permissions: a change of owner clears the set-user-ID and set-group-ID bits.
    if (::fchown(descriptor, old.st_uid, old.st_gid) != 0) {
        // Only root gives a file away; the group may still be one of the user's.
        [[maybe_unused]] const int ignored =
            ::fchown(descriptor, static_cast<uid_t>(-1), old.st_gid);
    }
    // The bits that the umask took away come back. A file system without permission bits
    // refuses this, and its files all have the same anyway.
    ::fchmod(descriptor, old.st_mode & 07777);
    for (const auto& [name, value] : ExtendedAttributes(targetPath, shownName)) {
        if (::fsetxattr(descriptor, name.c_str(), value.data(), value.size(), 0) == 0) continue;
        // Attributes of a name space that is not the user's (trusted, security) stay behind.
        if (errno == ENOTSUP || errno == EPERM || errno == EACCES) continue;
        throw Failure("Cannot create", shownName, errno);
    }
}

// The regular file at `hostPath` as a path alone (O_PATH), which opens nothing, or -1 with errno
// set or kNotARegularFile (see OpenRegularFileForReading).
int FindRegularFile(const std::string& hostPath) {
    Descriptor found(OpenRetrying(AT_FDCWD, hostPath, O_PATH | O_CLOEXEC));
    if (found.get() < 0) return -1;
    struct stat status {};
    if (::fstat(found.get(), &status) != 0) return -1;
    if (S_ISDIR(status.st_mode)) {
        errno = EISDIR;
        return -1;
    }
    if (!S_ISREG(status.st_mode)) return kNotARegularFile;
    return found.release();
}

}  // namespace

int OpenRegularFileForReading(const std::string& hostPath) {
    const Descriptor found(FindRegularFile(hostPath));
    if (found.get() < 0) return found.get();
    return OpenRetrying(AT_FDCWD, PathByDescriptor(found.get()),
                        O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

int CheckRegularFileForReading(const std::string& hostPath) {
    const Descriptor found(FindRegularFile(hostPath));
    if (found.get() < 0) return found.get();
    return ::faccessat(AT_FDCWD, PathByDescriptor(found.get()).c_str(), R_OK, AT_EACCESS);
}

std::unique_ptr<FileHandle> OpenPosixFileForReading(const std::string& hostPath,
                                                    const std::string& shownName) {
    const int descriptor = OpenRegularFileForReading(hostPath);
    if (descriptor == kNotARegularFile) throw Failure("Cannot open", shownName, kNotRegularReason);
    if (descriptor < 0) throw Failure("Cannot open", shownName, errno);
    return Adopt<PosixFile>(descriptor, shownName);
}

std::unique_ptr<FileHandle> CreatePosixReplacement(const std::string& hostPath,
                                                   const std::string& shownName, AtALink atALink,
                                                   const UnnamedFileOpener& openUnnamed) {
    const Target target = FindTarget(hostPath, shownName, atALink);
    const std::string directoryPath = target.directory.empty() ? "." : target.directory;
    Descriptor directory(OpenRetrying(AT_FDCWD, directoryPath, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() < 0) throw Failure("Cannot create", shownName, errno);

    // Never more open than the file it replaces; a new file gets what the umask leaves.
    const mode_t mode = target.status ? (target.status->st_mode & 0777) : 0666;
    std::string temporaryName;
    Descriptor file(openUnnamed(directory.get(), mode));
    if (file.get() < 0 && HasNoUnnamedFiles(errno)) {
        temporaryName = NameNewFile(target.name, shownName, [&](const std::string& name) {
            file = Descriptor(OpenRetrying(
                directory.get(), name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
            return file.get() >= 0;
        });
    }
    if (file.get() < 0) throw Failure("Cannot create", shownName, errno);
    const int descriptor = file.get();
    std::unique_ptr<PosixReplacement> replacement;
    try {
        replacement = std::make_unique<PosixReplacement>(
            file.release(), shownName, directory.release(), target.name, temporaryName);
    } catch (...) {
        ::close(descriptor);
        throw;
    }
    if (target.status) {
        KeepWhatTheTargetHad(descriptor, target.directory + target.name, *target.status, shownName);
    }
    return replacement;
}

std::unique_ptr<FileHandle> OpenPosixReplacementTarget(const std::string& hostPath,
                                                       const std::string& shownName) {
    const Target target = FindTarget(hostPath, shownName, AtALink::Follow);
    if (!target.status) return nullptr;
    // The replacement is made in the target's folder.
    const std::string directory = target.directory.empty() ? "." : target.directory;
    if (::faccessat(AT_FDCWD, directory.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        throw Failure("Cannot create", shownName, errno);
    }
    return OpenPosixFileForReading(target.directory + target.name, shownName);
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

// Renames `from` to `to` where no file has that name yet; false, with errno set, where that
// fails (EEXIST: the name is taken).
bool RenameIfNew(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system that cannot rename without replacing can still give a second name.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

class PosixDraft final : public DraftFile {
public:
    PosixDraft(int descriptor, const std::string& shownName, const std::string& shownTarget,
               int number, std::string targetPath)
        : descriptor_(descriptor),
          file_(descriptor, shownTarget + DraftSuffix(number)),
          shownName_(shownName),
          shownDraft_(shownTarget + DraftSuffix(number)),
          shownFirst_(shownTarget + DraftSuffix(1)),
          draftPath_(targetPath + DraftSuffix(number)),
          targetPath_(std::move(targetPath)) {}

    void WriteAll(std::span<const char> bytes) override { file_.WriteAll(bytes); }

    void Publish() override {
        Finish();
        if (::rename(draftPath_.c_str(), targetPath_.c_str()) != 0) {
            throw Failure("Cannot replace", shownName_, errno);
        }
        file_.Close();
    }

    bool PublishIfNew() override {
        Finish();
        if (RenameIfNew(draftPath_, targetPath_)) {
            file_.Close();
            return true;
        }
        if (errno == EEXIST) return false;
        throw Failure("Cannot create", shownName_, errno);
    }

    void Remove() override {
        ThrowIfNotOurs();
        ::unlink(draftPath_.c_str());
        file_.Close();
    }

    const std::string& Name() const override { return shownDraft_; }
    const std::string& FirstName() const override { return shownFirst_; }

private:
    // Every byte on the disk before the name moves, so that a crash leaves a whole file. The
    // draft stays open, and so locked, until it has moved.
    void Finish() {
        if (::fsync(descriptor_) != 0) throw Failure("Cannot write", shownName_, errno);
        ThrowIfNotOurs();
    }

    // Refuses to move or remove whatever has taken the draft's name meanwhile (another run's).
    void ThrowIfNotOurs() const {
        struct stat ours {};
        struct stat named {};
        if (::fstat(descriptor_, &ours) != 0) throw Failure("Cannot write", shownDraft_, errno);
        if (::lstat(draftPath_.c_str(), &named) != 0) {
            throw Failure("Cannot write", shownDraft_, errno);
        }
        if (named.st_dev != ours.st_dev || named.st_ino != ours.st_ino) {
            throw Failure("Cannot write", shownDraft_, std::string(kDraftTakenOver));
        }
    }

    int descriptor_;
    PosixFile file_;
    std::string shownName_;
    std::string shownDraft_;
    std::string shownFirst_;
    std::string draftPath_;
    std::string targetPath_;
};

// Whether the regular file at `path` is a draft that a run holds locked as it writes it.
bool IsLockedDraft(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    const Descriptor file(
        OpenRetrying(AT_FDCWD, path, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) return false;
    return ::flock(file.get(), LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

// Refuses a draft of a target that another run is recording to: one of its drafts is locked.
void ThrowIfBeingRecorded(const std::string& targetPath, const std::string& shownName) {
    for (int number = 1; number <= kMostDrafts; ++number) {
        if (IsLockedDraft(targetPath + DraftSuffix(number))) {
            throw Failure("Cannot create", shownName + DraftSuffix(number),
                          std::string(kBeingRecorded));
        }
    }
}

// Gives the draft made whole at `temporaryPath` its name beside its target: the first draft's,
// over any older one, or with the older kept, the first name of DraftSuffix's that no file has.
// Returns that name's number. Throws FileError.
int NameDraft(const std::string& temporaryPath, const std::string& targetPath,
              const std::string& shownDraft, OlderDraft older) {
    if (older == OlderDraft::Replace) {
        if (::rename(temporaryPath.c_str(), (targetPath + DraftSuffix(1)).c_str()) != 0) {
            throw Failure("Cannot create", shownDraft, errno);
        }
        return 1;
    }
    for (int number = 1; number <= kMostDrafts; ++number) {
        if (RenameIfNew(temporaryPath, targetPath + DraftSuffix(number))) return number;
        if (errno != EEXIST) throw Failure("Cannot create", shownDraft, errno);
    }
    throw Failure("Cannot create", shownDraft, EEXIST);
}

}  // namespace

std::unique_ptr<DraftFile> CreatePosixDraft(const std::string& hostPath,
                                            const std::string& shownName, OlderDraft older) {
    const Target target = FindTarget(hostPath, shownName, AtALink::Follow);
    const std::string targetPath = target.directory + target.name;
    const std::string draftName = target.name + std::string(kDraftSuffix);
    const std::string shownDraft = shownName + std::string(kDraftSuffix);
    const mode_t mode = target.status ? (target.status->st_mode & 0777) : 0666;
    ThrowIfBeingRecorded(targetPath, shownName);
    Descriptor file(-1);
    const std::string temporaryPath =
        target.directory + NameNewFile(draftName, shownDraft, [&](const std::string& name) {
            file = Descriptor(OpenRetrying(AT_FDCWD, target.directory + name,
                                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                           mode));
            return file.get() >= 0;
        });
    // Made whole under another name and then renamed, so that whoever reads an older draft of
    // that name (a run resuming it) goes on reading the older one.
    int number = 0;
    try {
        // Locked before it has its name, for as long as it is open.
        if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
            throw Failure("Cannot create", shownDraft, errno);
        }
        if (target.status) KeepWhatTheTargetHad(file.get(), targetPath, *target.status, shownName);
        number = NameDraft(temporaryPath, targetPath, shownDraft, older);
    } catch (...) {
        ::unlink(temporaryPath.c_str());
        throw;
    }
    // Named as the user named the target, unless a link led elsewhere: then as the file written.
    const bool followedALink = targetPath != hostPath;
    return Adopt<PosixDraft>(file.release(), shownName, followedALink ? targetPath : shownName,
                             number, targetPath);
}

}  // namespace qm
