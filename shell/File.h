#pragma once

#include "shell/Os.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace qm {

// A file object that is either closed or open, like the output file that the wizard owns.
// Destroying an open file abandons it, like Abort.
class File {
public:
    File() = default;
    ~File();
    File(File&&) noexcept;
    File& operator=(File&&) noexcept;

    bool IsOpen() const { return handle_ != nullptr; }

    void OpenForReading(Os& os, const std::string& path);  // throws FileError
    // A new version of the file at `path`, which takes its place at Close (see
    // Os::CreateReplacement). Throws FileError.
    void CreateReplacement(Os& os, const std::string& path);
    // Opens the file that a replacement of `path` would replace (see Os::OpenReplacementTarget);
    // false, with the file closed, where there is none yet. Throws FileError.
    bool OpenReplacementTarget(Os& os, const std::string& path);

    // Reads up to `buffer.size()` bytes; 0 at the end. Throws FileError, also when closed.
    std::size_t Read(std::span<char> buffer);
    // Reads until `buffer` is full or the file ends, however few bytes each read of the system
    // gives (a network file system, a pipe, a signal); returns how many it holds. Throws as Read.
    std::size_t ReadToFill(std::span<char> buffer);
    // The number of bytes the file holds now. Throws as Read.
    std::uint64_t Size();
    // Writes all the bytes or throws FileError with the system's reason (FileHandle::WriteAll).
    void Write(std::span<const char> bytes);
    // Closes the file, reporting an error of the close as FileError; a replacement takes its
    // target's place now.
    void Close();
    // Gives up the file, if open, and ignores any error; a replacement is removed and leaves its
    // target as it was.
    void Abort() noexcept;

private:
    FileHandle& Handle();

    std::unique_ptr<FileHandle> handle_;
};

// Whether two open files hold the same bytes, read from where each stands to its end: a half of
// `buffer` (at least two bytes) from each at a time, up to the first difference. Throws FileError.
bool HoldSameBytes(File& first, File& second, std::span<char> buffer);

}  // namespace qm
