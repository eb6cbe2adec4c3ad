#include "app/Player.h"

#include "shell/FileError.h"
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
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace qm {

namespace {

// The player cannot begin: a drive, the current directory or the script is not there.
struct StartError {
    std::string message;
};

std::unique_ptr<Os> MakeOs(const PlayerOptions& options) {
    if (!options.drives.empty()) {
        std::vector<DosDrive> drives;
        for (const PlayerOptions::Drive& drive : options.drives) {
            drives.push_back(DosDrive{drive.letter, drive.hostDirectory});
        }
        return std::make_unique<DosDriveOs>(std::move(drives), options.currentDirectory);
    }
    if (!options.currentDirectory.empty() && chdir(options.currentDirectory.c_str()) != 0) {
        throw StartError{"cannot change to " + options.currentDirectory + ": " +
                         std::strerror(errno)};
    }
    return std::make_unique<PosixOs>();
}

// The script file, open for reading; a StartError says why it cannot be.
std::ifstream OpenScript(const std::string& path) {
    try {
        return OpenScriptFile(path);
    } catch (const std::runtime_error& error) {
        throw StartError{error.what()};
    }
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
        err << kPlayerProgram << ": " << options.scriptPath << ":" << error.line << ": "
            << error.message << '\n';
        return kScriptError;
    } catch (const ExpectationFailed&) {
        return kExpectationFailed;
    } catch (const FileError& error) {
        // A file of the player's own, a screenshot, could not be written.
        err << kPlayerProgram << ": " << error.what() << '\n';
        return kExpectationFailed;
    }
    return kPlayedToTheEnd;
}

}  // namespace

std::unique_ptr<Ui> MakeScriptUi(ScriptPlayer& player, const PlayerOptions&) {
    return std::make_unique<ScriptUi>(player);
}

int PlayScript(const PlayerOptions& options, std::ostream& out, std::ostream& err,
               const PlayedUiFactory& makeUi) {
    try {
        std::unique_ptr<Os> os = MakeOs(options);
        if (options.scriptPath == "-") return Play(options, *os, std::cin, out, err, makeUi);
        std::ifstream file = OpenScript(options.scriptPath);
        return Play(options, *os, file, out, err, makeUi);
    } catch (const StartError& error) {
        err << kPlayerProgram << ": " << error.message << '\n';
        return kUsageError;
    } catch (const std::invalid_argument& error) {
        err << kPlayerProgram << ": " << error.what() << '\n';
        return kUsageError;
    } catch (const std::exception& error) {
        err << kPlayerProgram << ": internal error: " << error.what() << '\n';
        return kInternalError;
    }
}

}  // namespace qm
