// quillmaker-play: the whole program played from a script, without the toolkit.

#include "app/Player.h"
#include "shell/HostSystem.h"
#include "shell/Interruption.h"

#ifdef _WIN32
#include "shell/win32/Win32DesktopBackEnd.h"
#else
#include <unistd.h>
#endif

#include <cerrno>
#include <iostream>
#include <memory>
#include <variant>

namespace {

#ifdef _WIN32
// The Windows dialogs are in this program: the system's own libraries hold what they need, and
// a script played without --gui makes no window.
int RunDesktopPlayer(const qm::PlayerOptions& options) {
    const std::unique_ptr<qm::HostFiles> hostFiles = qm::MakeHostFiles();
    qm::Win32DesktopBackEnd backEnd(*hostFiles);
    return qm::PlayScript(options, std::cout, std::cerr, qm::PlayedOn(backEnd),
                          qm::StandardOutputFlushing());
}
#else
// The desktop player, beside this program, given the same command line. It is a program of its
// own, so that playing without --gui never loads the toolkit.
int RunDesktopPlayer(char** argv) {
    const std::string desktopPlayer = qm::ProgramFolder() + "/quillmaker-play-gui";
    execv(desktopPlayer.c_str(), argv);
    std::cerr << qm::kPlayerProgram << ": --gui needs '" << desktopPlayer
              << "': " << qm::CLibraryErrorReason(errno) << '\n';
    return qm::kUsageError;
}
#endif

}  // namespace

int main(int argc, char** argv) try {
    qm::PrepareProcess();
    const auto commandLine = qm::ReadPlayerCommandLine(argc, argv, std::cout, std::cerr);
    if (const int* status = std::get_if<int>(&commandLine)) return *status;
    const qm::PlayerOptions& options = std::get<qm::PlayerOptions>(commandLine);
#ifdef _WIN32
    if (options.gui) return RunDesktopPlayer(options);
#else
    if (options.gui) return RunDesktopPlayer(argv);
#endif
    return qm::PlayScript(options, std::cout, std::cerr, qm::MakeScriptUi,
                          qm::StandardOutputFlushing());
} catch (const qm::Interrupted& interrupted) {
    // The run has unwound, every file it was writing given up on the way; the signal ends it.
    qm::EndByInterruption(interrupted.signal);
}
