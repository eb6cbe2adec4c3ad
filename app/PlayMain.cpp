#include "app/Player.h"
#include "shell/posix/PosixSharedLibrary.h"

#include <unistd.h>

#include <cstring>
#include <iostream>
#include <string_view>

namespace {

// The desktop player, beside this program. It is a program of its own, so that playing without
// --gui never loads the toolkit.
int RunDesktopPlayer(char** argv) {
    const std::string desktopPlayer = qm::ProgramDirectory() + "/quillmaker-play-gui";
    execv(desktopPlayer.c_str(), argv);
    std::cerr << "quillmaker-play: --gui needs " << desktopPlayer << ": " << std::strerror(errno)
              << '\n';
    return qm::kScriptError;
}

}  // namespace

int main(int argc, char** argv) {
    for (int index = 1; index < argc; ++index) {
        if (std::string_view(argv[index]) == "--gui") return RunDesktopPlayer(argv);
    }
    return qm::PlayerMain(argc, argv, std::cout, std::cerr, qm::MakeScriptUi);
}
