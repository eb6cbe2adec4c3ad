#include "pages/BackgroundPage.h"
#include "pages/PicturePage.h"
#include "resources/ResourceIds.h"
#include "support/FakeUi.h"
#include "support/MemoryOs.h"
#include "support/WizardWriting.h"
#include "support/WriteFaults.h"
#include "wizard/CompletePage.h"
#include "wizard/HomepageWizard.h"
#include "writer/HomepageWriter.h"
#include "writer/ImagePlacement.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace qm {
namespace {

using test::FakeUi;
using test::MemoryOs;
using test::PlaceBackgroundImage;
using test::PlacePicture;
using test::WriteHomepage;

constexpr const char* kPictureQuestion =
    "Some WEB viewers can't resolve DOS pathnames properly. Is it ok to make a copy of the image "
    "file you selected and place it in the same directory as your WEB page?";
constexpr const char* kBackgroundQuestion =
    "Some WEB viewers can't resolve DOS pathnames properly. Is it ok to make a copy of the image "
    "file you selected for yor background and place it in the same directory as your WEB page?";
constexpr const char* kQuestionCaption = "Create Copy of Image File";

constexpr const char* kSource = "C:\\PICS\\ME.GIF";
constexpr const char* kCopy = "c:\\web\\ME.GIF";
const std::string kImageBytes = std::string("GIF89a\0\r\n\x1a\xff", 11) + "rest of the image";

class ImagePlacementTest : public ::testing::Test {
protected:
    explicit ImagePlacementTest(const PathRules& paths = PathRules::Dos()) : os(paths) {
        wizard.completePage().outputFile = "C:\\WEB\\HOME.HTM";
        wizard.backgroundPage().backgroundMode = BackgroundMode::Default;
        os.files[kSource] = kImageBytes;
    }

    void ChoosePicture(const std::string& path) {
        wizard.picturePage().includePicture = 1;
        wizard.picturePage().picturePath = path;
    }

    void ChooseBackgroundImage(const std::string& path) {
        wizard.backgroundPage().backgroundMode = BackgroundMode::Image;
        wizard.backgroundPage().backgroundImage = path;
    }

