// quillmaker: the wizard on real dialogs.

#include "app/DesktopRun.h"
#include "app/NoDisplayMessage.h"
#include "app/QuillmakerCommandLine.h"
#include "resources/art/ArtworkLoader.h"
#include "shell/HostSystem.h"
#include "shell/Interruption.h"
#include "shell/qt/QtDesktopBackEnd.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <variant>
#include <vector>

int main(int argc, char** argv) try {
    qm::PrepareProcess();
    // The whole command line is read first: a wrong one, --help and --version need no display.
    auto commandLine = qm::ReadQuillmakerCommandLine(argc, argv, std::cout, std::cerr);
    if (const int* status = std::get_if<int>(&commandLine)) return *status;
    qm::QuillmakerCommandLine& read = std::get<qm::QuillmakerCommandLine>(commandLine);
    qm::LeaveProgramFolder(read.options, qm::ProgramFolder(), qm::UserDocumentsFolder());

    qm::ExplainMissingDisplay(
        "quillmaker: this program needs a graphical display, and none could be opened\n"
        "quillmaker-play runs the same wizard from a script without one\n",
        EXIT_FAILURE);
    // The toolkit sees only its own options that the command line gave; it keeps this argv for
    // the application's life.
    std::vector<char*> toolkitArguments{argv[0]};
    for (std::string& argument : read.toolkitArguments) toolkitArguments.push_back(argument.data());
    toolkitArguments.push_back(nullptr);
    int toolkitArgc = static_cast<int>(toolkitArguments.size()) - 1;
    QApplication application(toolkitArgc, toolkitArguments.data());
    // The wizard's pages come and go before the message loop runs; none of them ends it.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(qm::ApplicationIcon());

    const std::unique_ptr<qm::Os> os = qm::MakeHostOs();
    const std::unique_ptr<qm::HostFiles> hostFiles = qm::MakeHostFiles();
    qm::QtDesktopBackEnd backEnd(*hostFiles);
    return qm::RunDesktop(read.options, backEnd, *os, std::cerr);
} catch (const qm::Interrupted& interrupted) {
    // The run has unwound, every file it was writing given up on the way; the signal ends it.
    qm::EndByInterruption(interrupted.signal);
}
