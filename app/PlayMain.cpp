// quillmaker-play: the whole program played from a script, without the toolkit.

#include "app/Player.h"
#include "shell/Interruption.h"
#include "shell/posix/PosixSharedLibrary.h"
#include "shell/posix/ProcessSignals.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <variant>

namespace {

// The desktop player, beside this program, given the same command line. It is a program of its
// own, so that playing without --gui never loads the toolkit.
int RunDesktopPlayer(char** argv) {
    const std::string desktopPlayer = qm::ProgramDirectory() + "/quillmaker-play-gui";
    execv(desktopPlayer.c_str(), argv);
    std::cerr << qm::kPlayerProgram << ": --gui needs '" << desktopPlayer
              << "': " << std::strerror(errno) << '\n';
    return qm::kUsageError;
}

}  // namespace

int main(int argc, char** argv) try {
    qm::IgnoreFileSizeSignal();
    qm::EndRunsInOrderOnSignals();
    const auto commandLine = qm::ReadPlayerCommandLine(argc, argv, std::cout, std::cerr);
    if (const int* status = std::get_if<int>(&commandLine)) return *status;
    const qm::PlayerOptions& options = std::get<qm::PlayerOptions>(commandLine);
    if (options.gui) return RunDesktopPlayer(argv);
    return qm::PlayScript(options, std::cout, std::cerr, qm::MakeScriptUi);
} catch (const qm::Interrupted& interrupted) {
    // The run has unwound, every file it was writing given up on the way; the signal ends it.
    qm::EndBySignal(interrupted.signal);
}