    void ExpectQuestions(std::initializer_list<const char*> texts) {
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

    MemoryOs os;
    FakeUi ui;
    Platform platform{ui, os};
    HomepageWizard wizard{platform};
    PicturePage& picture = wizard.picturePage();
    BackgroundPage& background = wizard.backgroundPage();
};

TEST_F(ImagePlacementTest, PictureElsewhereIsCopiedBesideThePage) {
    ChoosePicture(kSource);
    ui.boxAnswers.push_back(IDYES);
    PlacePicture(wizard);

    ExpectQuestions({kPictureQuestion});
    EXPECT_EQ(picture.includePicture, 1);
    EXPECT_EQ(picture.picturePath, "ME.GIF");
    EXPECT_EQ(picture.placedPicturePath, kCopy);
    EXPECT_EQ(os.files[kCopy], kImageBytes);
    EXPECT_EQ(os.files[kSource], kImageBytes);

    ASSERT_EQ(WriteHomepage(wizard), 0);
    EXPECT_NE(os.files["C:\\WEB\\HOME.HTM"].find("\r\n<IMG SRC=\"ME.GIF\" alt=\"[IMAGE]\">\r\n"),
              std::string::npos);
}

TEST_F(ImagePlacementTest, PictureInThePageDirectoryStaysWhereItIs) {
    wizard.completePage().outputFile = "c:\\WEB\\home.htm";
    ChoosePicture("C:\\Web\\me.gif");
    PlacePicture(wizard);

    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(picture.includePicture, 1);
    EXPECT_EQ(picture.picturePath, "me.gif");
    EXPECT_EQ(picture.placedPicturePath, "C:\\Web\\me.gif");
    EXPECT_TRUE(os.created.empty());
}

TEST_F(ImagePlacementTest, DeclinedCopyDropsThePicture) {
    ChoosePicture(kSource);
    picture.placedPicturePath = "C:\\OLD\\ME.GIF";
    ui.boxAnswers.push_back(IDNO);
    PlacePicture(wizard);

    ExpectQuestions({kPictureQuestion});
    EXPECT_EQ(picture.includePicture, 0);
    EXPECT_EQ(picture.picturePath, kSource);
    EXPECT_EQ(picture.placedPicturePath, "C:\\OLD\\ME.GIF");
    EXPECT_TRUE(os.created.empty());

    ASSERT_EQ(WriteHomepage(wizard), 0);
    EXPECT_EQ(os.files["C:\\WEB\\HOME.HTM"].find("<IMG"), std::string::npos);
}

TEST_F(ImagePlacementTest, AnyAnswerButNoCopies) {
    for (int answer : {IDYES, IDOK, IDCANCEL}) {
        SCOPED_TRACE(answer);
        ChoosePicture(kSource);
        os.files.erase(kCopy);
        ui.boxAnswers.push_back(answer);
        PlacePicture(wizard);
        EXPECT_EQ(picture.includePicture, 1);
        EXPECT_EQ(os.files[kCopy], kImageBytes);
    }
}

TEST_F(ImagePlacementTest, MissingSourceDropsThePictureAndLeavesTheTargetAlone) {
    os.files.erase(kSource);
    os.files[kCopy] = "an older image of that name";
    ChoosePicture(kSource);
    ui.boxAnswers.push_back(IDYES);
    PlacePicture(wizard);

    ExpectQuestions({kPictureQuestion});
    EXPECT_EQ(picture.includePicture, 0);
    EXPECT_EQ(picture.picturePath, kSource);
    EXPECT_TRUE(os.created.empty());
    EXPECT_EQ(os.files[kCopy], "an older image of that name");
}

TEST_F(ImagePlacementTest, SecondPlacementCopiesAgainFromTheBareName) {
    ChoosePicture(kSource);
    ui.boxAnswers.push_back(IDYES);
    PlacePicture(wizard);
    ASSERT_EQ(picture.picturePath, "ME.GIF");

    // The current directory is where the picture came from.
    os.aliases["ME.GIF"] = kSource;
    os.files[kCopy] = "lost";
    ui.boxAnswers.push_back(IDYES);
    PlacePicture(wizard);

    ExpectQuestions({kPictureQuestion, kPictureQuestion});
    EXPECT_EQ(picture.includePicture, 1);
    EXPECT_EQ(picture.picturePath, "ME.GIF");
    EXPECT_EQ(picture.placedPicturePath, kCopy);
    EXPECT_EQ(os.files[kCopy], kImageBytes);
}

TEST_F(ImagePlacementTest, BareNameOfTheCopyItselfIsKeptIntact) {
    // The current directory is the page's: the bare name leads to the copy beside the page.
    os.files[kCopy] = kImageBytes;
    os.aliases["ME.GIF"] = kCopy;
    ChoosePicture("ME.GIF");
    ui.boxAnswers.push_back(IDYES);
    PlacePicture(wizard);

    ExpectQuestions({kPictureQuestion});
    EXPECT_EQ(picture.includePicture, 1);
    EXPECT_EQ(picture.picturePath, "ME.GIF");
    EXPECT_EQ(picture.placedPicturePath, kCopy);
    EXPECT_EQ(os.files[kCopy], kImageBytes);
    EXPECT_TRUE(os.created.empty());
    EXPECT_EQ(os.openFiles, 0u);
}

TEST_F(ImagePlacementTest, LongPathsAreCopiedWhole) {
    const std::string source = "C:\\" + std::string(300, 'd') + "\\ME.GIF";
    os.files[source] = kImageBytes;
    ChoosePicture(source);
    ui.boxAnswers.push_back(IDYES);
    PlacePicture(wizard);

    EXPECT_EQ(picture.includePicture, 1);
    EXPECT_EQ(picture.picturePath, "ME.GIF");
    EXPECT_EQ(os.files[kCopy], kImageBytes);
}

TEST_F(ImagePlacementTest, PictureNotIncludedIsNotLookedAt) {
    picture.picturePath = kSource;
    PlacePicture(wizard);
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(picture.picturePath, kSource);
    EXPECT_TRUE(os.created.empty());
}

TEST_F(ImagePlacementTest, BackgroundImageIsCopiedOnYes) {
    ChooseBackgroundImage(kSource);
    ui.boxAnswers.push_back(IDYES);
    PlaceBackgroundImage(wizard);

    ExpectQuestions({kBackgroundQuestion});
    EXPECT_EQ(background.backgroundMode, BackgroundMode::Image);
    EXPECT_EQ(background.backgroundImage, "ME.GIF");
    EXPECT_EQ(background.placedBackgroundImage, kCopy);
    EXPECT_EQ(os.files[kCopy], kImageBytes);
}

TEST_F(ImagePlacementTest, DeclinedBackgroundImageGivesTheDefaultBody) {
    ChooseBackgroundImage(kSource);
    background.placedBackgroundImage = "C:\\OLD\\BACK.GIF";
    ui.boxAnswers.push_back(IDNO);
    PlaceBackgroundImage(wizard);

    ExpectQuestions({kBackgroundQuestion});
    EXPECT_EQ(background.backgroundMode, BackgroundMode::Default);
    EXPECT_EQ(background.backgroundImage, kSource);
    EXPECT_EQ(background.placedBackgroundImage, "C:\\OLD\\BACK.GIF");

    ASSERT_EQ(WriteHomepage(wizard), 0);
    EXPECT_NE(os.files["C:\\WEB\\HOME.HTM"].find("</HEAD>\r\n<BODY>\r\n"), std::string::npos);
}

TEST_F(ImagePlacementTest, EmptyBackgroundImageIsAskedAboutAndDropped) {
    ChooseBackgroundImage("");
    ui.boxAnswers.push_back(IDYES);
    PlaceBackgroundImage(wizard);

    ExpectQuestions({kBackgroundQuestion});
    EXPECT_EQ(background.backgroundMode, BackgroundMode::Default);
    EXPECT_TRUE(os.created.empty());
}

TEST_F(ImagePlacementTest, OtherBackgroundsLeaveTheImageNameAlone) {
    for (std::int16_t mode :
         {BackgroundMode::Default, BackgroundMode::ColorCycling, BackgroundMode::RgbColor}) {
        SCOPED_TRACE(mode);
        background.backgroundMode = mode;
        background.backgroundImage = kSource;
        PlaceBackgroundImage(wizard);
        EXPECT_EQ(background.backgroundMode, mode);
        EXPECT_EQ(background.backgroundImage, kSource);
    }
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_TRUE(os.created.empty());
}

TEST_F(ImagePlacementTest, SameImageForPictureAndBackgroundIsCopiedTwice) {
    ChoosePicture(kSource);
    ChooseBackgroundImage(kSource);
    ui.boxAnswers = {IDYES, IDYES};
    PlacePicture(wizard);
    PlaceBackgroundImage(wizard);

    ExpectQuestions({kPictureQuestion, kBackgroundQuestion});
    EXPECT_EQ(os.created.count(kCopy), 2u);
    EXPECT_EQ(picture.picturePath, "ME.GIF");
    EXPECT_EQ(background.backgroundImage, "ME.GIF");
    EXPECT_EQ(os.files[kCopy], kImageBytes);
}

class PosixImagePlacementTest : public ImagePlacementTest {
protected:
    PosixImagePlacementTest() : ImagePlacementTest(PathRules::Posix()) {
        wizard.completePage().outputFile = "/home/Ann/Web/index.html";
    }
};

TEST_F(PosixImagePlacementTest, CopyKeepsTheCaseOfThePageDirectory) {
    os.files["/home/Ann/Pics/Me.gif"] = kImageBytes;
    ChoosePicture("/home/Ann/Pics/Me.gif");
    ui.boxAnswers.push_back(IDYES);
    PlacePicture(wizard);

    EXPECT_EQ(picture.picturePath, "Me.gif");
    EXPECT_EQ(picture.placedPicturePath, "/home/Ann/Web/Me.gif");
    EXPECT_EQ(os.files["/home/Ann/Web/Me.gif"], kImageBytes);
}

TEST_F(PosixImagePlacementTest, DirectoriesDifferingInCaseAreDifferent) {
    os.files["/home/ann/web/me.gif"] = kImageBytes;
    ChoosePicture("/home/ann/web/me.gif");
    ui.boxAnswers.push_back(IDNO);
    PlacePicture(wizard);

    ExpectQuestions({kPictureQuestion});
    EXPECT_EQ(picture.includePicture, 0);
}

TEST_F(PosixImagePlacementTest, SameDirectoryIsNotAskedAbout) {
    ChoosePicture("/home/Ann/Web/me.gif");
    PlacePicture(wizard);

    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(picture.picturePath, "me.gif");
    EXPECT_EQ(picture.placedPicturePath, "/home/Ann/Web/me.gif");
}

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
        for (std::size_t i = 0; i < c.size; ++i) bytes[i] = static_cast<char>(i * 7 % 256);
        os.files["a"] = bytes;
        EXPECT_EQ(CopyImageFile(os, "a", "b"), 1);
        EXPECT_EQ(os.files["b"], bytes);
        EXPECT_EQ(os.readCalls, c.reads);
        EXPECT_EQ(os.writeCalls, c.writes);
        EXPECT_EQ(os.openFiles, 0u);
    }
}

