#pragma once

#include <string>
#include <string_view>

namespace qm {

class File;

// The bytes of a page on their way to its file. They are gathered in a buffer so that a whole
// page costs a handful of writes; Flush hands the rest to the file. A failing write throws
// FileError; whatever was flushed before it stays in the file.
class OutputStream {
public:
    // Takes the buffer at once, so that running out of memory shows before anything is written.
    explicit OutputStream(File& file);
    OutputStream(const OutputStream&) = delete;
    OutputStream& operator=(const OutputStream&) = delete;

    void Write(std::string_view bytes);
    void Flush();

private:
    File& file_;
    std::string buffer_;
};

}  // namespace qm
