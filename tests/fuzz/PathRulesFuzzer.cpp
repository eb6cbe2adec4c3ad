// Fuzzes the path rules: the first byte chooses DOS or POSIX rules, the rest up to a NUL is a
// path, and what follows it a name to join to that path's directory.

#include "shell/PathRules.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Require(bool promise) {
    if (!promise) std::abort();
}

constexpr std::size_t kLongestDosPart = 255;

void CheckSplit(const qm::PathRules& rules, std::string_view path) {
    const qm::PathParts parts = rules.Split(path);
    if (rules.style() == qm::PathRules::Style::Posix) {
        // Nothing is cut: the parts are the path.
        Require(parts.directory + parts.fileName == path);
    } else {
        Require(parts.directory.size() + parts.fileName.size() <= path.size());
    }
    Require(parts.fileName.find(rules.separator()) == std::string::npos);
}

void CheckJoin(const qm::PathRules& rules, std::string_view path, std::string_view name) {
    std::string joined = rules.Split(path).directory;
    const std::string directory = joined;
    rules.JoinPath(joined, name);
    Require(joined.starts_with(directory));
    if (name.empty()) Require(joined == directory);
    const char separator = rules.separator();
    // A directory that ends with its separator takes a relative name as it is.
    if (directory.ends_with(separator) && !name.empty() && name.front() != separator) {
        Require(joined == directory + std::string(name));
    }
}

void CheckLowerCase(std::string_view text) {
    const std::string lower = qm::AnsiLower(text);
    Require(lower.size() == text.size());
    Require(qm::AnsiLower(lower) == lower);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const qm::PathRules& rules = data[0] % 2 == 0 ? qm::PathRules::Dos() : qm::PathRules::Posix();
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t nul = rest.find('\0');
    const std::string_view path = rest.substr(0, nul);
    const std::string_view name =
        nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1);
    if (rules.style() == qm::PathRules::Style::Posix || path.size() <= kLongestDosPart) {
        CheckSplit(rules, path);
    }
    CheckJoin(rules, path, name);
    rules.IsFullPath(path);
    rules.ComparableDirectory(path);
    rules.DefaultSuffix(path);
    CheckLowerCase(path);
    return 0;
}
