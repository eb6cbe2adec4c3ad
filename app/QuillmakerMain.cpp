// quillmaker: the wizard on real dialogs.

#include "app/NoDisplayMessage.h"
#include "resources/art/ArtworkLoader.h"
#include "shell/posix/PosixOs.h"
#include "shell/qt/QtUi.h"
#include "wizard/WizardApp.h"

#include <QApplication>

int main(int argc, char** argv) {
    qm::ExplainMissingDisplay();
    QApplication application(argc, argv);
    // The wizard's pages come and go before the message loop runs; none of them ends it.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(qm::ApplicationIcon());

    qm::QtUi ui;
    qm::PosixOs os;
    qm::Platform platform{ui, os};
    qm::WizardApp wizardApp(platform);
    return wizardApp.Run();
}
