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

constexpr PlayerOptionSpec kOptions[] = {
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
int CodeOf(const PlayerOptionSpec& spec) {
    return spec.shortName != '\0' ? spec.shortName : 256 + static_cast<int>(spec.option);
}

const PlayerOptionSpec* FindByCode(int code) {
    const auto found =
        std::find_if(std::begin(kOptions), std::end(kOptions),
                     [code](const PlayerOptionSpec& spec) { return CodeOf(spec) == code; });
    return found == std::end(kOptions) ? nullptr : &*found;
}

// How the user wrote an option: its long form when the argument is one, else its short form.
std::string Written(std::string_view argument, const PlayerOptionSpec& spec) {
    if (argument.starts_with("--")) return "--" + std::string(spec.longName);
    return std::string("-") + spec.shortName;
}

// The long names that `argument` (a "--name" or "--name=value") abbreviates.
std::vector<std::string_view> LongNamesAbbreviated(std::string_view argument) {
    std::string_view name = argument.substr(2);
    name = name.substr(0, name.find('='));
    std::vector<std::string_view> names;
    for (const PlayerOptionSpec& spec : kOptions) {
        if (spec.longName.starts_with(name)) names.push_back(spec.longName);
    }
    return names;
}

// What getopt_long refused, in words. `argument` is the command-line word it stopped at.
std::string Refusal(int code, int optionCode, std::string_view argument) {
    const PlayerOptionSpec* spec = FindByCode(optionCode);
    if (code == ':' && spec != nullptr) {
        return "option '" + Written(argument, *spec) + "' needs a value";
    }
    if (argument.starts_with("--")) {
        if (spec != nullptr) {
            return "option '--" + std::string(spec->longName) + "' takes no value";
        }
        if (LongNamesAbbreviated(argument).size() > 1) {
            return "option '" + std::string(argument) + "' is ambiguous";
        }
        return "unknown option '" + std::string(argument) + "'";
    }
    return "unknown option '-" + std::string(1, static_cast<char>(optionCode)) + "'";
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

std::string SpecUsage(const PlayerOptionSpec& spec) {
    std::string usage =
        spec.shortName != '\0' ? std::string("-") + spec.shortName + ", " : std::string("    ");
    usage.append("--").append(spec.longName);
    if (!spec.valueName.empty()) usage.append("=").append(spec.valueName);
    return usage;
}

}  // namespace

std::span<const PlayerOptionSpec> PlayerOptionTable() { return kOptions; }

PlayerCommandLine ParsePlayerCommandLine(int argc, const char* const* argv) {
    std::string shortOptions = ":";  // ':' first: a missing value is told apart from the rest
    std::vector<option> longOptions;
    for (const PlayerOptionSpec& spec : kOptions) {
        const int hasValue = spec.valueName.empty() ? no_argument : required_argument;
        if (spec.shortName != '\0') {
            shortOptions += spec.shortName;
            if (hasValue == required_argument) shortOptions += ':';
        }
        longOptions.push_back(option{spec.longName.data(), hasValue, nullptr, CodeOf(spec)});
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
        const PlayerOptionSpec& spec = *FindByCode(code);
        if (spec.option == PlayerOption::Help) return {PlayerRequest::ShowHelp, {}};
        if (spec.option == PlayerOption::Version) return {PlayerRequest::ShowVersion, {}};
        Apply(spec.option, optarg, commandLine.options);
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
    for (const PlayerOptionSpec& spec : kOptions) {
        help << "  " << std::left << std::setw(24) << SpecUsage(spec) << spec.help;
        help << (spec.repeatable ? " (repeatable)\n" : "\n");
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
