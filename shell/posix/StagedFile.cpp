/*
 * Sends each line straight to the descriptor of a temporary file, which Commit() syncs, closes and
 * renames over the target. Commit() gives the descriptor up, so it comes last and is called once,
 * with no WriteLine after it.
 */
#include "shell/posix/StagedFile.h"

#include "shell/FileError.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

namespace qm {

namespace {

FileError Failure(const char* action, const std::string& path) {
    return FileError(std::string(action) + " \"" + path +
                     "\": " + std::system_category().message(errno) + ".");
}

}  // namespace

StagedFile::StagedFile(std::string target)
    : target_(std::move(target)), temporaryPath_(target_ + ".part-XXXXXX") {
    // mkstemp replaces the X's in place, so temporaryPath_ holds the real name from here on.
    descriptor_ = mkstemp(temporaryPath_.data());
    if (descriptor_ < 0) throw Failure("Cannot create", temporaryPath_);
}

StagedFile::~StagedFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

void StagedFile::WriteLine(std::string_view line) {
    const std::string bytes = std::string(line) + '\n';
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(descriptor_, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR) continue;
        // A write of zero bytes sets no errno, so Failure would otherwise report a stale one.
        if (count == 0) errno = ENOSPC;
        if (count <= 0) throw Failure("Cannot write", temporaryPath_);
        written += static_cast<std::size_t>(count);
    }
}

void StagedFile::Commit() {
    if (::fsync(descriptor_) != 0) throw Failure("Cannot write", temporaryPath_);
    // Given up before the close, so that the destructor does not close the same number again when
    // this throws.
    const int descriptor = std::exchange(descriptor_, -1);
    if (::close(descriptor) != 0) throw Failure("Cannot write", temporaryPath_);
    if (std::rename(temporaryPath_.c_str(), target_.c_str()) != 0) {
        throw Failure("Cannot replace", target_);
    }
}

}  // namespace qm
