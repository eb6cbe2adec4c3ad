// quillmaker-play: the whole program played from a script, without the toolkit.

#include "app/Player.h"
#include "shell/HostSystem.h"
#include "shell/Interruption.h"

#ifndef _WIN32
#include <unistd.h>
#endif

#include <cerrno>
#include <cstring>
#include <iostream>
#include <variant>

namespace {

#ifdef _WIN32
// The Windows dialogs come with a later version; until then --gui says so.
int RunDesktopPlayer(char**) {
    std::cerr << qm::kPlayerProgram
              << ": --gui: the Windows dialogs are not built yet; play without --gui\n";
    return qm::kUsageError;
}
#else
// The desktop player, beside this program, given the same command line. It is a program of its
// own, so that playing without --gui never loads the toolkit.
int RunDesktopPlayer(char** argv) {
    const std::string desktopPlayer = qm::ProgramFolder() + "/quillmaker-play-gui";
    execv(desktopPlayer.c_str(), argv);
    std::cerr << qm::kPlayerProgram << ": --gui needs '" << desktopPlayer
              << "': " << std::strerror(errno) << '\n';
    return qm::kUsageError;
}
#endif

}  // namespace

int main(int argc, char** argv) try {
    qm::PrepareProcess();
    const auto commandLine = qm::ReadPlayerCommandLine(argc, argv, std::cout, std::cerr);
    if (const int* status = std::get_if<int>(&commandLine)) return *status;
    const qm::PlayerOptions& options = std::get<qm::PlayerOptions>(commandLine);
    if (options.gui) return RunDesktopPlayer(argv);
    return qm::PlayScript(options, std::cout, std::cerr, qm::MakeScriptUi);
} catch (const qm::Interrupted& interrupted) {
    // The run has unwound, every file it was writing given up on the way; the signal ends it.
    qm::EndByInterruption(interrupted.signal);
}
