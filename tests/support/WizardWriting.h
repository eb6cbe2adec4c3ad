#pragma once

// Placing the images and writing the page for the answers of a whole wizard, each handed what
// the wizard hands it when the user is done.

#include "wizard/CompletePage.h"
#include "wizard/HomepageWizard.h"
#include "writer/HomepageWriter.h"
#include "writer/ImagePlacement.h"

namespace qm::test {

inline int WriteHomepage(HomepageWizard& wizard) {
    return qm::WriteHomepage(wizard.answers(), wizard.output(), wizard.platform());
}

inline void PlacePicture(HomepageWizard& wizard) {
    qm::PlacePicture(wizard.picturePage(), wizard.completePage().outputFile, wizard.platform());
}

inline void PlaceBackgroundImage(HomepageWizard& wizard) {
    qm::PlaceBackgroundImage(wizard.backgroundPage(), wizard.completePage().outputFile,
                             wizard.platform());
}

}  // namespace qm::test
