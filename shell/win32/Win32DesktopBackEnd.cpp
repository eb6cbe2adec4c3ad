#include "shell/win32/Win32DesktopBackEnd.h"

#include "shell/win32/Win32PlayedUi.h"

namespace qm {

std::unique_ptr<ObservableUi> Win32DesktopBackEnd::MakeUi() { return std::make_unique<Win32Ui>(); }

PlayedUi Win32DesktopBackEnd::MakePlayedUi(ScriptPlayer& player, std::string screenshotDirectory,
                                           ScriptEnd scriptEnd, std::string scriptName) {
    auto ui = std::make_unique<Win32PlayedUi>(hostFiles_, player, std::move(screenshotDirectory),
                                              scriptEnd, std::move(scriptName));
    PlayedRun* run = &ui->run();
    return {std::move(ui), run};
}

}  // namespace qm
