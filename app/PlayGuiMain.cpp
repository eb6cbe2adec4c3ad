// quillmaker-play-gui: quillmaker-play --gui, the player on the real dialogs. Offscreen unless
// --display asks for the desktop. quillmaker-play hands its command line over unchanged.

#include "app/NoDisplayMessage.h"
#include "app/Player.h"
#include "shell/HostSystem.h"
#include "shell/Interruption.h"
#include "shell/qt/QtDesktopBackEnd.h"

#include <QApplication>
#include <QtGlobal>

#include <iostream>
#include <memory>
#include <thread>
#include <variant>
#include <vector>

namespace {

QtMessageHandler nextHandler = nullptr;
std::thread::id mainThread;

// The toolkit's messages go to standard error after the transcript's lines before them. Only
// the main thread plays the run and writes its transcript.
void FlushTranscriptFirst(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (std::this_thread::get_id() == mainThread) qm::FlushOpenTranscript();
    nextHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) try {
    qm::PrepareProcess();
    const auto commandLine = qm::ReadPlayerCommandLine(argc, argv, std::cout, std::cerr);
    if (const int* status = std::get_if<int>(&commandLine)) return *status;
    const qm::PlayerOptions& options = std::get<qm::PlayerOptions>(commandLine);
    if (options.display) {
        qm::ExplainMissingDisplay(
            "quillmaker-play: --display: there is no desktop to show the dialogs on, or it cannot "
            "be reached; leave --display out to play offscreen\n",
            qm::kUsageError);
    }
    mainThread = std::this_thread::get_id();
    nextHandler = qInstallMessageHandler(FlushTranscriptFirst);

    // The toolkit is given only the platform to use; every other argument is the player's.
    std::vector<char*> toolkitArguments{argv[0]};
    char platformOption[] = "-platform";
    char offscreen[] = "offscreen";
    if (!options.display) {
        toolkitArguments.push_back(platformOption);
        toolkitArguments.push_back(offscreen);
    }
    int toolkitArgc = static_cast<int>(toolkitArguments.size());
    QApplication application(toolkitArgc, toolkitArguments.data());
    QApplication::setQuitOnLastWindowClosed(false);
    const std::unique_ptr<qm::HostFiles> hostFiles = qm::MakeHostFiles();
    qm::QtDesktopBackEnd backEnd(*hostFiles);
    return qm::PlayScript(options, std::cout, std::cerr, qm::PlayedOn(backEnd),
                          qm::StandardOutputFlushing());
} catch (const qm::Interrupted& interrupted) {
    // The run has unwound, every file it was writing given up on the way; the signal ends it.
    qm::EndByInterruption(interrupted.signal);
}
