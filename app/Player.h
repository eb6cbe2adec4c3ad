#pragma once

#include "app/CommandLine.h"
#include "app/PlayerCommandLine.h"
#include "shell/Ui.h"
#include "shell/script/Transcript.h"

#include <functional>
#include <iosfwd>
#include <memory>

namespace qm {

// Exit statuses of quillmaker-play.
inline constexpr int kPlayedToTheEnd = 0;
inline constexpr int kExpectationFailed = 1;
inline constexpr int kScriptError = 2;
inline constexpr int kUsageError = kWrongCommandLine;  // a command line that cannot be played
inline constexpr int kInternalError = 3;
inline constexpr int kWriteError = 4;  // the transcript, or --help, could not be written

class DesktopBackEnd;
class ScriptPlayer;

// Makes the user interface that plays the script.
using PlayedUiFactory =
    std::function<std::unique_ptr<Ui>(ScriptPlayer& player, const PlayerOptions& options)>;

// Hands on the lines held by the transcript of the run being played, if one is: for a writer to
// standard error that the run does not call itself, which must come after them. A write error
// is told where the run next writes or flushes its transcript.
void FlushOpenTranscript() noexcept;

// How the transcript on standard output is flushed: each line on a terminal, where a user
// watches the run, else in large writes.
TranscriptFlushing StandardOutputFlushing();

// Runs the whole program as `options` say, reading the user's actions from the script and writing
// what the user would see to `out`, flushed as `flushing` says. Errors go to `err`.
int PlayScript(const PlayerOptions& options, std::ostream& out, std::ostream& err,
               const PlayedUiFactory& makeUi, TranscriptFlushing flushing);

// The user interface of the script back end.
std::unique_ptr<Ui> MakeScriptUi(ScriptPlayer& player, const PlayerOptions& options);

// The real dialogs of `backEnd`, played from the script to its end (--gui).
PlayedUiFactory PlayedOn(DesktopBackEnd& backEnd);

}  // namespace qm
