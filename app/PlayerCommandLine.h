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

// The paths are the command line's bytes, unchanged.
struct PlayerOptions {
    struct Drive {
        char letter;
        std::string hostDirectory;
    };
    std::vector<Drive> drives;        // --drive X=DIR: emulated DOS drives
    std::string currentDirectory;     // --cwd PATH
    bool gui = false;                 // --gui: on the real dialogs
    bool display = false;             // --display: on the desktop rather than offscreen
    std::string screenshotDirectory;  // --screenshots DIR, made absolute when read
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

enum class PlayerRequest { Play, ShowHelp, ShowVersion };

struct PlayerCommandLine {
    PlayerRequest request = PlayerRequest::Play;
    PlayerOptions options;
};

// GNU style (ReadOptions, app/CommandLine.h): options and the script in any order, "-" for
// standard input. Throws CommandLineError. The files it names are not looked at yet.
PlayerCommandLine ParsePlayerCommandLine(int argc, const char* const* argv);

// Whether the script, the drives' folders, the current directory and the screenshots' folder
// can be used, before anything else is opened. Throws CommandLineError.
void CheckPlayerFiles(const PlayerOptions& options);

// What --help prints.
std::string PlayerHelp();

// Reads and checks the command line and answers --help, --version and its faults itself: then
// it returns the exit status; otherwise the options to play with.
std::variant<int, PlayerOptions> ReadPlayerCommandLine(int argc, const char* const* argv,
                                                       std::ostream& out, std::ostream& err);

}  // namespace qm
