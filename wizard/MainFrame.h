#pragma once

#include "shell/Application.h"

namespace qm {

// The hidden main window. Its construction runs the whole wizard and then posts a close to
// itself, which ends the application once the message loop runs.
class CMainFrame final : public FrameWindow {
public:
    explicit CMainFrame(Application& application);

    // Whether the wizard wrote its page.
    bool pageWritten() const { return pageWritten_; }

private:
    bool pageWritten_ = false;
};

}  // namespace qm
