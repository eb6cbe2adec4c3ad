#pragma once

#include "shell/session/DesktopBackEnd.h"

namespace qm {

class HostFiles;

// The Qt back end's dialogs, once a QApplication exists.
class QtDesktopBackEnd final : public DesktopBackEnd {
public:
    // A played run writes its pictures through `hostFiles`, which must outlive this.
    explicit QtDesktopBackEnd(HostFiles& hostFiles) : hostFiles_(hostFiles) {}

    std::unique_ptr<ObservableUi> MakeUi() override;
    PlayedUi MakePlayedUi(ScriptPlayer& player, std::string screenshotDirectory,
                          ScriptEnd scriptEnd, std::string scriptName) override;

private:
    HostFiles& hostFiles_;
};

}  // namespace qm
