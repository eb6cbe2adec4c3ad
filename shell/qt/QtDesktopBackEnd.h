#pragma once

#include "shell/session/DesktopBackEnd.h"

namespace qm {

// The Qt back end's dialogs, once a QApplication exists.
class QtDesktopBackEnd final : public DesktopBackEnd {
public:
    std::unique_ptr<ObservableUi> MakeUi() override;
    PlayedUi MakePlayedUi(ScriptPlayer& player, std::string screenshotDirectory,
                          ScriptEnd scriptEnd, std::string scriptName) override;
};

}  // namespace qm
