#pragma once

#include <cstdint>
#include <string>

namespace qm {

class BackgroundPage;
class Os;
class PicturePage;
struct Platform;

// The image answers that placement changes, as they stood before it ran. When the page they were
// placed for cannot be written, they are put back, so that the next pass places the images afresh
// from the paths the user chose rather than from the bare names of copies.
class ImageAnswers {
public:
    ImageAnswers(const PicturePage& picture, const BackgroundPage& background);
    void Restore(PicturePage& picture, BackgroundPage& background) const;

private:
    std::int16_t includePicture_;
    std::string picturePath_;
    std::string placedPicturePath_;
    std::int16_t backgroundMode_;
    std::string backgroundImage_;
    std::string placedBackgroundImage_;
};

// Offers to copy the picture, and the background image, into the directory of the page file
// `outputFile`, and then names them by their bare file names; an image that is not placed is
// dropped.
void PlacePicture(PicturePage& page, const std::string& outputFile, Platform& platform);
void PlaceBackgroundImage(BackgroundPage& page, const std::string& outputFile, Platform& platform);

// Copies a file byte for byte, in pieces of 16 KiB. Returns 1 when copied, 0 when it failed, in
// which case an existing target keeps every byte. Shows nothing to the user.
int CopyImageFile(Os& os, const std::string& source, const std::string& target);

}  // namespace qm
