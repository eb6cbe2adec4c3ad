#include "app/Player.h"

#include "shell/Os.h"
#include "shell/posix/DosDriveOs.h"
#include "shell/posix/PosixOs.h"
#include "shell/script/Script.h"
#include "shell/script/ScriptError.h"
#include "shell/script/ScriptPlayer.h"
#include "shell/script/ScriptUi.h"
#include "shell/script/Transcript.h"
#include "wizard/WizardApp.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace qm {

namespace {

constexpr std::string_view kUsage =
    "usage: quillmaker-play [--drive X=DIR]... [--cwd PATH] [--gui [--display]\n"
    "                       [--screenshots DIR]] SCRIPT\n"
    "Plays the Quillmaker wizard from SCRIPT ('-' for standard input) and prints what a user\n"
    "would see.\n"
    "  --drive X=DIR      emulate DOS drive X on host directory DIR (repeatable); paths are\n"
    "                     then DOS paths\n"
    "  --cwd PATH         the current directory (default: the root of the first drive)\n"
    "  --gui              play on the real dialogs, offscreen\n"
    "  --display          with --gui: on the desktop instead\n"
    "  --screenshots DIR  with --gui: save a picture of every dialog as it is shown\n";

struct UsageError {
    std::string message;
};

PlayerOptions::Drive ParseDrive(std::string_view value) {
    if (value.size() < 3 || value[1] != '=') {
        throw UsageError{"--drive takes X=DIR, not \"" + std::string(value) + "\""};
    }
    return PlayerOptions::Drive{value[0], std::string(value.substr(2))};
}

PlayerOptions ParseOptions(int argc, const char* const* argv) {
    PlayerOptions options;
    std::optional<std::string> script;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        auto value = [&]() -> std::string_view {
            if (++index == argc) throw UsageError{std::string(argument) + " needs a value"};
            return argv[index];
        };
        if (argument == "--drive") {
            options.drives.push_back(ParseDrive(value()));
        } else if (argument == "--cwd") {
            options.currentDirectory = value();
        } else if (argument == "--gui") {
            options.gui = true;
        } else if (argument == "--display") {
            options.display = true;
        } else if (argument == "--screenshots") {
            options.screenshotDirectory = value();
        } else if (argument.starts_with("--") || (argument.starts_with('-') && argument != "-")) {
            throw UsageError{"unknown option " + std::string(argument)};
        } else if (script) {
            throw UsageError{"only one script can be played"};
        } else {
            script = argument;
        }
    }
    if (!script) throw UsageError{"no script given"};
    if (!options.gui && (options.display || !options.screenshotDirectory.empty())) {
        throw UsageError{"--display and --screenshots go with --gui"};
    }
    options.scriptPath = *script;
    return options;
}

std::unique_ptr<Os> MakeOs(const PlayerOptions& options) {
    if (!options.drives.empty()) {
        std::vector<DosDrive> drives;
        for (const PlayerOptions::Drive& drive : options.drives) {
            drives.push_back(DosDrive{drive.letter, drive.hostDirectory});
        }
        return std::make_unique<DosDriveOs>(std::move(drives), options.currentDirectory);
    }
    if (!options.currentDirectory.empty() && chdir(options.currentDirectory.c_str()) != 0) {
        throw UsageError{"cannot change to " + options.currentDirectory + ": " +
                         std::strerror(errno)};
    }
    return std::make_unique<PosixOs>();
}

// The script file, open for reading; a UsageError says why it cannot be.
std::ifstream OpenScript(const std::string& path) {
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        throw UsageError{"cannot read " + path + ": it is a directory"};
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) throw UsageError{"cannot read " + path + ": " + std::strerror(errno)};
    return file;
}

int Play(const PlayerOptions& options, Os& os, std::istream& input, std::ostream& out,
         std::ostream& err, const PlayedUiFactory& makeUi) {
    Script script(input);
    Transcript transcript(out);
    ScriptPlayer player(script, transcript);
    const std::unique_ptr<Ui> ui = makeUi(player, options);
    Platform platform{*ui, os};
    try {
        WizardApp app(platform);
        app.Run();
        player.RequireEnd();
    } catch (const ScriptError& error) {
        err << "quillmaker-play: " << options.scriptPath << ":" << error.line << ": "
            << error.message << '\n';
        return kScriptError;
    } catch (const ExpectationFailed&) {
        return kExpectationFailed;
    }
    return kPlayedToTheEnd;
}

}  // namespace

std::unique_ptr<Ui> MakeScriptUi(ScriptPlayer& player, const PlayerOptions&) {
    return std::make_unique<ScriptUi>(player);
}

int PlayerMain(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
               const PlayedUiFactory& makeUi) {
    try {
        if (argc == 2 && std::string_view(argv[1]) == "--help") {
            out << kUsage;
            return kPlayedToTheEnd;
        }
        const PlayerOptions options = ParseOptions(argc, argv);
        std::unique_ptr<Os> os = MakeOs(options);
        if (options.scriptPath == "-") return Play(options, *os, std::cin, out, err, makeUi);
        std::ifstream file = OpenScript(options.scriptPath);
        return Play(options, *os, file, out, err, makeUi);
    } catch (const UsageError& error) {
        err << "quillmaker-play: " << error.message << '\n' << kUsage;
        return kScriptError;
    } catch (const std::invalid_argument& error) {
        err << "quillmaker-play: " << error.what() << '\n';
        return kScriptError;
    } catch (const std::exception& error) {
        err << "quillmaker-play: internal error: " << error.what() << '\n';
        return kInternalError;
    }
}

}  // namespace qm
