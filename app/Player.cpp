#include "app/Player.h"

#include "shell/DosDriveOs.h"
#include "shell/FileError.h"
#include "shell/HostSystem.h"
#include "shell/Interruption.h"
#include "shell/Os.h"
#include "shell/script/Script.h"
#include "shell/script/ScriptError.h"
#include "shell/script/ScriptFile.h"
#include "shell/script/ScriptPlayer.h"
#include "shell/script/ScriptUi.h"
#include "shell/script/Transcript.h"
#include "shell/session/DesktopBackEnd.h"
#include "wizard/WizardApp.h"

#include <cctype>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qm {

namespace {

// The transcript of the run being played, for the writers to standard error that the run does
// not call itself (the toolkit's messages).
Transcript* openTranscript = nullptr;

// Makes `transcript` the open one while it lives.
class OpenTranscript {
public:
    explicit OpenTranscript(Transcript& transcript) { openTranscript = &transcript; }
    ~OpenTranscript() { openTranscript = nullptr; }
    OpenTranscript(const OpenTranscript&) = delete;
    OpenTranscript& operator=(const OpenTranscript&) = delete;
};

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

// The system's files, or the emulated drives laid over `hostFiles`.
std::unique_ptr<Os> MakeOs(const PlayerOptions& options, HostFiles& hostFiles) {
    if (!options.drives.empty()) {
        std::vector<DosDrive> drives;
        for (const PlayerOptions::Drive& drive : options.drives) {
            drives.push_back(DosDrive{drive.letter, drive.hostDirectory});
        }
        return std::make_unique<DosDriveOs>(hostFiles, std::move(drives), options.currentDirectory);
    }
    if (!options.currentDirectory.empty()) {
        if (const std::string reason = ChangeDirectory(options.currentDirectory); !reason.empty()) {
            throw StartError{"cannot change to '" + options.currentDirectory + "': " + reason};
        }
    }
    return MakeHostOs();
}

// The script file, open for reading, read by the host's own paths whatever drives are given; a
// StartError says why it cannot be a script.
std::unique_ptr<ScriptFile> OpenScript(const std::string& path) {
    const std::unique_ptr<Os> host = MakeHostOs();
    try {
        return std::make_unique<ScriptFile>(*host, path);
    } catch (const std::runtime_error& error) {
        throw StartError{error.what()};
    }
}

// Goes to the folder that the script names first, unless the command line says where the run
// is; a ScriptError when it cannot, a StartError when the script holds no actions.
void PrepareToPlay(const PlayerOptions& options, ScriptPlayer& player) {
    const std::optional<ScriptLine> folder = player.TakeFolder();
    const bool placedByOptions = !options.currentDirectory.empty() || !options.drives.empty();
    if (folder && !placedByOptions) {
        if (const std::string reason = ChangeDirectory(folder->words[0]); !reason.empty()) {
            throw ScriptError{folder->number, FolderUnusable(folder->words[0], reason)};
        }
    }
    if (player.AtEnd()) throw StartError{HoldsNoActions(options.scriptPath)};
}

// Plays the script to the program's end. Whatever is told on `err` comes after every line of
// the transcript before it, as a terminal shows them.
int PlayToTheEnd(const PlayerOptions& options, Os& os, ScriptPlayer& player, Transcript& transcript,
                 std::ostream& err, const PlayedUiFactory& makeUi) {
    try {
        PrepareToPlay(options, player);
        const std::unique_ptr<Ui> ui = makeUi(player, options);
        Platform platform{*ui, os};
        WizardApp app(platform);
        app.Run();
        player.RequireEnd();
    } catch (const ScriptError& error) {
        transcript.Flush();
        err << kPlayerProgram << ": " << options.scriptPath << ":" << error.line << ": "
            << player.Explain(error) << '\n';
        return kScriptError;
    } catch (const ExpectationFailed&) {
        return kExpectationFailed;
    } catch (const FileError& error) {
        // A file of the player's own, a screenshot, could not be written.
        transcript.Flush();
        err << kPlayerProgram << ": " << error.what() << '\n';
        return kWriteError;
    }
    return kPlayedToTheEnd;
}

// Where the script comes from: a regular file, read without a wait, or standard input, which
// may be a pipe or a terminal that the run waits on for its next line.
enum class ScriptSource { File, StandardInput };

int Play(const PlayerOptions& options, Os& os, std::istream& input, ScriptSource source,
         std::ostream& out, std::ostream& err, const PlayedUiFactory& makeUi,
         TranscriptFlushing flushing) {
    Script script(input);
    Transcript transcript(out, flushing);
    const OpenTranscript open(transcript);
    if (source == ScriptSource::StandardInput) {
        // A reader who drives the run line by line sees what each line did before writing the
        // next.
        script.BeforeWaiting([&transcript] { transcript.Flush(); });
    }
    ScriptPlayer player(script, transcript);
    try {
        const int status = PlayToTheEnd(options, os, player, transcript, err, makeUi);
        // Only a transcript that got there whole is a run played.
        transcript.Flush();
        return status;
    } catch (const TranscriptWriteError& error) {
        TellWriteError(err, kPlayerProgram, error.error);
        return kWriteError;
    }
}

}  // namespace

void FlushOpenTranscript() noexcept {
    if (openTranscript == nullptr) return;
    try {
        openTranscript->Flush();
    } catch (const TranscriptWriteError&) {
        // The transcript keeps the error, and the run's next line or flush tells it.
    } catch (const Interrupted&) {
        // Noticed again where the run looks for it.
    }
}

std::unique_ptr<Ui> MakeScriptUi(ScriptPlayer& player, const PlayerOptions&) {
    return std::make_unique<ScriptUi>(player);
}

PlayedUiFactory PlayedOn(DesktopBackEnd& backEnd) {
    return [&backEnd](ScriptPlayer& player, const PlayerOptions& options) -> std::unique_ptr<Ui> {
        return backEnd.MakePlayedUi(player, options.screenshotDirectory, ScriptEnd::Error, {}).ui;
    };
}

TranscriptFlushing StandardOutputFlushing() {
    return StandardOutputIsTerminal() ? TranscriptFlushing::EachLine : TranscriptFlushing::Held;
}

int PlayScript(const PlayerOptions& options, std::ostream& out, std::ostream& err,
               const PlayedUiFactory& makeUi, TranscriptFlushing flushing) {
    try {
        // The script is found where the player was started, as the command line checked it,
        // before --cwd moves the current directory.
        const std::unique_ptr<HostFiles> hostFiles = MakeHostFiles();
        if (options.scriptPath == "-") {
            std::unique_ptr<Os> os = MakeOs(options, *hostFiles);
            return Play(options, *os, std::cin, ScriptSource::StandardInput, out, err, makeUi,
                        flushing);
        }
        const std::unique_ptr<ScriptFile> file = OpenScript(options.scriptPath);
        std::unique_ptr<Os> os = MakeOs(options, *hostFiles);
        return Play(options, *os, file->stream(), ScriptSource::File, out, err, makeUi, flushing);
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
