#pragma once

#include <cstdint>
#include <string>

namespace qm {

class HomepageWizard;
class Os;

// The image answers that placement changes, as they stood before it ran. When the page they were
// placed for cannot be written, they are put back, so that the next pass places the images afresh
// from the paths the user chose rather than from the bare names of copies.
class ImageAnswers {
public:
    explicit ImageAnswers(const HomepageWizard& wizard);
    void Restore(HomepageWizard& wizard) const;

private:
    std::int16_t includePicture_;
    std::string picturePath_;
    std::string placedPicturePath_;
    std::int16_t backgroundMode_;
    std::string backgroundImage_;
    std::string placedBackgroundImage_;
};

// Offers to copy the picture, and the background image, into the directory of the page, and
// then names them by their bare file names; an image that is not placed is dropped.
void PlacePicture(HomepageWizard& wizard);
void PlaceBackgroundImage(HomepageWizard& wizard);

// Copies a file byte for byte, in pieces of 16 KiB. Returns 1 when copied, 0 when it failed, in
// which case an existing target keeps every byte. Shows nothing to the user.
int CopyImageFile(Os& os, const std::string& source, const std::string& target);

}  // namespace qm
