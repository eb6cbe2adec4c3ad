// quillmaker: the wizard on real dialogs.

#include "app/DesktopRun.h"
#include "app/NoDisplayMessage.h"
#include "app/QuillmakerCommandLine.h"
#include "resources/art/ArtworkLoader.h"
#include "shell/Interruption.h"
#include "shell/posix/PosixOs.h"
#include "shell/posix/ProcessSignals.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>
#include <variant>

int main(int argc, char** argv) try {
    qm::IgnoreFileSizeSignal();
    qm::EndRunsInOrderOnSignals();
    // Asking for help or the version works without a display, so it is answered before the
    // toolkit, which needs one, starts.
    if (const std::optional<int> status = qm::AnswerInformationRequests(argc, argv)) return *status;
    qm::ExplainMissingDisplay(
        "quillmaker: this program needs a graphical display, and none could be opened.\n"
        "quillmaker-play runs the same wizard from a script without one.\n",
        EXIT_FAILURE);
    QApplication application(argc, argv);
    const auto commandLine = qm::ReadQuillmakerCommandLine(QApplication::arguments());
    if (const int* status = std::get_if<int>(&commandLine)) return *status;
    // The wizard's pages come and go before the message loop runs; none of them ends it.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(qm::ApplicationIcon());

    qm::PosixOs os;
    return qm::RunDesktop(std::get<qm::QuillmakerOptions>(commandLine), os, std::cerr);
} catch (const qm::Interrupted& interrupted) {
    // The run has unwound, every file it was writing given up on the way; the signal ends it.
    qm::EndBySignal(interrupted.signal);
}
