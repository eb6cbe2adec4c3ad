#include "shell/qt/QtDesktopBackEnd.h"

#include "shell/qt/QtPlayedUi.h"

namespace qm {

std::unique_ptr<ObservableUi> QtDesktopBackEnd::MakeUi() { return std::make_unique<QtUi>(); }

PlayedUi QtDesktopBackEnd::MakePlayedUi(ScriptPlayer& player, std::string screenshotDirectory,
                                        ScriptEnd scriptEnd, std::string scriptName) {
    auto ui = std::make_unique<QtPlayedUi>(hostFiles_, player, std::move(screenshotDirectory),
                                           scriptEnd, std::move(scriptName));
    PlayedRun* run = &ui->run();
    return {std::move(ui), run};
}

}  // namespace qm
