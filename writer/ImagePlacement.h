#pragma once

#include <string>

namespace qm {

class HomepageWizard;
class Os;

// Offers to copy the picture, and the background image, into the directory of the page, and
// then names them by their bare file names; an image that is not placed is dropped.
void PlacePicture(HomepageWizard& wizard);
void PlaceBackgroundImage(HomepageWizard& wizard);

// Copies a file byte for byte, in pieces of 16 KiB. Returns 1 when copied, 0 when it failed.
// Shows nothing to the user.
int CopyImageFile(Os& os, const std::string& source, const std::string& target);

}  // namespace qm
