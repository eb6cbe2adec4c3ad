#include "pages/TextImport.h"

#include "shell/File.h"
#include "shell/TextRules.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace qm {

namespace {
constexpr std::size_t kLargestImport = 32768;
// The bytes past the limit that show whether a UTF-8 character runs across it.
constexpr std::size_t kLookAhead = 3;
}  // namespace

std::string ImportTextFile(Os& os, const std::string& path) {
    File file;
    file.OpenForReading(os, path);
    std::vector<char> buffer(kLargestImport + kLookAhead);
    const std::size_t count = file.ReadToFill(buffer);
    const std::string_view read(buffer.data(), count);
    const std::size_t nul = read.substr(0, kLargestImport).find('\0');
    if (nul != std::string_view::npos) return std::string(read.substr(0, nul));
    // A character that the limit would cut in two is dropped whole.
    return std::string(read.substr(0, WholeCharactersLength(read, kLargestImport)));
}

}  // namespace qm
