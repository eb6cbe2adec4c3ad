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

#include <cctype>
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

// A sentence of the platform layer ("Drive C: is given twice.") as a message says it.
std::string AsClause(std::string sentence) {
    if (sentence.ends_with('.')) sentence.pop_back();
    if (!sentence.empty()) {
        sentence[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(sentence[0])));
    }
    return sentence;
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
        throw StartError{"cannot change to '" + options.currentDirectory +
                         "': " + std::strerror(errno)};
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
    } catch (const TranscriptWriteError& error) {
        TellWriteError(err, kPlayerProgram, error.error);
        return kWriteError;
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
        // The script is found where the player was started, as the command line checked it,
        // before --cwd moves the current directory.
        if (options.scriptPath == "-") {
            std::unique_ptr<Os> os = MakeOs(options);
            return Play(options, *os, std::cin, out, err, makeUi);
        }
        std::ifstream file = OpenScript(options.scriptPath);
        std::unique_ptr<Os> os = MakeOs(options);
        return Play(options, *os, file, out, err, makeUi);
    } catch (const StartError& error) {
        err << kPlayerProgram << ": " << error.message << '\n';
        return kUsageError;
    } catch (const std::invalid_argument& error) {
        err << kPlayerProgram << ": " << AsClause(error.what()) << '\n';
        return kUsageError;
    } catch (const std::exception& error) {
        err << kPlayerProgram << ": internal error: " << error.what() << '\n';
        return kInternalError;
    }
}

}  // namespace qm
