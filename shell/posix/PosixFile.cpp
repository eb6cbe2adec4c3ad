#include "shell/posix/PosixFile.h"

#include "shell/FileError.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace qm {

namespace {

FileError Failure(const char* action, const std::string& shownName, int error) {
    return FileError(std::string(action) + " \"" + shownName +
                     "\": " + std::system_category().message(error) + ".");
}

class PosixFile final : public FileHandle {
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

private:
    int descriptor_;
    std::string shownName_;
};

int OpenRetrying(const std::string& hostPath, int flags, mode_t mode = 0) {
    for (;;) {
        const int descriptor = ::open(hostPath.c_str(), flags, mode);
        if (descriptor >= 0 || errno != EINTR) return descriptor;
    }
}

// Hands an open descriptor to a file object, closing it should that fail.
std::unique_ptr<PosixFile> Adopt(int descriptor, const std::string& shownName) {
    try {
        return std::make_unique<PosixFile>(descriptor, shownName);
    } catch (...) {
        ::close(descriptor);
        throw;
    }
}

bool IsDirectory(int descriptor) {
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

std::unique_ptr<FileHandle> OpenPosixFileForReading(const std::string& hostPath,
                                                    const std::string& shownName) {
    const int descriptor = OpenRetrying(hostPath, O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) throw Failure("Cannot open", shownName, errno);
    // A directory opens for reading here; refuse it now rather than at the first read.
    auto file = Adopt(descriptor, shownName);
    if (IsDirectory(descriptor)) throw Failure("Cannot open", shownName, EISDIR);
    return file;
}

std::unique_ptr<FileHandle> CreatePosixFileForWriting(const std::string& hostPath,
                                                      const std::string& shownName) {
    const int descriptor = OpenRetrying(hostPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0) throw Failure("Cannot create", shownName, errno);
    return Adopt(descriptor, shownName);
}

bool IsSamePosixFile(const std::string& first, const std::string& second) {
    struct stat firstStatus {};
    struct stat secondStatus {};
    if (::stat(first.c_str(), &firstStatus) != 0) return false;
    if (::stat(second.c_str(), &secondStatus) != 0) return false;
    return firstStatus.st_dev == secondStatus.st_dev && firstStatus.st_ino == secondStatus.st_ino;
}

}  // namespace qm
