#pragma once

#include <string>
#include <string_view>

namespace qm {

// A path cut into its directory part (ending with its separator, or a bare drive "C:", or
// empty) and its file name (name and extension).
struct PathParts {
    std::string directory;
    std::string fileName;
};

// How paths are written on one kind of system. A pure module.
//
// DOS (the player's emulated drives): a full path contains ":\", the separator is "\", a path
// splits at its last "\" or "/", directories compare after lower-casing by the Windows ANSI
// rule, and the parts of a path are cut to 255 characters, as DOS did. Windows: the DOS rules,
// but a path that starts with "\\" (a share, "\\server\share\...", or the "\\?\" form) is full
// too, and nothing is cut: a path is as long as the system allows. POSIX: a full path starts
// with "/", the separator is "/", a path splits at its last "/", directories compare byte for
// byte, never lower-cased, and nothing is cut: a path is as long as the system allows.
class PathRules {
public:
    enum class Style { Dos, Posix };

    static const PathRules& Dos();
    static const PathRules& Windows();
    static const PathRules& Posix();

    Style style() const { return style_; }
    char separator() const { return style_ == Style::Dos ? '\\' : '/'; }

    // Whether a name typed by the user already is a full path.
    bool IsFullPath(std::string_view path) const;
    // Splits a path. Under DOS the directory after any drive, the name and the extension are
    // each cut to their first 255 characters; under Windows and POSIX nothing is cut.
    PathParts Split(std::string_view path) const;
    // The directory in the form used to compare and to build the copy's name: lower-cased by
    // the Windows ANSI rule under DOS, unchanged under POSIX.
    std::string ComparableDirectory(std::string_view directory) const;
    // What a file dialog appends to a name typed without an extension, from a default extension
    // such as "*.HTM": the extension as given under DOS, where names ignore case ("HTM"), and
    // lower-cased under POSIX, where a name is written as the user will see it ("htm").
    std::string DefaultSuffix(std::string_view defaultExtension) const;
    // Appends `name` to `directory` with exactly one separator between them; an empty name
    // leaves the directory as it is.
    void JoinPath(std::string& directory, std::string_view name) const;

private:
    explicit constexpr PathRules(Style style, bool nativeWindows = false)
        : style_(style), nativeWindows_(nativeWindows) {}
    Style style_;
    // Windows itself rather than the emulated DOS drives: shares are full paths, nothing is cut.
    bool nativeWindows_;
};

// Lower-cases by the Windows ANSI (Windows-1252) rule, character by character (TextRules.h): A to
// Z and the accented capitals. A UTF-8 letter stays UTF-8 ("\xC3\x89" becomes "\xC3\xA9"), a
// letter read by Windows-1252 stays one byte ("\xC9" becomes "\xE9").
std::string AnsiLower(std::string_view text);

}  // namespace qm
