#include "pages/TextImport.h"

#include "shell/File.h"
#include "shell/TextRules.h"

#include <cstddef>
#include <string_view>

namespace qm {

namespace {
constexpr std::size_t kLargestImport = 32768;
// The bytes past the limit that show whether a UTF-8 character runs across it.
constexpr std::size_t kLookAhead = 3;
}  // namespace

std::string ImportTextFile(Os& os, const std::string& path) {
    File file;
    file.OpenForReading(os, path);
    // Read into the text itself, which is then cut to what it keeps.
    std::string text(kLargestImport + kLookAhead, '\0');
    const std::size_t count = file.ReadToFill(text);
    const std::string_view read(text.data(), count);
    const std::size_t nul = read.substr(0, kLargestImport).find('\0');
    // A character that the limit would cut in two is dropped whole.
    text.resize(nul != std::string_view::npos ? nul : WholeCharactersLength(read, kLargestImport));
    return text;
}

}  // namespace qm
