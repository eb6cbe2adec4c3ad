#include "writer/OutputStream.h"

#include "shell/File.h"

#include <cstddef>

namespace qm {

namespace {
// Large enough for a whole ordinary page, colour cycling included, in one write.
constexpr std::size_t kBufferSize = std::size_t{16} * 1024;
}  // namespace

OutputStream::OutputStream(File& file) : file_(file) { buffer_.reserve(kBufferSize); }

void OutputStream::Write(std::string_view bytes) {
    if (buffer_.size() + bytes.size() > kBufferSize) Flush();
    if (bytes.size() >= kBufferSize) {
        // A long answer goes straight to the file rather than through a copy.
        file_.Write(bytes);
        return;
    }
    buffer_.append(bytes);
}

void OutputStream::Flush() {
    if (buffer_.empty()) return;
    file_.Write(buffer_);
    buffer_.clear();
}

}  // namespace qm
