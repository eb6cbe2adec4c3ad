#pragma once

namespace qm {

class HomepageWizard;

// Writes the homepage into the file named by the completion page's `outputFile`. Returns 0 when
// the page was written (the file stays open until the wizard ends), 1 when it failed: the file
// has been abandoned and the user warned.
int WriteHomepage(HomepageWizard& wizard);

}  // namespace qm
