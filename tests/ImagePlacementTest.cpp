/*
 * Checks how a chosen image ends up beside the page file, first through the placement of the
 * picture and the background image, then through the byte copy beneath it. Placement compares the
 * image's folder with the page's, asks before copying, and either keeps the image under its bare
 * name or drops it from the page. The copy leaves a target alone when it already holds the
 * source's bytes and otherwise replaces it as a whole. Everything runs on an in-memory file system
 * that counts reads, writes, created files and open files, so the tests can also tell what was not
 * done.
 */
#include "answers/HomepageAnswers.h"
#include "resources/ResourceIds.h"
#include "shell/File.h"
#include "shell/Platform.h"
#include "support/FakeUi.h"
#include "support/MemoryOs.h"
#include "support/WriteFaults.h"
#include "writer/HomepageWriter.h"
#include "writer/ImagePlacement.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace qm {
namespace {

using test::FakeUi;
using test::MemoryOs;

// The question texts are compared letter for letter, so a change to the wording in the program has
// to be made here too.
constexpr const char* kPictureQuestion =
    "Some WEB viewers can't resolve DOS pathnames properly. Is it ok to make a copy of the image "
    "file you selected and place it in the same directory as your WEB page?";
constexpr const char* kBackgroundQuestion =
    "Some WEB viewers can't resolve DOS pathnames properly. Is it ok to make a copy of the image "
    "file you selected for yor background and place it in the same directory as your WEB page?";
constexpr const char* kQuestionCaption = "Create Copy of Image File";

constexpr const char* kPage = "C:\\WEB\\HOME.HTM";
constexpr const char* kSource = "C:\\PICS\\ME.GIF";
// Built from the folder of kPage in lower case and the file name of kSource with its case kept;
// the tests look the copy up under exactly this spelling.
constexpr const char* kCopy = "c:\\web\\ME.GIF";
// The length is given because the text holds a zero byte, which would otherwise end it after six
// of its eleven bytes. The line break and the bytes after it would show a copy that treats the
// image as text.
const std::string kImageBytes = std::string("GIF89a\0\r\n\x1a\xff", 11) + "rest of the image";

// Expects exactly these questions, in this order, and no other box. The count is asserted first
// because the loop indexes the boxes; a mismatch leaves this helper only, and the calling test
// goes on.
void ExpectQuestions(const FakeUi& ui, std::initializer_list<const char*> texts) {
    ASSERT_EQ(ui.boxes.size(), texts.size());
    std::size_t i = 0;
    for (const char* text : texts) {
        const test::ShownBox& box = ui.boxes[i++];
        EXPECT_EQ(box.text, text);
        EXPECT_EQ(box.caption, kQuestionCaption);
        EXPECT_EQ(box.icon, BoxIcon::Question);
        EXPECT_EQ(box.buttons, BoxButtons::YesNo);
    }
}

// The picture and the background image go through the same placement; each is chosen, placed,
// and read back through its own answers.
struct ImageKind {
    // The functions are plain pointers, filled by lambdas without captures, so one table can drive
    // both kinds. The two paths are returned by reference, which lets a test set them as well as
    // read them.
    const char* name;
    const char* question;
    void (*choose)(HomepageAnswers&, const std::string& path);
    void (*place)(HomepageAnswers&, Platform&);
    // Whether the image is still on the page after placement: a flag of its own for the picture,
    // the mode Image for the background.
    bool (*chosen)(const HomepageAnswers&);
    std::string& (*path)(HomepageAnswers&);
    std::string& (*placedPath)(HomepageAnswers&);
};

const ImageKind kPicture{
    "picture",
    kPictureQuestion,
    [](HomepageAnswers& a, const std::string& path) {
        a.picture.includePicture = true;
        a.picture.picturePath = path;
    },
    [](HomepageAnswers& a, Platform& platform) {
        PlacePicture(a.picture, a.complete.outputFile, platform);
    },
    [](const HomepageAnswers& a) { return a.picture.includePicture; },
    [](HomepageAnswers& a) -> std::string& { return a.picture.picturePath; },
    [](HomepageAnswers& a) -> std::string& { return a.picture.placedPicturePath; },
};

const ImageKind kBackgroundImage{
    "background image",
    kBackgroundQuestion,
    [](HomepageAnswers& a, const std::string& path) {
        a.background.backgroundMode = BackgroundMode::Image;
        a.background.backgroundImage = path;
    },
    [](HomepageAnswers& a, Platform& platform) {
        PlaceBackgroundImage(a.background, a.complete.outputFile, platform);
    },
    [](const HomepageAnswers& a) { return a.background.backgroundMode == BackgroundMode::Image; },
    [](HomepageAnswers& a) -> std::string& { return a.background.backgroundImage; },
    [](HomepageAnswers& a) -> std::string& { return a.background.placedBackgroundImage; },
};

const ImageKind kImages[] = {kPicture, kBackgroundImage};

// One placement: the files and the answer before it, then what must be true after it. Both image
// kinds run through each case, so a case may not depend on which kind it is.
struct PlacementCase {
    const char* name;
    const PathRules& paths;
    const char* page;    // the page file
    const char* chosen;  // the image's path as the user chose it
    bool sourceThere;
    // Also the value expected in the placed path when the image is kept, whether or not a copy was
    // needed.
    const char* beside;         // the image's full path beside the page
    const char* besideBefore;   // what lay there before, if anything
    std::optional<int> answer;  // the answer to the copy question; none when none is asked
    bool kept;                  // the image stays on the page
    // Null where the image is dropped; the path then stays as the user chose it.
    const char* nameAfter;      // the name the page knows it by, when kept
    // When false, no file at all may have been created, not merely none beside the page.
    bool copied;
};

constexpr std::optional<int> kNotAsked;
// 310 characters, more than the 260 of the classic Windows path limit. It has to be defined before
// the table, which keeps a pointer into it.
const std::string kLongSource = "C:\\" + std::string(300, 'd') + "\\ME.GIF";

// In the first case the page is in C:\WEB and the image in C:\PICS, so the question comes up; Yes
// copies it to c:\web\ME.GIF and the page then knows it as ME.GIF. Only No declines: OK and Cancel
// copy too. An empty name has no folder that could match the page's, so it is asked about, and the
// copy then fails for want of a source. DOS rules ignore case when folders are compared, POSIX
// rules do not.
const PlacementCase kPlacementCases[] = {
    {"an image elsewhere is copied on Yes", PathRules::Dos(), kPage, kSource, true, kCopy, nullptr,
     IDYES, true, "ME.GIF", true},
    {"any answer but No copies: OK", PathRules::Dos(), kPage, kSource, true, kCopy, nullptr, IDOK,
     true, "ME.GIF", true},
    {"any answer but No copies: Cancel", PathRules::Dos(), kPage, kSource, true, kCopy, nullptr,
     IDCANCEL, true, "ME.GIF", true},
    {"an older copy is replaced", PathRules::Dos(), kPage, kSource, true, kCopy, "older", IDYES,
     true, "ME.GIF", true},
    {"a declined copy drops the image", PathRules::Dos(), kPage, kSource, true, kCopy, nullptr,
     IDNO, false, nullptr, false},
    {"an image in the page's directory stays, whatever the case of its name", PathRules::Dos(),
     "c:\\WEB\\home.htm", "C:\\Web\\me.gif", true, "C:\\Web\\me.gif", nullptr, kNotAsked, true,
     "me.gif", false},
    {"a missing source drops the image and leaves the target alone", PathRules::Dos(), kPage,
     kSource, false, kCopy, "older", IDYES, false, nullptr, false},
    {"an empty name is asked about and dropped", PathRules::Dos(), kPage, "", false, "c:\\web\\",
     nullptr, IDYES, false, nullptr, false},
    {"a long path is copied whole", PathRules::Dos(), kPage, kLongSource.c_str(), true, kCopy,
     nullptr, IDYES, true, "ME.GIF", true},
    {"POSIX: the copy keeps the case of the page's directory", PathRules::Posix(),
     "/home/Ann/Web/index.html", "/home/Ann/Pics/Me.gif", true, "/home/Ann/Web/Me.gif", nullptr,
     IDYES, true, "Me.gif", true},
    {"POSIX: directories differing in case are different", PathRules::Posix(),
     "/home/Ann/Web/index.html", "/home/ann/web/me.gif", true, "/home/Ann/Web/me.gif", nullptr,
     IDNO, false, nullptr, false},
    {"POSIX: the same directory is not asked about", PathRules::Posix(), "/home/Ann/Web/index.html",
     "/home/Ann/Web/me.gif", true, "/home/Ann/Web/me.gif", nullptr, kNotAsked, true, "me.gif",
     false},
};

TEST(ImagePlacementTable, EachImageIsPlacedOrDroppedByTheCase) {
    for (const ImageKind& image : kImages) {
        for (const PlacementCase& c : kPlacementCases) {
            SCOPED_TRACE(testing::Message() << image.name << ": " << c.name);
            MemoryOs os(c.paths);
            FakeUi ui;
            Platform platform{ui, os};
            HomepageAnswers answers;
            answers.complete.outputFile = c.page;
            // Keeps the background out of the picture's cases; for the background image, choose
            // sets the mode to Image just below.
            answers.background.backgroundMode = BackgroundMode::Default;
            if (c.sourceThere) os.files[c.chosen] = kImageBytes;
            if (c.besideBefore != nullptr) os.files[c.beside] = c.besideBefore;
            image.choose(answers, c.chosen);
            // A leftover value shows both outcomes: a kept image overwrites it, a dropped one
            // leaves it as it was.
            image.placedPath(answers) = "from an earlier run";
            if (c.answer) ui.boxAnswers.push_back(*c.answer);

            image.place(answers, platform);

            if (c.answer) {
                ExpectQuestions(ui, {image.question});
            } else {
                EXPECT_TRUE(ui.boxes.empty());
            }
            EXPECT_EQ(image.chosen(answers), c.kept);
            // A kept image is known by its bare name, as the page will name it. A dropped one
            // keeps the full path, so the user's choice is not lost.
            EXPECT_EQ(image.path(answers), c.kept ? c.nameAfter : c.chosen);
            EXPECT_EQ(image.placedPath(answers), c.kept ? c.beside : "from an earlier run");
            if (c.copied) {
                EXPECT_EQ(os.files[c.beside], kImageBytes);
                EXPECT_EQ(os.created.count(c.beside), 1u);
            } else {
                // Covers images that were dropped as well as those already in place. An older file
                // beside the page must survive a copy that could not be made.
                EXPECT_TRUE(os.created.empty());
                if (c.besideBefore != nullptr) {
                    EXPECT_EQ(os.files[c.beside], c.besideBefore);
                }
            }
            // Checked only where the source existed, since indexing the map would otherwise add an
            // empty file under that name.
            if (c.sourceThere) {
                EXPECT_EQ(os.files[c.chosen], kImageBytes);
            }
            EXPECT_EQ(os.openFiles, 0u);
        }
    }
}

// The answers of a page file in C:\WEB with the default background, and an image in C:\PICS.
class ImagePlacementTest : public ::testing::Test {
protected:
    ImagePlacementTest() {
        answers.complete.outputFile = kPage;
        answers.background.backgroundMode = BackgroundMode::Default;
        os.files[kSource] = kImageBytes;
    }

