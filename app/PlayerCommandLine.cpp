#include "app/PlayerCommandLine.h"

#include "app/CommandLine.h"
#include "app/Player.h"
#include "app/VersionText.h"
#include "shell/HostSystem.h"
#include "shell/script/ScriptVerbs.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <iomanip>
#include <ostream>
#include <sstream>

namespace qm {

namespace {

#ifdef _WIN32
// Windows shows the dialogs on the desktop; they take none of the user's keys or clicks until
// the run hands them over.
constexpr std::string_view kGuiHelp = "play on the real dialogs, deaf to the user's keys";
constexpr std::string_view kDisplayHelp = "with --gui: taken, as the dialogs are on the desktop";
#else
constexpr std::string_view kGuiHelp = "play on the real dialogs, offscreen";
constexpr std::string_view kDisplayHelp = "with --gui: on the desktop instead";
#endif

constexpr PlayerOptionEntry kOptions[] = {
    {PlayerOption::Help, 'h', "help", "", false, "show this help and exit"},
    {PlayerOption::Version, 'V', "version", "", false, "show the version and exit"},
    {PlayerOption::Drive, '\0', "drive", "X=DIR", true, "emulate DOS drive X: on directory DIR"},
    {PlayerOption::CurrentDirectory, '\0', "cwd", "PATH", false,
     "the current directory (default: first drive's root)"},
    {PlayerOption::Gui, '\0', "gui", "", false, kGuiHelp},
    {PlayerOption::Display, '\0', "display", "", false, kDisplayHelp},
    {PlayerOption::Screenshots, '\0', "screenshots", "DIR", false,
     "with --gui: save a picture of each dialog in DIR"},
};

// The table as the reader knows it.
std::vector<OptionName> OptionNames() {
    std::vector<OptionName> names;
    for (const PlayerOptionEntry& entry : kOptions) {
        names.push_back(OptionName{static_cast<int>(entry.option), entry.shortName, entry.longName,
                                   !entry.valueName.empty()});
    }
    return names;
}

PlayerOptions::Drive ParseDrive(std::string_view value) {
    const bool isDrive = value.size() >= 3 && value[1] == '=' &&
                         std::isalpha(static_cast<unsigned char>(value[0])) != 0;
    if (!isDrive) throw CommandLineError{InvalidValue(value, "--drive")};
    return PlayerOptions::Drive{value[0], std::string(value.substr(2))};
}

void Apply(PlayerOption option, const std::string& value, PlayerOptions& options) {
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
    if (operands.empty()) throw CommandLineError{MissingOperand("script")};
    if (operands.size() > 1) throw CommandLineError{ExtraOperand(operands[1])};
    if (!options.gui && (options.display || !options.screenshotDirectory.empty())) {
        throw CommandLineError{"--display and --screenshots go with --gui"};
    }
    options.scriptPath = operands.front();
}

// A folder that cannot be used as `what` is, told as "cannot WHAT 'PATH': REASON".
void CheckFolder(const std::string& path, int access, std::string_view what) {
    if (const std::optional<std::string> reason = UnusableFolderReason(path, access)) {
        throw CommandLineError{
            std::string("cannot ") + std::string(what) + " '" + path + "': " + *reason,
            HelpHint::Omit};
    }
}

// Every form of script line, each with what it does.
std::string ScriptLinesHelp() {
    const std::vector<ScriptLineForm> forms = ScriptLineForms();
    std::size_t widest = 0;
    for (const ScriptLineForm& form : forms) widest = std::max(widest, form.Text().size());
    std::ostringstream help;
    for (const ScriptLineForm& form : forms) {
        help << "  " << std::left << std::setw(static_cast<int>(widest + 2)) << form.Text()
             << form.help << '\n';
    }
    return help.str();
}

}  // namespace

std::span<const PlayerOptionEntry> PlayerOptionTable() { return kOptions; }

PlayerCommandLine ParsePlayerCommandLine(int argc, const char* const* argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    const std::vector<OptionName> names = OptionNames();
    PlayerCommandLine commandLine;
    const std::vector<std::string> operands =
        ReadOptions(words, names, [&](const OptionName& name, const std::string& value) {
            const auto option = static_cast<PlayerOption>(name.id);
            if (option == PlayerOption::Help) commandLine.request = PlayerRequest::ShowHelp;
            if (option == PlayerOption::Version) commandLine.request = PlayerRequest::ShowVersion;
            Apply(option, value, commandLine.options);
            return commandLine.request == PlayerRequest::Play;
        });
    if (commandLine.request != PlayerRequest::Play) return {commandLine.request, {}};
    CheckOperands(operands, commandLine.options);
    return commandLine;
}

void CheckPlayerFiles(const PlayerOptions& options) {
    if (options.scriptPath != "-") {
        if (const std::optional<std::string> reason = UnreadableFileReason(options.scriptPath)) {
            throw CannotRead(options.scriptPath, *reason);
        }
    }
    for (const PlayerOptions::Drive& drive : options.drives) {
        CheckFolder(drive.hostDirectory, R_OK | X_OK, "use drive folder");
    }
    // On drives, the current directory is a DOS path, which the drives find.
    if (options.drives.empty() && !options.currentDirectory.empty()) {
        CheckFolder(options.currentDirectory, X_OK, "change to");
    }
    if (!options.screenshotDirectory.empty()) {
        CheckFolder(options.screenshotDirectory, W_OK | X_OK, "save screenshots in");
    }
}

std::string PlayerHelp() {
    std::ostringstream help;
    help << "Usage: " << kPlayerProgram << " [OPTION]... SCRIPT\n"
         << "Plays the Quillmaker wizard from SCRIPT ('-' for standard input) and prints what a\n"
         << "user would see.\n\n";
    for (const PlayerOptionEntry& entry : kOptions) {
        help << "  " << std::left << std::setw(24)
             << OptionUsage(entry.shortName, entry.longName, entry.valueName) << entry.help;
        help << (entry.repeatable ? " (repeatable)\n" : "\n");
    }
    help << "\nScript lines:\n" << ScriptLinesHelp();
    help << "\nExit status: 0 when the script was played to its end, 1 when an expect line\n"
         << "failed, 2 for a script error or a wrong command line, 3 for an internal error,\n"
         << "4 when standard output could not be written.\n"
         << "The script language: man quillmaker-play.\n";
    return help.str();
}

std::variant<int, PlayerOptions> ReadPlayerCommandLine(int argc, const char* const* argv,
                                                       std::ostream& out, std::ostream& err) {
    try {
        PlayerCommandLine commandLine = ParsePlayerCommandLine(argc, argv);
        switch (commandLine.request) {
            case PlayerRequest::ShowHelp:
                return WriteOutput(out, PlayerHelp(), kPlayerProgram, err) ? kPlayedToTheEnd
                                                                           : kWriteError;
            case PlayerRequest::ShowVersion:
                return WriteOutput(out, VersionText(kPlayerProgram), kPlayerProgram, err)
                           ? kPlayedToTheEnd
                           : kWriteError;
            case PlayerRequest::Play:
                break;
        }
        CheckPlayerFiles(commandLine.options);
        // Found where the player was started, as it was checked, however --cwd moves the
        // current directory.
        PlayerOptions& options = commandLine.options;
        if (!options.screenshotDirectory.empty()) {
            options.screenshotDirectory = AbsolutePath(options.screenshotDirectory);
        }
        return std::move(options);
    } catch (const CommandLineError& error) {
        TellCommandLineError(err, kPlayerProgram, error);
        return kUsageError;
    }
}

}  // namespace qm
