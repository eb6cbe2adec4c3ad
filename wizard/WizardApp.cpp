/*
 * Brackets the wizard run with loading and unloading the 3D controls; constructing the frame
 * returns only once the wizard has ended.
 */
#include "wizard/WizardApp.h"

#include "wizard/MainFrame.h"

namespace qm {

WizardApp::WizardApp(Platform& platform) : Application(platform) {}

bool WizardApp::StartUp() {
    threeDControls_.Load3dControls(platform().os, this);
    auto frame = std::make_unique<CMainFrame>(*this);
    // Read before the move below gives the frame away.
    pageWritten_ = frame->pageWritten();
    SetMainWindow(std::move(frame));
    return true;
}

int WizardApp::ShutDown() {
    threeDControls_.Unload3dControls(this);
    return Application::ShutDown();
}

}  // namespace qm
