#include "app/PlayerCommandLine.h"

#include "app/Player.h"
#include "app/VersionText.h"

#include <getopt.h>

#include <algorithm>
#include <iomanip>
#include <ostream>
#include <sstream>

namespace qm {

namespace {

constexpr PlayerOptionEntry kOptions[] = {
    {PlayerOption::Help, 'h', "help", "", false, "show this help and exit"},
    {PlayerOption::Version, 'V', "version", "", false, "show the version and exit"},
    {PlayerOption::Drive, '\0', "drive", "X=DIR", true, "emulate DOS drive X: on directory DIR"},
    {PlayerOption::CurrentDirectory, '\0', "cwd", "PATH", false,
     "the current directory (default: first drive's root)"},
    {PlayerOption::Gui, '\0', "gui", "", false, "play on the real dialogs, offscreen"},
    {PlayerOption::Display, '\0', "display", "", false, "with --gui: on the desktop instead"},
    {PlayerOption::Screenshots, '\0', "screenshots", "DIR", false,
     "with --gui: save a picture of each dialog in DIR"},
};

// getopt_long's code for an option: its short name, or a number past every character.
int CodeOf(const PlayerOptionEntry& entry) {
    return entry.shortName != '\0' ? entry.shortName : 256 + static_cast<int>(entry.option);
}

const PlayerOptionEntry* FindByCode(int code) {
    const auto found =
        std::find_if(std::begin(kOptions), std::end(kOptions),
                     [code](const PlayerOptionEntry& entry) { return CodeOf(entry) == code; });
    return found == std::end(kOptions) ? nullptr : &*found;
}

// The long names that `argument` (a "--name" or "--name=value") abbreviates.
std::vector<std::string_view> LongNamesAbbreviated(std::string_view argument) {
    std::string_view name = argument.substr(2);
    name = name.substr(0, name.find('='));
    std::vector<std::string_view> names;
    for (const PlayerOptionEntry& entry : kOptions) {
        if (entry.longName.starts_with(name)) names.push_back(entry.longName);
    }
    return names;
}

// What getopt_long refused, in words. `argument` is the command-line word it stopped at, which
// names a long option; a short one is named by its letter alone, since getopt_long may still be
// inside a word of several letters ("-xh") and has not yet moved past it.
std::string Refusal(int code, int optionCode, std::string_view argument) {
    const PlayerOptionEntry* entry = FindByCode(optionCode);
    const bool isShortOption = optionCode > 0 && optionCode < 256;
    if (isShortOption) {
        const std::string written = "-" + std::string(1, static_cast<char>(optionCode));
        if (code == ':' && entry != nullptr) return "option '" + written + "' needs a value";
        return "unknown option '" + written + "'";
    }
    if (entry != nullptr) {
        const std::string written = "--" + std::string(entry->longName);
        if (code == ':') return "option '" + written + "' needs a value";
        return "option '" + written + "' takes no value";
    }
    if (LongNamesAbbreviated(argument).size() > 1) {
        return "option '" + std::string(argument) + "' is ambiguous";
    }
    return "unknown option '" + std::string(argument) + "'";
}

PlayerOptions::Drive ParseDrive(std::string_view value) {
    if (value.size() < 3 || value[1] != '=') {
        throw UsageError{"--drive takes X=DIR, not '" + std::string(value) + "'"};
    }
    return PlayerOptions::Drive{value[0], std::string(value.substr(2))};
}

void Apply(PlayerOption option, const char* value, PlayerOptions& options) {
    switch (option) {
        case PlayerOption::Drive:
            options.drives.push_back(ParseDrive(value));
            break;
        case PlayerOption::CurrentDirectory:
            options.currentDirectory = value;
            break;
        case PlayerOption::Gui:
            options.gui = true;
            break;
        case PlayerOption::Display:
            options.display = true;
            break;
        case PlayerOption::Screenshots:
            options.screenshotDirectory = value;
            break;
        case PlayerOption::Help:
        case PlayerOption::Version:
            break;
    }
}

void CheckOperands(const std::vector<std::string>& operands, PlayerOptions& options) {
    if (operands.empty()) throw UsageError{"no script given"};
    if (operands.size() > 1) {
        throw UsageError{"one script at a time, not also '" + operands[1] + "'"};
    }
    if (!options.gui && (options.display || !options.screenshotDirectory.empty())) {
        throw UsageError{"--display and --screenshots go with --gui"};
    }
    options.scriptPath = operands.front();
}

std::string EntryUsage(const PlayerOptionEntry& entry) {
    std::string usage =
        entry.shortName != '\0' ? std::string("-") + entry.shortName + ", " : std::string("    ");
    usage.append("--").append(entry.longName);
    if (!entry.valueName.empty()) usage.append("=").append(entry.valueName);
    return usage;
}

}  // namespace

std::span<const PlayerOptionEntry> PlayerOptionTable() { return kOptions; }

PlayerCommandLine ParsePlayerCommandLine(int argc, const char* const* argv) {
    std::string shortOptions = ":";  // ':' first: a missing value is told apart from the rest
    std::vector<option> longOptions;
    for (const PlayerOptionEntry& entry : kOptions) {
        const int hasValue = entry.valueName.empty() ? no_argument : required_argument;
        if (entry.shortName != '\0') {
            shortOptions += entry.shortName;
            if (hasValue == required_argument) shortOptions += ':';
        }
        longOptions.push_back(option{entry.longName.data(), hasValue, nullptr, CodeOf(entry)});
    }
    longOptions.push_back(option{nullptr, 0, nullptr, 0});

    // getopt_long reorders the words it is given, so it works on copies of them.
    std::vector<std::string> words(argv, argv + argc);
    std::vector<char*> wordPointers;
    for (std::string& word : words) wordPointers.push_back(word.data());
    wordPointers.push_back(nullptr);

    PlayerCommandLine commandLine;
    opterr = 0;
    optind = 0;  // start afresh, however often a program parses
    for (;;) {
        const int code = getopt_long(argc, wordPointers.data(), shortOptions.c_str(),
                                     longOptions.data(), nullptr);
        if (code == -1) break;
        if (code == '?' || code == ':') {
            throw UsageError{Refusal(code, optopt, wordPointers[optind - 1])};
        }
        const PlayerOptionEntry& entry = *FindByCode(code);
        if (entry.option == PlayerOption::Help) return {PlayerRequest::ShowHelp, {}};
        if (entry.option == PlayerOption::Version) return {PlayerRequest::ShowVersion, {}};
        Apply(entry.option, optarg, commandLine.options);
    }
    CheckOperands({wordPointers.begin() + optind, wordPointers.begin() + argc},
                  commandLine.options);
    return commandLine;
}

std::string PlayerHelp() {
    std::ostringstream help;
    help << "Usage: " << kPlayerProgram << " [OPTION]... SCRIPT\n"
         << "Plays the Quillmaker wizard from SCRIPT ('-' for standard input) and prints what a\n"
         << "user would see.\n\n";
    for (const PlayerOptionEntry& entry : kOptions) {
        help << "  " << std::left << std::setw(24) << EntryUsage(entry) << entry.help;
        help << (entry.repeatable ? " (repeatable)\n" : "\n");
    }
    help << "\nExit status: 0 when the script was played to its end, 1 when an expect line\n"
         << "failed, 2 for a script error or a wrong command line, 3 for an internal error.\n"
         << "The script language: man quillmaker-play.\n";
    return help.str();
}

std::variant<int, PlayerOptions> ReadPlayerCommandLine(int argc, const char* const* argv,
                                                       std::ostream& out, std::ostream& err) {
    try {
        PlayerCommandLine commandLine = ParsePlayerCommandLine(argc, argv);
        switch (commandLine.request) {
            case PlayerRequest::ShowHelp:
                out << PlayerHelp();
                return kPlayedToTheEnd;
            case PlayerRequest::ShowVersion:
                out << VersionText(kPlayerProgram);
                return kPlayedToTheEnd;
            case PlayerRequest::Play:
                break;
        }
        return std::move(commandLine.options);
    } catch (const UsageError& error) {
        err << kPlayerProgram << ": " << error.message << "\nTry '" << kPlayerProgram
            << " --help'.\n";
        return kUsageError;
    }
}

}  // namespace qm
