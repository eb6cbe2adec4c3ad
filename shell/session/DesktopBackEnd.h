#pragma once

#include "shell/UserActionObserver.h"
#include "shell/session/PlayedRun.h"

#include <memory>
#include <string>

namespace qm {

class ScriptPlayer;

// A back end's user interface played from a script, and the rules it plays by, which live as
// long as it does.
struct PlayedUi {
    std::unique_ptr<ObservableUi> ui;
    PlayedRun* run;
};

// What a run of the program on a back end's real dialogs makes of the back end: its user
// interface as the user answers it, and the same played from a script.
class DesktopBackEnd {
public:
    virtual ~DesktopBackEnd() = default;

    virtual std::unique_ptr<ObservableUi> MakeUi() = 0;
    // Plays by a PlayedRun made of these; see its constructor.
    virtual PlayedUi MakePlayedUi(ScriptPlayer& player, std::string screenshotDirectory,
                                  ScriptEnd scriptEnd, std::string scriptName) = 0;
};

}  // namespace qm
