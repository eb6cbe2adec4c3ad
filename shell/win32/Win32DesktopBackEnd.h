#pragma once

#include "shell/session/DesktopBackEnd.h"

namespace qm {

// The Windows dialogs, for a run on the thread that makes them.
class Win32DesktopBackEnd final : public DesktopBackEnd {
public:
    std::unique_ptr<ObservableUi> MakeUi() override;
    PlayedUi MakePlayedUi(ScriptPlayer& player, std::string screenshotDirectory,
                          ScriptEnd scriptEnd, std::string scriptName) override;
};

}  // namespace qm
