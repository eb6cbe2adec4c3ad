#pragma once

#include "shell/Os.h"

#include <array>
#include <istream>
#include <memory>
#include <streambuf>
#include <string>

namespace qm {

// A script or recording file, read as a stream. It is opened as an import is (a regular file,
// never waiting on a device or a pipe) and refused unless its start looks like text.
class ScriptFile {
public:
    // Opens `path` through `os`; a std::runtime_error tells why it cannot be a script, as
    // "cannot read 'PATH': REASON" or "'PATH' is not a script: it is not a text file".
    ScriptFile(Os& os, const std::string& path);
    ScriptFile(const ScriptFile&) = delete;
    ScriptFile& operator=(const ScriptFile&) = delete;

    std::istream& stream() { return stream_; }

private:
    // The bytes of a FileHandle, a buffer at a time.
    class Buffer final : public std::streambuf {
    public:
        explicit Buffer(std::unique_ptr<FileHandle> file) : file_(std::move(file)) {}
        // Fills the buffer as far as it goes and returns what it holds.
        std::string_view Start();

    protected:
        int_type underflow() override;

    private:
        // Reads up to a whole buffer anew; returns how much it holds.
        std::size_t Fill();

        std::unique_ptr<FileHandle> file_;
        // Left as it is until read into: only what a read fills is ever looked at.
        std::array<char, std::size_t{64} * 1024> bytes_;
    };

    Buffer buffer_;
    std::istream stream_;
};

}  // namespace qm
