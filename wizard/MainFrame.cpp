#include "wizard/MainFrame.h"

#include "wizard/HomepageWizard.h"

namespace qm {

CMainFrame::CMainFrame(Application& application) : FrameWindow(application) {
    Create("Quillmaker");
    HomepageWizard wizard(application.platform());
    wizard.Run();
    pageWritten_ = wizard.pageWritten();
    PostClose();
    // The wizard, its pages and the output file go when this scope ends.
}

}  // namespace qm
