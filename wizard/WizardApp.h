#pragma once

#include "shell/Application.h"
#include "shell/ThreeDControls.h"

namespace qm {

// The application: loads the 3D controls, runs the wizard inside the construction of its hidden
// main window, and releases the 3D controls at shutdown.
class WizardApp final : public Application {
public:
    explicit WizardApp(Platform& platform);

    // Whether the run wrote its page; known once Run() has returned.
    bool pageWritten() const { return pageWritten_; }

protected:
    bool StartUp() override;
    int ShutDown() override;

private:
    ThreeDControls threeDControls_;
    bool pageWritten_ = false;
};

}  // namespace qm
