// quillmaker: the wizard on real dialogs.

#include "app/DesktopOptions.h"
#include "app/DesktopRun.h"
#include "resources/art/ArtworkLoader.h"
#include "shell/posix/PosixOs.h"

#include <QApplication>

#include <iostream>

int main(int argc, char** argv) {
    // Read before the toolkit starts, so that --help and --version need no display.
    const auto parsed = qm::ParseDesktopCommandLine(argc, argv, std::cout, std::cerr);
    if (const int* status = std::get_if<int>(&parsed)) return *status;

    QApplication application(argc, argv);
    // The wizard's pages come and go before the message loop runs; none of them ends it.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(qm::ApplicationIcon());

    qm::PosixOs os;
    return qm::RunDesktop(std::get<qm::DesktopOptions>(parsed), os, std::cerr);
}