    // The qualified name is needed: the fixture's method hides the free function of the same name.
    void PlacePicture() { qm::PlacePicture(picture, answers.complete.outputFile, platform); }
    void PlaceBackgroundImage() {
        qm::PlaceBackgroundImage(background, answers.complete.outputFile, platform);
    }
    // The page written for the answers as placement left them.
    std::string WrittenPage() {
        // Reads the file back under kPage, which the constructor chose as the output file; a test
        // that changes the output file cannot use this helper.
        File output;
        EXPECT_TRUE(WriteHomepage(answers, output, platform));
        return os.files[kPage];
    }

    MemoryOs os;
    FakeUi ui;
    Platform platform{ui, os};
    HomepageAnswers answers;
    // References into answers, so what placement changes through them is what WriteHomepage sees.
    // They have to be declared after answers.
    PictureAnswers& picture = answers.picture;
    BackgroundAnswers& background = answers.background;
};

TEST_F(ImagePlacementTest, ThePageNamesAPlacedPictureByItsBareName) {
    kPicture.choose(answers, kSource);
    ui.boxAnswers.push_back(IDYES);
    PlacePicture();
    // The line breaks on both sides require the tag to stand on a line of its own, and the name to
    // carry no folder.
    EXPECT_NE(WrittenPage().find("\r\n<IMG SRC=\"ME.GIF\" alt=\"[IMAGE]\">\r\n"),
              std::string::npos);
}

TEST_F(ImagePlacementTest, DroppedImagesAreLeftOffThePage) {
    kPicture.choose(answers, kSource);
    kBackgroundImage.choose(answers, kSource);
    ui.boxAnswers = {IDNO, IDNO};
    PlacePicture();
    PlaceBackgroundImage();
    const std::string page = WrittenPage();
    EXPECT_EQ(page.find("<IMG"), std::string::npos);
    // The body tag must be bare: a background image that was dropped may leave no attribute
    // behind.
    EXPECT_NE(page.find("</HEAD>\r\n<BODY>\r\n"), std::string::npos);
}

// After the first placement the path is a bare name, which has no folder equal to the page's, so a
// second placement asks again instead of taking the image as already placed.
TEST_F(ImagePlacementTest, SecondPlacementCopiesAgainFromTheBareName) {
    kPicture.choose(answers, kSource);
    ui.boxAnswers.push_back(IDYES);
    PlacePicture();
    ASSERT_EQ(picture.picturePath, "ME.GIF");

    // The current directory is where the picture came from.
    os.aliases["ME.GIF"] = kSource;
    // Spoils the first copy. Without this the second copy would find equal bytes and write
    // nothing, and the last check would pass on the first copy's work.
    os.files[kCopy] = "lost";
    ui.boxAnswers.push_back(IDYES);
    PlacePicture();

    ExpectQuestions(ui, {kPictureQuestion, kPictureQuestion});
    EXPECT_TRUE(picture.includePicture);
    EXPECT_EQ(picture.picturePath, "ME.GIF");
    EXPECT_EQ(picture.placedPicturePath, kCopy);
    EXPECT_EQ(os.files[kCopy], kImageBytes);
}

TEST_F(ImagePlacementTest, BareNameOfTheCopyItselfIsKeptIntact) {
    // The current directory is the page's: the bare name leads to the copy beside the page.
    os.files[kCopy] = kImageBytes;
    os.aliases["ME.GIF"] = kCopy;
    kPicture.choose(answers, "ME.GIF");
    // The names differ, so the question comes up although both lead to one file. That they are the
    // same file shows only in the copy, which then succeeds without making anything.
    ui.boxAnswers.push_back(IDYES);
    PlacePicture();

    ExpectQuestions(ui, {kPictureQuestion});
    EXPECT_TRUE(picture.includePicture);
    EXPECT_EQ(picture.picturePath, "ME.GIF");
    EXPECT_EQ(picture.placedPicturePath, kCopy);
    EXPECT_EQ(os.files[kCopy], kImageBytes);
    EXPECT_TRUE(os.created.empty());
    EXPECT_EQ(os.openFiles, 0u);
}

// The flag alone decides. A path left from an earlier choice causes no question while the picture
// is not included, so no answer is queued.
TEST_F(ImagePlacementTest, PictureNotIncludedIsNotLookedAt) {
    picture.picturePath = kSource;
    PlacePicture();
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(picture.picturePath, kSource);
    EXPECT_TRUE(os.created.empty());
}

TEST_F(ImagePlacementTest, OtherBackgroundsLeaveTheImageNameAlone) {
    for (const BackgroundMode mode :
         {BackgroundMode::Default, BackgroundMode::ColorCycling, BackgroundMode::RgbColor}) {
        SCOPED_TRACE(static_cast<int>(mode));
        background.backgroundMode = mode;
        background.backgroundImage = kSource;
        PlaceBackgroundImage();
        EXPECT_EQ(background.backgroundMode, mode);
        EXPECT_EQ(background.backgroundImage, kSource);
    }
    // Checked once after the loop, as the boxes and created files add up over all three modes.
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_TRUE(os.created.empty());
}

// The second copy finds the first one's bytes already there and leaves them.
TEST_F(ImagePlacementTest, SameImageForPictureAndBackgroundIsCopiedOnce) {
    kPicture.choose(answers, kSource);
    kBackgroundImage.choose(answers, kSource);
    ui.boxAnswers = {IDYES, IDYES};
    PlacePicture();
    PlaceBackgroundImage();

    // Both questions are asked even though the second copy has nothing to do: the question comes
    // before the bytes are compared.
    ExpectQuestions(ui, {kPictureQuestion, kBackgroundQuestion});
    EXPECT_EQ(os.created.count(kCopy), 1u);
    EXPECT_EQ(picture.picturePath, "ME.GIF");
    EXPECT_EQ(picture.placedPicturePath, kCopy);
    EXPECT_EQ(background.placedBackgroundImage, kCopy);
    EXPECT_EQ(background.backgroundImage, "ME.GIF");
    EXPECT_EQ(os.files[kCopy], kImageBytes);
}

// No target exists beforehand, so no comparison adds to the counts. The copy reads until a read
// gives nothing, hence one read more than writes: 40,000 bytes are 16,384, 16,384 and 7,232, then
// an empty read, making four reads and three writes. With at most 1,000 bytes a read, 5,000 bytes
// take five reads and the empty one, and each short piece is written as it comes.
TEST(CopyImageFileTest, CopiesInPiecesOfSixteenKilobytes) {
    struct Case {
        std::size_t size;
        std::size_t readLimit;  // most bytes one read gives; short reads go on
        std::size_t reads;
        std::size_t writes;
    };
    const std::size_t none = std::numeric_limits<std::size_t>::max();
    const Case cases[] = {
        {0, none, 1, 0},     {1, none, 2, 1},     {16384, none, 2, 1},
        {16385, none, 3, 2}, {40000, none, 4, 3}, {5000, 1000, 6, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " bytes");
        MemoryOs os;
        os.readLimit = c.readLimit;
        std::string bytes(c.size, '\0');
        // Seven and 256 share no factor, so the pattern runs through all byte values before it
        // repeats, in the files long enough for that.
        for (std::size_t i = 0; i < c.size; ++i) bytes[i] = static_cast<char>(i * 7 % 256);
        os.files["a"] = bytes;
        EXPECT_TRUE(CopyImageFile(os, "a", "b"));
        EXPECT_EQ(os.files["b"], bytes);
        EXPECT_EQ(os.readCalls, c.reads);
        EXPECT_EQ(os.writeCalls, c.writes);
        EXPECT_EQ(os.openFiles, 0u);
    }
}

// A target that holds the source's bytes is not replaced; one that differs is, and the comparison
// reads no more than it must: nothing where the sizes differ, up to the first difference else.
TEST(CopyImageFileTest, OnlyATargetThatDiffersIsReplacedAndTheComparisonStopsAtTheFirstDifference) {
    struct Case {
        const char* what;
        std::size_t differingByte;  // npos: none
        // Signed, because the target may be shorter than the source.
        std::ptrdiff_t sizeChange;
        bool replaced;
        std::size_t comparisonReads;  // of both files together
    };
    constexpr std::size_t none = std::string::npos;
    // 40,000 bytes: pieces of 16,384, 16,384 and 7,232; a last piece is read until the end.
    constexpr std::size_t copyReads = 4;
    // Equal files are read to the end, four reads each. A difference at byte 20,000 lies in the
    // second piece, so two reads of each file find it. A difference in the last byte saves only a
    // single read against equal files. Unequal sizes are settled without reading.
    const Case cases[] = {
        {"the same bytes", none, 0, false, 4 + 4},
        {"the first byte differs", 0, 0, true, 2},
        {"a byte of the second piece differs", 20'000, 0, true, 4},
        {"the last byte differs", 39'999, 0, true, 4 + 3},
        {"one byte shorter", none, -1, true, 0},
        {"one byte longer", none, 1, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryOs os;
        std::string bytes(40'000, '\0');
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 256);
        std::string target = bytes;
        // Flipping one bit makes the byte differ whatever its value was.
        if (c.differingByte != none) target[c.differingByte] ^= 1;
        // Growing adds one x at the end, shrinking drops the last byte; the bytes in common stay
        // equal, so only the size can give the difference away.
        target.resize(
            static_cast<std::size_t>(static_cast<std::ptrdiff_t>(bytes.size()) + c.sizeChange),
            'x');
        os.files["a"] = bytes;
        os.files["b"] = target;
        EXPECT_TRUE(CopyImageFile(os, "a", "b"));
        EXPECT_TRUE(os.files["b"] == bytes) << "the target does not hold the source's bytes";
        EXPECT_EQ(os.created.count("b"), c.replaced ? 1u : 0u);
        EXPECT_EQ(os.writeCalls, c.replaced ? 3u : 0u);
        // The comparison and the copy each read from the start, so their counts add up: with the
        // first byte different, two reads to compare and four to copy make six.
        EXPECT_EQ(os.readCalls, c.comparisonReads + (c.replaced ? copyReads : 0));
        EXPECT_EQ(os.openFiles, 0u);
    }
}

// A comparison that cannot read a file is no reason to fail: the copy goes ahead and succeeds
// or fails as it would.
TEST(CopyImageFileTest, AReadFailingInTheComparisonLeavesItToTheCopy) {
    struct Case {
        const char* what;
        // Counted from 1 over both files together: the comparison reads the source first, then the
        // target. Only that one read fails, so the copy's own reads succeed.
        std::size_t failingRead;
        std::string target;
    };
    const Case cases[] = {
        {"the source's first read", 1, "abcdef"},
        {"the target's first read", 2, "abcdef"},
        {"the source's first read, the target the same", 1, "abcdeX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryOs os;
        // As long as each of the targets, which matters: with unequal sizes the comparison would
        // read nothing, and the failing read would fall into the copy instead.
        os.files["a"] = "abcdeX";
        os.files["b"] = c.target;
        os.failingReadCall = c.failingRead;
        EXPECT_TRUE(CopyImageFile(os, "a", "b"));
        EXPECT_EQ(os.files["b"], "abcdeX");
        // Holds for the target with equal bytes too: when the comparison cannot finish, the target
        // counts as different and is made anew.
        EXPECT_EQ(os.created.count("b"), 1u);
        EXPECT_EQ(os.openFiles, 0u);
    }
}

TEST(CopyImageFileTest, AFailedCopyClosesBothAndLeavesAnExistingImageWhole) {
    std::vector<test::WriteFault> faults = test::WriteFaults();
    // Added here because the shared faults concern writing. By the second read, the first piece of
    // the copy has already been read.
    faults.push_back({"the second read fails",
                      [](MemoryOs& os, const std::string&) { os.failingReadCall = 2; }});
    for (const test::WriteFault& fault : faults) {
        SCOPED_TRACE(fault.name);
        MemoryOs os;
        const std::string bytes(40'000, 'x');
        os.files["a"] = bytes;
        // Its 19 bytes against 40,000 rule out a comparison by content, so the second read is the
        // copy's own.
        os.files["b"] = "the image as it was";
        fault.inject(os, "b");
        EXPECT_FALSE(CopyImageFile(os, "a", "b"));
        EXPECT_EQ(os.files["b"], "the image as it was");
        EXPECT_EQ(os.files["a"], bytes);
        // Nothing half-written may stay behind under another name either.
        EXPECT_TRUE(os.Leftovers().empty());
        EXPECT_EQ(os.openFiles, 0u);
    }
}

TEST(CopyImageFileTest, TargetThatCannotBeMadeFailsTheCopy) {
    MemoryOs os;
    os.files["a"] = "image";
    os.unopenable.insert("b");
    EXPECT_FALSE(CopyImageFile(os, "a", "b"));
    // Asked with contains, as indexing the map would itself create the entry.
    EXPECT_FALSE(os.files.contains("b"));
    EXPECT_EQ(os.openFiles, 0u);
}

TEST(CopyImageFileTest, MissingSourceLeavesTheTargetUntouched) {
    MemoryOs os;
    os.files["b"] = "keep me";
    EXPECT_FALSE(CopyImageFile(os, "a", "b"));
    EXPECT_EQ(os.files["b"], "keep me");
    // The source has to be opened before the target is made; otherwise a missing image would cost
    // the user the old copy.
    EXPECT_TRUE(os.created.empty());
}

// The two names differ as text and meet only through the alias, so comparing names would not
// notice. Copying a file onto itself could empty it before it is read; here it counts as success
// with nothing created.
TEST(CopyImageFileTest, SourceAndTargetAsOneFileAreLeftIntact) {
    MemoryOs os;
    os.files["C:\\WEB\\ME.GIF"] = kImageBytes;
    os.aliases["ME.GIF"] = "C:\\WEB\\ME.GIF";
    EXPECT_TRUE(CopyImageFile(os, "ME.GIF", "C:\\WEB\\ME.GIF"));
    EXPECT_EQ(os.files["C:\\WEB\\ME.GIF"], kImageBytes);
    EXPECT_TRUE(os.created.empty());
    EXPECT_EQ(os.openFiles, 0u);
}

}  // namespace
}  // namespace qm