TEST(CopyImageFileTest, AFailedCopyClosesBothAndLeavesAnExistingImageWhole) {
    std::vector<test::WriteFault> faults = test::WriteFaults();
    faults.push_back({"the second read fails",
                      [](MemoryOs& os, const std::string&) { os.failingReadCall = 2; }});
    for (const test::WriteFault& fault : faults) {
        SCOPED_TRACE(fault.name);
        MemoryOs os;
        const std::string bytes(40'000, 'x');
        os.files["a"] = bytes;
        os.files["b"] = "the image as it was";
        fault.inject(os, "b");
        EXPECT_EQ(CopyImageFile(os, "a", "b"), 0);
        EXPECT_EQ(os.files["b"], "the image as it was");
        EXPECT_EQ(os.files["a"], bytes);
        EXPECT_TRUE(os.Leftovers().empty());
        EXPECT_EQ(os.openFiles, 0u);
    }
}

TEST(CopyImageFileTest, TargetThatCannotBeMadeFailsTheCopy) {
    MemoryOs os;
    os.files["a"] = "image";
    os.unopenable.insert("b");
    EXPECT_EQ(CopyImageFile(os, "a", "b"), 0);
    EXPECT_FALSE(os.files.contains("b"));
    EXPECT_EQ(os.openFiles, 0u);
}

TEST(CopyImageFileTest, MissingSourceLeavesTheTargetUntouched) {
    MemoryOs os;
    os.files["b"] = "keep me";
    EXPECT_EQ(CopyImageFile(os, "a", "b"), 0);
    EXPECT_EQ(os.files["b"], "keep me");
    EXPECT_TRUE(os.created.empty());
}

TEST(CopyImageFileTest, SourceAndTargetAsOneFileAreLeftIntact) {
    MemoryOs os;
    os.files["C:\\WEB\\ME.GIF"] = kImageBytes;
    os.aliases["ME.GIF"] = "C:\\WEB\\ME.GIF";
    EXPECT_EQ(CopyImageFile(os, "ME.GIF", "C:\\WEB\\ME.GIF"), 1);
    EXPECT_EQ(os.files["C:\\WEB\\ME.GIF"], kImageBytes);
    EXPECT_TRUE(os.created.empty());
    EXPECT_EQ(os.openFiles, 0u);
}

}  // namespace
}  // namespace qm
