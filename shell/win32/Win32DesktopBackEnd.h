#pragma once

#include "shell/session/DesktopBackEnd.h"

namespace qm {

class HostFiles;

// The Windows dialogs, for a run on the thread that makes them.
class Win32DesktopBackEnd final : public DesktopBackEnd {
public:
    // A played run writes its pictures through `hostFiles`, which must outlive this.
    explicit Win32DesktopBackEnd(HostFiles& hostFiles) : hostFiles_(hostFiles) {}

    std::unique_ptr<ObservableUi> MakeUi() override;
    PlayedUi MakePlayedUi(ScriptPlayer& player, std::string screenshotDirectory,
                          ScriptEnd scriptEnd, std::string scriptName) override;

private:
    HostFiles& hostFiles_;
};

}  // namespace qm
