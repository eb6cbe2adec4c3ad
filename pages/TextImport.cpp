#include "pages/TextImport.h"

#include "shell/File.h"

#include <cstddef>
#include <span>
#include <vector>

namespace qm {

namespace {
constexpr std::size_t kLargestImport = 32768;
}  // namespace

std::string ImportTextFile(Os& os, const std::string& path) {
    File file;
    file.OpenForReading(os, path);
    // One byte more than the text can take, for the terminator that cuts it at the first NUL.
    std::vector<char> buffer(kLargestImport + 1);
    const std::size_t count = file.Read(std::span(buffer.data(), kLargestImport));
    buffer[count] = '\0';
    return std::string(buffer.data());
}

}  // namespace qm
