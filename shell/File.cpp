#include "shell/File.h"

#include "shell/FileError.h"
#include "shell/Os.h"

#include <algorithm>

namespace qm {

File::~File() { Abort(); }

File::File(File&&) noexcept = default;

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        Abort();
        handle_ = std::move(other.handle_);
    }
    return *this;
}

void File::OpenForReading(Os& os, const std::string& path) {
    Abort();
    handle_ = os.OpenForReading(path);
}

void File::CreateReplacement(Os& os, const std::string& path) {
    Abort();
    handle_ = os.CreateReplacement(path);
}

bool File::OpenReplacementTarget(Os& os, const std::string& path) {
    Abort();
    handle_ = os.OpenReplacementTarget(path);
    return IsOpen();
}

FileHandle& File::Handle() {
    if (!handle_) throw FileError("The file is not open.");
    return *handle_;
}

std::size_t File::Read(std::span<char> buffer) { return Handle().Read(buffer); }

std::size_t File::ReadToFill(std::span<char> buffer) {
    std::size_t filled = 0;
    while (filled < buffer.size()) {
        const std::size_t count = Read(buffer.subspan(filled));
        if (count == 0) break;
        filled += count;
    }
    return filled;
}

std::uint64_t File::Size() { return Handle().Size(); }

void File::Write(std::span<const char> bytes) { Handle().WriteAll(bytes); }

void File::Close() {
    if (!handle_) return;
    std::unique_ptr<FileHandle> handle = std::move(handle_);
    handle->Close();
}

void File::Abort() noexcept {
    // A handle destroyed unclosed is abandoned: closed without a word, or removed if it was to
    // replace a file.
    handle_.reset();
}

bool HoldSameBytes(File& first, File& second, std::span<char> buffer) {
    const std::span<char> firstPart = buffer.first(buffer.size() / 2);
    const std::span<char> secondPart = buffer.subspan(firstPart.size());
    for (;;) {
        const std::size_t count = first.ReadToFill(firstPart);
        if (second.ReadToFill(secondPart.first(count)) != count) return false;
        if (!std::ranges::equal(firstPart.first(count), secondPart.first(count))) {
            return false;
        }
        if (count < firstPart.size()) {
            // The first has ended; so must the second, should it have grown meanwhile.
            char extra = 0;
            return second.Read(std::span(&extra, 1)) == 0;
        }
    }
}

}  // namespace qm
