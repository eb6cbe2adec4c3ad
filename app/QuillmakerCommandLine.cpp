#include "app/QuillmakerCommandLine.h"

#include "app/CommandLine.h"
#include "app/VersionText.h"
#include "shell/Os.h"
#include "shell/PathRules.h"

#include <unistd.h>

#include <iomanip>
#include <ostream>
#include <span>
#include <sstream>

namespace qm {

namespace {

enum class WizardOption { Help, Version, Record, Resume };

struct WizardOptionEntry {
    WizardOption option;
    char shortName;              // '\0': long name only
    std::string_view longName;   // without the leading "--"
    std::string_view valueName;  // empty: the option takes no value
    std::string_view help;
};

// The wizard's options, in the order --help lists them.
constexpr WizardOptionEntry kWizardOptions[] = {
    {WizardOption::Help, 'h', "help", "", "show this help and exit"},
    {WizardOption::Version, 'V', "version", "", "show the version and exit"},
    {WizardOption::Record, '\0', "record", "FILE", "write what you do to FILE as a script"},
    {WizardOption::Resume, '\0', "resume", "FILE", "play FILE, then go on by hand"},
};

struct ToolkitOption {
    std::string_view name;       // without the leading "-"
    std::string_view valueName;  // empty: the option takes no value
};

#ifdef _WIN32
// The Windows dialogs are the system's own: there is no toolkit to hand options to.
constexpr std::span<const ToolkitOption> kToolkitOptions;
#else
// The toolkit's own options that the program hands on to it. Those that would load code
// (-plugin, -platformpluginpath) are left out, and so is -reverse: the pages are laid out from
// the left by their templates, and mirroring them whole would mirror their artwork's lettering.
constexpr ToolkitOption kQtToolkitOptions[] = {
    {"platform", "NAME"},
    {"platformtheme", "NAME"},
    {"display", "DISPLAY"},
    {"style", "STYLE"},
    {"stylesheet", "FILE"},
    {"geometry", "GEOMETRY"},
    {"qwindowgeometry", "GEOMETRY"},
    {"title", "TITLE"},
    {"qwindowtitle", "TITLE"},
    {"session", "ID"},
    {"name", "NAME"},
    {"nograb", ""},
    {"dograb", ""},
};
constexpr std::span<const ToolkitOption> kToolkitOptions = kQtToolkitOptions;
#endif

// A toolkit option's number for the reader: past every wizard option's.
constexpr int kFirstToolkitId = 100;

std::vector<OptionName> OptionNames() {
    std::vector<OptionName> names;
    for (const WizardOptionEntry& entry : kWizardOptions) {
        names.push_back(OptionName{static_cast<int>(entry.option), entry.shortName, entry.longName,
                                   !entry.valueName.empty()});
    }
    int id = kFirstToolkitId;
    for (const ToolkitOption& option : kToolkitOptions) {
        names.push_back(OptionName{id++, '\0', option.name, !option.valueName.empty(), true});
    }
    return names;
}

// "-platform" for "platform". Appended rather than added to a literal, which GCC 12 misreads in
// a Release build (-Wrestrict).
std::string ToolkitWord(std::string_view name) { return std::string("-").append(name); }

// "-platform NAME, -display DISPLAY, ..., -dograb.", in indented lines of at most 80 columns.
std::string ToolkitOptionList() {
    constexpr std::string_view kIndent = "  ";
    std::string list;
    std::string line(kIndent);
    for (const ToolkitOption& option : kToolkitOptions) {
        std::string item = ToolkitWord(option.name);
        if (!option.valueName.empty()) item.append(" ").append(option.valueName);
        item += &option == &kToolkitOptions.back() ? "." : ",";
        if (line.size() > kIndent.size() && line.size() + 1 + item.size() > 80) {
            list += line + '\n';
            line = kIndent;
        }
        if (line.size() > kIndent.size()) line += ' ';
        line += item;
    }
    return list + line + '\n';
}

void Apply(const OptionName& name, const std::string& value, QuillmakerCommandLine& commandLine) {
    if (name.singleDash) {
        commandLine.toolkitArguments.push_back(ToolkitWord(name.longName));
        if (name.takesValue) commandLine.toolkitArguments.push_back(value);
        return;
    }
    switch (static_cast<WizardOption>(name.id)) {
        case WizardOption::Record:
            commandLine.options.recordPath = value;
            break;
        case WizardOption::Resume:
            commandLine.options.resumePath = value;
            break;
        case WizardOption::Help:
        case WizardOption::Version:
            break;
    }
}

enum class Request { Run, ShowHelp, ShowVersion };

// The command line read, or what it asks to be shown instead; throws CommandLineError.
Request Parse(int argc, const char* const* argv, QuillmakerCommandLine& commandLine) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    const std::vector<OptionName> names = OptionNames();
    Request request = Request::Run;
    const std::vector<std::string> operands =
        ReadOptions(words, names, [&](const OptionName& name, const std::string& value) {
            if (name.id == static_cast<int>(WizardOption::Help)) {
                request = Request::ShowHelp;
            } else if (name.id == static_cast<int>(WizardOption::Version)) {
                request = Request::ShowVersion;
            }
            Apply(name, value, commandLine);
            return request == Request::Run;
        });
    if (request == Request::Run && !operands.empty()) {
        throw CommandLineError{ExtraOperand(operands.front())};
    }
    return request;
}

// The folder that holds `path`, as the bytes of `path` name it by this system's separators.
std::string FolderOf(const std::string& path) {
    const std::string folder = MakeHostOs()->Paths().Split(path).directory;
    return folder.empty() ? "." : folder;
}

// Why a recording cannot be made at `path`, as far as can be told before anything is made.
std::optional<std::string> UnusableRecordingReason(const std::string& path) {
    if (std::optional<std::string> reason = InvalidNameReason(path)) return reason;
    return UnusableFolderReason(FolderOf(path), W_OK | X_OK);
}

void CheckFiles(const QuillmakerOptions& options) {
    if (!options.resumePath.empty()) {
        if (const std::optional<std::string> reason = UnreadableFileReason(options.resumePath)) {
            throw CannotRead(options.resumePath, *reason);
        }
    }
    // Whether the recording itself can be made is seen when it is; a folder that is not there
    // or not writable, and a name that the system would take for another, are told now, before
    // the user has done anything.
    if (!options.recordPath.empty()) {
        if (const std::optional<std::string> reason = UnusableRecordingReason(options.recordPath)) {
            throw CommandLineError{"cannot record to '" + options.recordPath + "': " + *reason,
                                   HelpHint::Omit};
        }
    }
}

}  // namespace

