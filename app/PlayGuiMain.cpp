// quillmaker-play-gui: quillmaker-play --gui, the player on the real dialogs. Offscreen unless
// --display asks for the desktop.

#include "app/Player.h"
#include "shell/qt/QtPlayedUi.h"

#include <QApplication>

#include <iostream>
#include <string_view>
#include <vector>

namespace {

bool AsksForDisplay(int argc, char** argv) {
    for (int index = 1; index < argc; ++index) {
        if (std::string_view(argv[index]) == "--display") return true;
    }
    return false;
}

std::unique_ptr<qm::Ui> MakeQtUi(qm::ScriptPlayer& player, const qm::PlayerOptions& options) {
    return std::make_unique<qm::QtPlayedUi>(player,
                                            QString::fromStdString(options.screenshotDirectory));
}

}  // namespace

int main(int argc, char** argv) {
    // The toolkit is given only the platform to use; every other argument is the player's.
    std::vector<char*> toolkitArguments{argv[0]};
    char platformOption[] = "-platform";
    char offscreen[] = "offscreen";
    if (!AsksForDisplay(argc, argv)) {
        toolkitArguments.push_back(platformOption);
        toolkitArguments.push_back(offscreen);
    }
    int toolkitArgc = static_cast<int>(toolkitArguments.size());
    QApplication application(toolkitArgc, toolkitArguments.data());
    QApplication::setQuitOnLastWindowClosed(false);
    return qm::PlayerMain(argc, argv, std::cout, std::cerr, MakeQtUi);
}
