#pragma once

#include "shell/Ui.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace qm {

// Exit statuses of quillmaker-play.
inline constexpr int kPlayedToTheEnd = 0;
inline constexpr int kExpectationFailed = 1;
inline constexpr int kScriptError = 2;
inline constexpr int kInternalError = 3;

class ScriptPlayer;

struct PlayerOptions {
    struct Drive {
        char letter;
        std::string hostDirectory;
    };
    std::vector<Drive> drives;        // --drive X=DIR: emulated DOS drives
    std::string currentDirectory;     // --cwd PATH
    bool gui = false;                 // --gui: on the real dialogs
    bool display = false;             // --display: on the desktop rather than offscreen
    std::string screenshotDirectory;  // --screenshots DIR
    std::string scriptPath;           // "-" for standard input
};

// Makes the user interface that plays the script.
using PlayedUiFactory =
    std::function<std::unique_ptr<Ui>(ScriptPlayer& player, const PlayerOptions& options)>;

// quillmaker-play: runs the whole program, reading the user's actions from a script and writing
// what the user would see to `out`. Errors go to `err`.
int PlayerMain(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
               const PlayedUiFactory& makeUi);

// The user interface of the script back end.
std::unique_ptr<Ui> MakeScriptUi(ScriptPlayer& player, const PlayerOptions& options);

}  // namespace qm
