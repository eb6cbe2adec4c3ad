// quillmaker.exe: the wizard on the Windows dialogs.

#include "app/QuillmakerCommandLine.h"
#include "shell/HostSystem.h"
#include "shell/Interruption.h"
#include "shell/Platform.h"
#include "shell/win32/Win32Os.h"
#include "shell/win32/Win32Ui.h"
#include "wizard/WizardApp.h"

#include <cstdlib>
#include <iostream>
#include <variant>

namespace {

// What the command line asks that this system cannot do yet; empty when it asks nothing such.
std::string Unsupported(const qm::QuillmakerCommandLine& read) {
    if (!read.options.recordPath.empty()) return "--record";
    if (!read.options.resumePath.empty()) return "--resume";
    return {};
}

}  // namespace

int main(int argc, char** argv) try {
    qm::PrepareProcess();
    auto commandLine = qm::ReadQuillmakerCommandLine(argc, argv, std::cout, std::cerr);
    if (const int* status = std::get_if<int>(&commandLine)) return *status;
    const qm::QuillmakerCommandLine& read = std::get<qm::QuillmakerCommandLine>(commandLine);
    if (const std::string option = Unsupported(read); !option.empty()) {
        std::cerr << qm::kQuillmakerProgram << ": " << option
                  << ": not on Windows yet; start the program without it\n";
        return EXIT_FAILURE;
    }
    qm::Win32Ui ui;
    qm::Win32Os os;
    qm::Platform platform{ui, os};
    qm::WizardApp app(platform);
    return app.Run();
} catch (const qm::Interrupted& interrupted) {
    // The run has unwound, every file it was writing given up on the way; the signal ends it.
    qm::EndByInterruption(interrupted.signal);
}
