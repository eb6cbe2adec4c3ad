#include "wizard/WizardApp.h"

#include "wizard/MainFrame.h"

namespace qm {

WizardApp::WizardApp(Platform& platform) : Application(platform) {}

bool WizardApp::StartUp() {
    threeDControls_.Load3dControls(platform().os, this);
    SetMainWindow(std::make_unique<CMainFrame>(*this));
    return true;
}

int WizardApp::ShutDown() {
    threeDControls_.Unload3dControls(this);
    return Application::ShutDown();
}

}  // namespace qm
