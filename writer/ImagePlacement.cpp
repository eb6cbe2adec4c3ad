#include "writer/ImagePlacement.h"

#include "resources/ResourceIds.h"
#include "shell/File.h"
#include "shell/FileError.h"
#include "shell/Os.h"
#include "shell/PathRules.h"
#include "shell/Platform.h"
#include "shell/Strings.h"
#include "shell/Ui.h"

#include <cstddef>
#include <memory>
#include <new>
#include <span>

namespace qm {

namespace {

// The most bytes that one read of a copy moves.
constexpr std::size_t kCopyChunk = std::size_t{16} * 1024;

enum class Placement { Placed, Dropped };

// An image answer: the path the page names it by, and the full path kept for the summary.
struct ImageAnswer {
    std::string& path;
    std::string& placedPath;
    int questionId;
};

bool UserAgreesToCopy(Ui& ui, int questionId) {
    // Only No refuses; any other answer lets the copy go ahead.
    return ui.MessageBox(LoadString(questionId), LoadString(IDS_COPY_IMAGE_CAPTION),
                         BoxIcon::Question, BoxButtons::YesNo) != IDNO;
}

// Puts the image beside the page, copying it there if the user agrees, and names it by its bare
// file name from then on.
Placement PlaceImage(ImageAnswer image, const std::string& outputFile, Platform& platform) {
    Os& os = platform.os;
    const PathRules& paths = os.Paths();
    const PathParts source = paths.Split(image.path);
    const std::string pageDirectory = paths.ComparableDirectory(paths.Split(outputFile).directory);

    if (paths.ComparableDirectory(source.directory) == pageDirectory) {
        image.placedPath = image.path;
        image.path = source.fileName;
        return Placement::Placed;
    }
    if (!UserAgreesToCopy(platform.ui, image.questionId)) return Placement::Dropped;

    const std::string target = pageDirectory + source.fileName;
    if (!CopyImageFile(os, image.path, target)) return Placement::Dropped;
    image.path = source.fileName;
    image.placedPath = target;
    return Placement::Placed;
}

// Moves the bytes of an open source into a new version of the target, which takes the place of
// an existing one only when every byte is there. Throws FileError.
void CopyBytes(Os& os, File& input, std::span<char> buffer, const std::string& target) {
    File output;
    output.CreateReplacement(os, target);
    for (;;) {
        const std::size_t count = input.Read(buffer);
        if (count == 0) break;
        output.Write(buffer.first(count));
    }
    output.Close();
}

}  // namespace

void PlacePicture(PictureAnswers& picture, const std::string& outputFile, Platform& platform) {
    if (!picture.includePicture) return;
    if (PlaceImage({picture.picturePath, picture.placedPicturePath, IDS_COPY_PICTURE}, outputFile,
                   platform) == Placement::Dropped) {
        picture.includePicture = false;
    }
}

void PlaceBackgroundImage(BackgroundAnswers& background, const std::string& outputFile,
                          Platform& platform) {
    if (background.backgroundMode != BackgroundMode::Image) return;
    if (PlaceImage(
            {background.backgroundImage, background.placedBackgroundImage, IDS_COPY_BACKGROUND},
            outputFile, platform) == Placement::Dropped) {
        background.backgroundMode = BackgroundMode::Default;
    }
}

bool CopyImageFile(Os& os, const std::string& source, const std::string& target) {
    File input;
    try {
        input.OpenForReading(os, source);
    } catch (const FileError&) {
        return false;
    }
    // The image already lies there.
    if (os.IsSameFile(source, target)) return true;

    std::unique_ptr<char[]> buffer;
    try {
        buffer = std::make_unique_for_overwrite<char[]>(kCopyChunk);
    } catch (const std::bad_alloc&) {
        return false;
    }
    try {
        CopyBytes(os, input, std::span(buffer.get(), kCopyChunk), target);
    } catch (const FileError&) {
        // The target is as it was; both files are closed on the way out.
        return false;
    }
    return true;
}

}  // namespace qm
