#include "shell/File.h"

#include "shell/FileError.h"
#include "shell/Os.h"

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

std::size_t File::Read(std::span<char> buffer) {
    if (!handle_) throw FileError("The file is not open.");
    return handle_->Read(buffer);
}

std::size_t File::ReadToFill(std::span<char> buffer) {
    std::size_t filled = 0;
    while (filled < buffer.size()) {
        const std::size_t count = Read(buffer.subspan(filled));
        if (count == 0) break;
        filled += count;
    }
    return filled;
}

void File::Write(std::span<const char> bytes) {
    if (!handle_) throw FileError("The file is not open.");
    if (handle_->Write(bytes) != bytes.size()) throw FileError("The disk is full.");
}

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

}  // namespace qm
