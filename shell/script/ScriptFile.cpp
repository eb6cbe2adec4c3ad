/*
 * Opens a script through Os and serves its bytes to an istream from one refilled buffer. The
 * constructor checks the first bufferful before the stream reads anything, and the stream then
 * starts with those same bytes.
 */
#include "shell/script/ScriptFile.h"

#include "shell/FileError.h"
#include "shell/script/Script.h"

#include <stdexcept>

namespace qm {

namespace {

std::unique_ptr<FileHandle> OpenScript(Os& os, const std::string& path) {
    try {
        return os.OpenForReading(path);
    } catch (const FileError& error) {
        throw std::runtime_error("cannot read '" + path + "': " + error.reason());
    }
}

}  // namespace

ScriptFile::ScriptFile(Os& os, const std::string& path)
    : buffer_(OpenScript(os, path)), stream_(&buffer_) {
    // An empty file passes: no strange bytes in a size of 0 gives 0 <= 0.
    if (!LooksLikeScriptText(buffer_.Start())) {
        throw std::runtime_error("'" + path + "' is not a script: it is not a text file");
    }
}

std::size_t ScriptFile::Buffer::Fill() {
    std::size_t end = 0;
    // A short read does not end the filling; only a full buffer or a count of zero does.
    while (end < bytes_.size()) {
        const std::size_t count = file_->Read(std::span(bytes_).subspan(end));
        if (count == 0) break;
        end += count;
    }
    setg(bytes_.data(), bytes_.data(), bytes_.data() + end);
    return end;
}

std::string_view ScriptFile::Buffer::Start() { return std::string_view(bytes_.data(), Fill()); }

ScriptFile::Buffer::int_type ScriptFile::Buffer::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (Fill() == 0) return traits_type::eof();
    return traits_type::to_int_type(*gptr());
}

}  // namespace qm
