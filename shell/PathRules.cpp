#include "shell/PathRules.h"

#include "shell/TextRules.h"

#include <cstddef>

namespace qm {

namespace {

// The most characters of a directory (after any drive), name or extension that DOS keeps.
constexpr std::size_t kMaxPartLength = 255;

bool HasDrive(std::string_view path) { return path.size() >= 2 && path[1] == ':'; }

std::string_view Cut(std::string_view part) {
    return part.substr(0, FirstCharactersLength(part, kMaxPartLength));
}

// The name cut on its own and the extension, from the last dot on, cut on its own.
std::string CutFileName(std::string_view fileName) {
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos) return std::string(Cut(fileName));
    std::string cut(Cut(fileName.substr(0, dot)));
    cut += Cut(fileName.substr(dot));
    return cut;
}

// The Windows ANSI (Windows-1252) rule for one character: A to Z, the accented capitals of
// Latin-1, and the four capitals of 0x80 to 0x9F.
char32_t AnsiLowerCharacter(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + ('a' - 'A');
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    switch (c) {
        case 0x0160:
            return 0x0161;  // S with caron
        case 0x0152:
            return 0x0153;  // OE
        case 0x017D:
            return 0x017E;  // Z with caron
        case 0x0178:
            return 0x00FF;  // Y with diaeresis
        default:
            return c;
    }
}

// The byte of a character that was read by Windows-1252: the byte of its small letter.
char AnsiLowerByte(char byte) {
    switch (const auto c = static_cast<unsigned char>(byte)) {
        case 0x8A:
        case 0x8C:
        case 0x8E:
            return static_cast<char>(c + 0x10);
        case 0x9F:
            return static_cast<char>(0xFF);
        default:
            return static_cast<char>(AnsiLowerCharacter(c));
    }
}

}  // namespace

const PathRules& PathRules::Dos() {
    static constexpr PathRules rules(Style::Dos);
    return rules;
}

const PathRules& PathRules::Windows() {
    static constexpr PathRules rules(Style::Dos, true);
    return rules;
}

const PathRules& PathRules::Posix() {
    static constexpr PathRules rules(Style::Posix);
    return rules;
}

bool PathRules::IsFullPath(std::string_view path) const {
    if (style_ == Style::Dos) {
        return path.find(":\\") != std::string_view::npos ||
               (nativeWindows_ && path.starts_with("\\\\"));
    }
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
    if (style_ == Style::Dos && !nativeWindows_) {
        parts.directory += Cut(path.substr(0, nameStart));
        parts.fileName = CutFileName(path.substr(nameStart));
    } else {
        parts.directory += path.substr(0, nameStart);
        parts.fileName = path.substr(nameStart);
    }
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
    std::string lower;
    lower.reserve(text.size());
    while (!text.empty()) {
        const TextCharacter character = ReadCharacter(text);
        if (character.length == 1) {
            lower += AnsiLowerByte(text[0]);
        } else {
            AppendUtf8(lower, AnsiLowerCharacter(character.code));
        }
        text.remove_prefix(character.length);
    }
    return lower;
}

}  // namespace qm
