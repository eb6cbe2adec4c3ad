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

// What the file that a copy would replace holds, against the source.
enum class TargetBytes {
    Same,                   // the copy would change nothing
    Different,              // or missing, or not to be compared; the source is not read yet
    DifferentAfterReading,  // part of the source has been read
};

// Compares the file that a copy to `target` would replace with the open source: the sizes first,
// then the bytes up to the first difference. A target that the copy would refuse, or that cannot
// be read, counts as different, so that the copy goes ahead and fails or succeeds as it would.
TargetBytes CompareWithTarget(Os& os, File& input, const std::string& target,
                              std::span<char> buffer) {
    File existing;
    try {
        if (!existing.OpenReplacementTarget(os, target) || existing.Size() != input.Size()) {
            return TargetBytes::Different;
        }
    } catch (const FileError&) {
        return TargetBytes::Different;
    }
    try {
        return HoldSameBytes(input, existing, buffer) ? TargetBytes::Same
                                                      : TargetBytes::DifferentAfterReading;
    } catch (const FileError&) {
        return TargetBytes::DifferentAfterReading;
    }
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

    // One chunk for the copy; two, one of each file, for the comparison before it.
    std::unique_ptr<char[]> buffer;
    try {
        buffer = std::make_unique_for_overwrite<char[]>(2 * kCopyChunk);
    } catch (const std::bad_alloc&) {
        return false;
    }
    const std::span<char> chunks(buffer.get(), 2 * kCopyChunk);
    const TargetBytes targetBytes = CompareWithTarget(os, input, target, chunks);
    if (targetBytes == TargetBytes::Same) return true;
    try {
        // The copy starts from the source's first byte.
        if (targetBytes == TargetBytes::DifferentAfterReading) input.OpenForReading(os, source);
        CopyBytes(os, input, chunks.first(kCopyChunk), target);
    } catch (const FileError&) {
        // The target is as it was; both files are closed on the way out.
        return false;
    }
    return true;
}

}  // namespace qm
