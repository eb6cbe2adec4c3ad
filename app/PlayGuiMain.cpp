// quillmaker-play-gui: quillmaker-play --gui, the player on the real dialogs. Offscreen unless
// --display asks for the desktop. quillmaker-play hands its command line over unchanged.

#include "app/Player.h"
#include "shell/qt/QtPlayedUi.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>
#include <variant>
#include <vector>

namespace {

std::unique_ptr<qm::Ui> MakeQtUi(qm::ScriptPlayer& player, const qm::PlayerOptions& options) {
    return std::make_unique<qm::QtPlayedUi>(player,
                                            QString::fromStdString(options.screenshotDirectory));
}

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// Whether the toolkit has a desktop to connect to, or has been told which platform to use.
bool DesktopIsNamed() {
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM");
}

QtMessageHandler usualMessageHandler = nullptr;

// While the toolkit starts, a desktop that cannot be reached ends the player with a usage error
// rather than the toolkit's abort. Its warnings, which tell why, are shown as usual.
void EndWhenTheToolkitCannotStart(QtMsgType type, const QMessageLogContext& context,
                                  const QString& message) {
    if (type != QtFatalMsg) {
        if (usualMessageHandler != nullptr) usualMessageHandler(type, context, message);
        return;
    }
    std::cerr << qm::kPlayerProgram << ": cannot show the dialogs: "
              << message.section(QLatin1Char('\n'), 0, 0).toStdString() << '\n';
    std::_Exit(qm::kUsageError);
}

}  // namespace

int main(int argc, char** argv) {
    const auto commandLine = qm::ReadPlayerCommandLine(argc, argv, std::cout, std::cerr);
    if (const int* status = std::get_if<int>(&commandLine)) return *status;
    const qm::PlayerOptions& options = std::get<qm::PlayerOptions>(commandLine);
    if (options.display && !DesktopIsNamed()) {
        std::cerr << qm::kPlayerProgram
                  << ": --display: there is no desktop here (DISPLAY and WAYLAND_DISPLAY are not "
                     "set); leave --display out to play offscreen\n";
        return qm::kUsageError;
    }

    // The toolkit is given only the platform to use; every other argument is the player's.
    std::vector<char*> toolkitArguments{argv[0]};
    char platformOption[] = "-platform";
    char offscreen[] = "offscreen";
    if (!options.display) {
        toolkitArguments.push_back(platformOption);
        toolkitArguments.push_back(offscreen);
    }
    int toolkitArgc = static_cast<int>(toolkitArguments.size());
    usualMessageHandler = qInstallMessageHandler(EndWhenTheToolkitCannotStart);
    QApplication application(toolkitArgc, toolkitArguments.data());
    qInstallMessageHandler(usualMessageHandler);
    QApplication::setQuitOnLastWindowClosed(false);
    return qm::PlayScript(options, std::cout, std::cerr, MakeQtUi);
}
