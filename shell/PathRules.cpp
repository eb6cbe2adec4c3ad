#include "shell/PathRules.h"

#include <cstddef>

namespace qm {

namespace {

// The longest directory (after any drive), name or extension that a split path keeps.
constexpr std::size_t kMaxPartLength = 255;

bool HasDrive(std::string_view path) { return path.size() >= 2 && path[1] == ':'; }

std::string_view Cut(std::string_view part) { return part.substr(0, kMaxPartLength); }

// The name cut on its own and the extension, from the last dot on, cut on its own.
std::string CutFileName(std::string_view fileName) {
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos) return std::string(Cut(fileName));
    std::string cut(Cut(fileName.substr(0, dot)));
    cut += Cut(fileName.substr(dot));
    return cut;
}

unsigned char AnsiLowerChar(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + ('a' - 'A'));
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 0x20);
    switch (c) {
        case 0x8A:
            return 0x9A;  // S with caron
        case 0x8C:
            return 0x9C;  // OE
        case 0x8E:
            return 0x9E;  // Z with caron
        case 0x9F:
            return 0xFF;  // Y with diaeresis
        default:
            return c;
    }
}

}  // namespace

const PathRules& PathRules::Dos() {
    static constexpr PathRules rules(Style::Dos);
    return rules;
}

const PathRules& PathRules::Posix() {
    static constexpr PathRules rules(Style::Posix);
    return rules;
}

bool PathRules::IsFullPath(std::string_view path) const {
    if (style_ == Style::Dos) return path.find(":\\") != std::string_view::npos;
    return path.starts_with('/');
}

PathParts PathRules::Split(std::string_view path) const {
    std::string_view drive;
    if (style_ == Style::Dos && HasDrive(path)) {
        drive = path.substr(0, 2);
        path.remove_prefix(2);
    }
    const std::size_t slash =
        style_ == Style::Dos ? path.find_last_of("\\/") : path.find_last_of('/');
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;

    PathParts parts;
    parts.directory = drive;
    parts.directory += Cut(path.substr(0, nameStart));
    parts.fileName = CutFileName(path.substr(nameStart));
    return parts;
}

std::string PathRules::ComparableDirectory(std::string_view directory) const {
    if (style_ == Style::Dos) return AnsiLower(directory);
    return std::string(directory);
}

std::string PathRules::DefaultSuffix(std::string_view defaultExtension) const {
    const std::size_t dot = defaultExtension.rfind('.');
    const std::string_view suffix =
        dot == std::string_view::npos ? defaultExtension : defaultExtension.substr(dot + 1);
    return style_ == Style::Posix ? AnsiLower(suffix) : std::string(suffix);
}

void PathRules::JoinPath(std::string& directory, std::string_view name) const {
    if (name.empty()) return;
    const bool directoryEndsWithSeparator = !directory.empty() && directory.back() == separator();
    const bool nameStartsWithSeparator = name.front() == separator();
    if (!directoryEndsWithSeparator && !nameStartsWithSeparator) {
        directory += separator();
        directory += name;
    } else if (directoryEndsWithSeparator && nameStartsWithSeparator) {
        directory += name.substr(1);
    } else {
        directory += name;
    }
}

std::string AnsiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(AnsiLowerChar(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace qm
