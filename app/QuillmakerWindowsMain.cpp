// quillmaker.exe: the wizard on the Windows dialogs.

#include "app/DesktopRun.h"
#include "app/QuillmakerCommandLine.h"
#include "shell/HostSystem.h"
#include "shell/Interruption.h"
#include "shell/win32/Win32DesktopBackEnd.h"

#include <iostream>
#include <memory>
#include <variant>

int main(int argc, char** argv) try {
    qm::PrepareProcess();
    auto commandLine = qm::ReadQuillmakerCommandLine(argc, argv, std::cout, std::cerr);
    if (const int* status = std::get_if<int>(&commandLine)) return *status;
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
