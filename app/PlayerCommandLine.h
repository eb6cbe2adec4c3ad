#pragma once

// quillmaker-play's command line. One table of options drives the parser, --help and the
// manual's synopsis and option list, so that none of them can tell of an option the others lack.

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qm {

inline constexpr std::string_view kPlayerProgram = "quillmaker-play";

struct PlayerOptions {
    struct Drive {
        char letter;
        std::string hostDirectory;
    };
    std::vector<Drive> drives;        // --drive X=DIR: emulated DOS drives
    std::string currentDirectory;     // --cwd PATH
    bool gui = false;                 // --gui: on the real dialogs
    bool display = false;             // --display: on the desktop rather than offscreen
    std::string screenshotDirectory;  // --screenshots DIR
    std::string scriptPath;           // "-" for standard input
};

enum class PlayerOption { Help, Version, Drive, CurrentDirectory, Gui, Display, Screenshots };

struct PlayerOptionEntry {
    PlayerOption option;
    char shortName;              // '\0': long name only
    std::string_view longName;   // without the leading "--"
    std::string_view valueName;  // empty: the option takes no value
    bool repeatable;
    std::string_view help;
};

// Every option, in the order --help and the manual list them.
std::span<const PlayerOptionEntry> PlayerOptionTable();

// A command line that cannot be played: told as "quillmaker-play: MESSAGE", then a pointer to
// --help, and the player ends with the usage status.
struct UsageError {
    std::string message;
};

enum class PlayerRequest { Play, ShowHelp, ShowVersion };

struct PlayerCommandLine {
    PlayerRequest request = PlayerRequest::Play;
    PlayerOptions options;
};

// GNU style: options and the script in any order, "--opt=value" or "--opt value", unambiguous
// abbreviations of long names, "--" ends the options, "-" is standard input. Throws UsageError.
PlayerCommandLine ParsePlayerCommandLine(int argc, const char* const* argv);

// What --help prints.
std::string PlayerHelp();

// Reads the command line and answers --help, --version and usage errors itself: then it returns
// the exit status; otherwise the options to play with.
std::variant<int, PlayerOptions> ReadPlayerCommandLine(int argc, const char* const* argv,
                                                       std::ostream& out, std::ostream& err);

}  // namespace qm
