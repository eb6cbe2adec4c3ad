// quillmaker.exe: the wizard on the Windows dialogs.

#include "app/CommandLine.h"
#include "app/DesktopRun.h"
#include "app/QuillmakerCommandLine.h"
#include "shell/HostSystem.h"
#include "shell/Interruption.h"
#include "shell/win32/Win32Console.h"
#include "shell/win32/Win32DesktopBackEnd.h"

#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <variant>

namespace {

// Tells what the command line asked to be shown (`shown`: --help or --version) or found wrong
// (`faults`) where the user sees it, and returns the status to end with. A program of the
// graphical subsystem has no console of its own: the text goes to the standard output and
// error it was given, else to the console of the program that started it, else into a box.
int TellCommandLineAnswer(const std::string& shown, const std::string& faults, int status) {
    const qm::ReachedStreams reached = qm::ReachParentConsole();
    std::string boxed;
    if (reached.error) {
        std::cerr << faults << std::flush;
    } else {
        boxed = faults;
    }
    if (!reached.output) {
        boxed.insert(0, shown);
    } else if (!shown.empty() &&
               !qm::WriteOutput(std::cout, shown, qm::kQuillmakerProgram, std::cerr)) {
        return qm::kWriteFailed;
    }
    if (!boxed.empty()) {
        qm::ShowInBox(boxed, faults.empty() ? qm::BoxedText::Answer : qm::BoxedText::Fault);
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) try {
    qm::PrepareProcess();
    // What the command line answers is held until it is known whether there is anything to
    // tell: a run of the wizard joins no console.
    std::ostringstream shown;
    std::ostringstream faults;
    auto commandLine = qm::ReadQuillmakerCommandLine(argc, argv, shown, faults);
    if (const int* status = std::get_if<int>(&commandLine)) {
        return TellCommandLineAnswer(shown.str(), faults.str(), *status);
    }
    qm::QuillmakerCommandLine& read = std::get<qm::QuillmakerCommandLine>(commandLine);
    qm::LeaveProgramFolder(read.options, qm::ProgramFolder(), qm::UserDocumentsFolder());
    const std::unique_ptr<qm::Os> os = qm::MakeHostOs();
    const std::unique_ptr<qm::HostFiles> hostFiles = qm::MakeHostFiles();
    qm::Win32DesktopBackEnd backEnd(*hostFiles);
    return qm::RunDesktop(read.options, backEnd, *os, std::cerr);
} catch (const qm::Interrupted& interrupted) {
    // The run has unwound, every file it was writing given up on the way; the signal ends it.
    qm::EndByInterruption(interrupted.signal);
}