std::string QuillmakerHelp() {
    std::ostringstream help;
    help << "Usage: " << kQuillmakerProgram << " [OPTION]...\n"
         << "Builds a personal homepage: ten pages of questions, then one HTML file\n"
         << "and copies of its pictures beside it.\n\n";
    for (const WizardOptionEntry& entry : kWizardOptions) {
        help << "  " << std::left << std::setw(22)
             << OptionUsage(entry.shortName, entry.longName, entry.valueName) << entry.help << '\n';
    }
    if (!kToolkitOptions.empty()) {
        help << "\nThese options of the toolkit are handed on to it:\n" << ToolkitOptionList();
    }
    help << "\nTo play the wizard from a script, without a display, see quillmaker-play --help.\n";
    return help.str();
}

std::variant<int, QuillmakerCommandLine> ReadQuillmakerCommandLine(int argc,
                                                                   const char* const* argv,
                                                                   std::ostream& out,
                                                                   std::ostream& err) {
    try {
        QuillmakerCommandLine commandLine;
        switch (Parse(argc, argv, commandLine)) {
            case Request::ShowHelp:
                return WriteOutput(out, QuillmakerHelp(), kQuillmakerProgram, err) ? 0
                                                                                   : kWriteFailed;
            case Request::ShowVersion:
                return WriteOutput(out, VersionText(kQuillmakerProgram), kQuillmakerProgram, err)
                           ? 0
                           : kWriteFailed;
            case Request::Run:
                break;
        }
        CheckFiles(commandLine.options);
        return commandLine;
    } catch (const CommandLineError& error) {
        TellCommandLineError(err, kQuillmakerProgram, error);
        return kWrongCommandLine;
    }
}

}  // namespace qm
