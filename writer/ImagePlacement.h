#pragma once

#include "answers/HomepageAnswers.h"

#include <string>

namespace qm {

class Os;
struct Platform;

// The images after Done, before the page is written. An image that does not lie in the
// directory of the page file `outputFile` is copied there once the user agrees: each function
// asks with a message box and may copy a file. Either way it changes the answers it is given:
// a placed image is named by its bare file name from then on and its full path beside the page
// is kept for the summary; an image that is not placed (the copy declined or failed) is dropped
// from the page, the picture no longer included, the background back to the default.
void PlacePicture(PictureAnswers& picture, const std::string& outputFile, Platform& platform);
void PlaceBackgroundImage(BackgroundAnswers& background, const std::string& outputFile,
                          Platform& platform);

// Copies a file byte for byte, in pieces of 16 KiB. A target that the copy would replace and
// that already holds the same bytes is left as it is, neither written nor synced. Returns true
// when the target holds the bytes, false when the copy failed, in which case an existing target
// keeps every byte. Shows nothing to the user.
[[nodiscard]] bool CopyImageFile(Os& os, const std::string& source, const std::string& target);

}  // namespace qm
