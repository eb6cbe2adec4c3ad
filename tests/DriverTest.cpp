// The driver, played by scripted pages: each page returns its code after setting its answers, as
// a real dialog would.

#include "answers/HomepageAnswers.h"
#include "resources/ResourceIds.h"
#include "support/FakeUi.h"
#include "support/MemoryOs.h"
#include "wizard/HomepageWizard.h"
#include "wizard/SummaryDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qm {
namespace {

// A code that is neither Next (200), Previous (100), Done (300) nor Cancel. What it leads to
// depends on the page: the welcome page ends the wizard on it, while the intro page takes it as
// Next.
constexpr int kSomeOtherCode = 3;

// Scripts a whole run of the wizard in advance. Each helper queues modal runs, and the driver uses
// them up in order as it shows its dialogs, so a test queues its pages in the order they will come
// up, finishes with a run that lets the wizard end, and only then calls Run. The member order
// matters: platform is made from ui and os, and wizard from platform.
class DriverTest : public testing::Test {
protected:
    test::FakeUi ui;
    test::MemoryOs os;
    Platform platform{ui, os};
    HomepageWizard wizard{platform};

    // The page shows with the given code and nothing else.
    void Page(int code) {
        ui.modalRuns.push_back([code](Dialog&) { return code; });
    }
    // Next through the pages from the welcome page to the e-mail page; the background page
    // chooses the default background, as its showing does.
    void PagesUpToEmail() {
        // Nine runs, for positions 0 to 8 of kAllPages; the completion page at position 9 is left
        // to the caller.
        for (int page = 0; page < 9; ++page) {
            // Position 3 is the background page. The mode is set while that page runs, so a mode
            // put into the answers before Run would be overwritten here; a test that needs another
            // mode replaces this run.
            if (page == 3) {
                ui.modalRuns.push_back([this](Dialog&) {
                    wizard.answers().background.backgroundMode = BackgroundMode::Default;
                    return 200;
                });
            } else {
                Page(200);
            }
        }
    }
    // Done on the completion page with this output file.
    void Done(std::string outputFile) {
        // The name is captured by value, because the run is called later, from within Run, when
        // the argument no longer exists.
        ui.modalRuns.push_back([this, outputFile](Dialog&) {
            wizard.answers().complete.outputFile = outputFile;
            return 300;
        });
    }
    // The summary: records its texts.
    void Summary(std::vector<std::string>& texts) {
        // The vector is filled during Run and must outlive it. The cast holds only when this run
        // is queued exactly where the summary comes up. Index 0 is the page, 1 the picture and 2
        // the background.
        ui.modalRuns.push_back([&texts](Dialog& dialog) {
            const auto& summary = static_cast<SummaryDialog&>(dialog);
            texts = {summary.htmlLocation, summary.pictureLocation, summary.backgroundLocation};
            return IDOK;
        });
    }
};

// The order in which Next alone leads through the pages; tests rely on the positions. The summary
// is not among them, since it comes only after a page was written.
const std::vector<int> kAllPages{IDD_WELCOME, IDD_INTRO,     IDD_TITLE,   IDD_BACKGROUND,
                                 IDD_PICTURE, IDD_PARAGRAPH, IDD_BULLETS, IDD_LINKS,
                                 IDD_EMAIL,   IDD_COMPLETE};

TEST_F(DriverTest, CancelOnTheWelcomePageEndsAtOnce) {
    Page(IDCANCEL);
    wizard.Run();
    EXPECT_EQ(ui.dialogsShown, std::vector<int>{IDD_WELCOME});
}

TEST_F(DriverTest, WelcomePageGoesOnOnlyWithNext) {
    Page(kSomeOtherCode);
    wizard.Run();
    EXPECT_EQ(ui.dialogsShown, std::vector<int>{IDD_WELCOME});
}

TEST_F(DriverTest, PreviousGoesBackAndOtherCodesGoForward) {
    Page(200);
    Page(100);
    Page(200);
    Page(kSomeOtherCode);
    Page(IDCANCEL);
    wizard.Run();
    // Next leaves the welcome page, Previous returns to it, Next leaves it again, the odd code
    // moves on from the intro page, and Cancel ends the run on the title page.
    EXPECT_EQ(ui.dialogsShown,
              (std::vector<int>{IDD_WELCOME, IDD_INTRO, IDD_WELCOME, IDD_INTRO, IDD_TITLE}));
}

TEST_F(DriverTest, DoneWritesThePageAndShowsWhereEverythingWent) {
    PagesUpToEmail();
    Done("C:\\WEB\\HOME.HTM");
    std::vector<std::string> summary;
    Summary(summary);
    wizard.Run();

    std::vector<int> expected = kAllPages;
    expected.push_back(IDD_SUMMARY);
    EXPECT_EQ(ui.dialogsShown, expected);
    // With no image chosen there is no copy question, and a write that succeeds gives no warning.
    EXPECT_TRUE(ui.boxes.empty());
    ASSERT_TRUE(os.files.contains("C:\\WEB\\HOME.HTM"));
    EXPECT_TRUE(os.files.at("C:\\WEB\\HOME.HTM").ends_with("</HTML>\r\n"));
    EXPECT_EQ(summary,
              (std::vector<std::string>{"C:\\WEB\\HOME.HTM", "not included", "not included"}));
    // The page is whole and in place before the summary shows it.
    EXPECT_EQ(os.openFiles, 0u);
    EXPECT_TRUE(os.Leftovers().empty());
}

TEST_F(DriverTest, PreviousOnTheCompletionPageShowsTheEmailPageAgain) {
    PagesUpToEmail();
    Page(100);
    Page(200);
    Page(IDCANCEL);
    wizard.Run();
    // Twelve dialogs come up: nine as far as the e-mail page, then these three.
    EXPECT_EQ(std::vector<int>(ui.dialogsShown.end() - 3, ui.dialogsShown.end()),
              (std::vector<int>{IDD_COMPLETE, IDD_EMAIL, IDD_COMPLETE}));
}

// Placing an image changes its path to the bare name ME.GIF. Were that left after the failed
// write, the second placement would follow the alias and copy DECOY. The driver has to restore
// C:\PICS\ME.GIF first, so that c:\web\ME.GIF receives GIF.
TEST_F(DriverTest, FailedWriteBringsTheCompletionPageBackAndPlacesAgain) {
    wizard.answers().picture.includePicture = true;
    wizard.answers().picture.picturePath = "C:\\PICS\\ME.GIF";
    os.files["C:\\PICS\\ME.GIF"] = "GIF";
    os.unopenable.insert("C:\\BAD\\HOME.HTM");
    // A file of the picture's bare name lies in the current directory.
    os.files["C:\\CURRENT\\ME.GIF"] = "DECOY";
    os.aliases["ME.GIF"] = "C:\\CURRENT\\ME.GIF";
    PagesUpToEmail();
    Done("C:\\BAD\\HOME.HTM");
    Done("C:\\WEB\\HOME.HTM");
    std::vector<std::string> summary;
    Summary(summary);
    ui.boxAnswers = {IDYES, IDOK, IDYES};  // copy, the write warning, copy again
    wizard.Run();

    EXPECT_EQ(std::count(ui.dialogsShown.begin(), ui.dialogsShown.end(), IDD_COMPLETE), 2);
    EXPECT_EQ(std::count(ui.dialogsShown.begin(), ui.dialogsShown.end(), IDD_SUMMARY), 1);
    ASSERT_EQ(ui.boxes.size(), 3u);
    EXPECT_EQ(ui.boxes[1].caption, "Error writing to specified file");
    // The second placement copies again from the path the user chose.
    EXPECT_EQ(ui.boxes[2].caption, "Create Copy of Image File");
    EXPECT_EQ(summary[1], "c:\\web\\ME.GIF");
    EXPECT_EQ(os.files["c:\\web\\ME.GIF"], "GIF");
    EXPECT_EQ(os.files["C:\\CURRENT\\ME.GIF"], "DECOY");
}

TEST_F(DriverTest, AFailedWriteGivesBackTheImageAnswersAsTheUserGaveThem) {
    PictureAnswers& picture = wizard.answers().picture;
    picture.includePicture = true;
    picture.picturePath = "C:\\PICS\\ME.GIF";
    BackgroundAnswers& background = wizard.answers().background;
    background.backgroundImage = "C:\\PICS\\TILE.GIF";
    os.files["C:\\PICS\\ME.GIF"] = "GIF";
    os.files["C:\\PICS\\TILE.GIF"] = "TILE";
    // The page's folder was mistyped: the copies and the page cannot be made there.
    for (const char* name : {"c:\\bda\\ME.GIF", "c:\\bda\\TILE.GIF", "C:\\BDA\\HOME.HTM"}) {
        // Each name is spelt as it will be opened: the copies get the page's folder in lower case,
        // the page keeps the name as typed.
        os.unopenable.insert(name);
    }
    PagesUpToEmail();
    // Replaces the queued run of the background page, which would choose the default background
    // and so keep the image from being placed at all.
    ui.modalRuns[3] = [&background](Dialog&) {
        background.backgroundMode = BackgroundMode::Image;
        return 200;
    };
    Done("C:\\BDA\\HOME.HTM");
    Page(IDCANCEL);
    // One copy question for each image, then the write warning. Yes does not help the copies,
    // since their targets cannot be opened.
    ui.boxAnswers = {IDYES, IDYES, IDOK};
    wizard.Run();

    // Both images were dropped by the failed pass alone; they are considered again next time.
    EXPECT_TRUE(picture.includePicture);
    EXPECT_EQ(picture.picturePath, "C:\\PICS\\ME.GIF");
    EXPECT_EQ(picture.placedPicturePath, "");
    EXPECT_EQ(background.backgroundMode, BackgroundMode::Image);
    EXPECT_EQ(background.backgroundImage, "C:\\PICS\\TILE.GIF");
    EXPECT_EQ(background.placedBackgroundImage, "");
}

TEST_F(DriverTest, AFailedWriteAfterPlacingGivesBackThePathsAsEntered) {
    PictureAnswers& picture = wizard.answers().picture;
    picture.includePicture = true;
    picture.picturePath = "C:\\PICS\\ME.GIF";
    // A value that placement overwrites when it succeeds, as it does here. Finding it again after
    // the run shows that this field is restored together with the path.
    picture.placedPicturePath = "from an earlier run";
    os.files["C:\\PICS\\ME.GIF"] = "GIF";
    os.unopenable.insert("C:\\WEB\\HOME.HTM");
    PagesUpToEmail();
    Done("C:\\WEB\\HOME.HTM");
    Page(IDCANCEL);
    ui.boxAnswers = {IDYES, IDOK};
    wizard.Run();

    // The copy was made, but the page that names it was not.
    EXPECT_EQ(os.files["c:\\web\\ME.GIF"], "GIF");
    EXPECT_TRUE(picture.includePicture);
    EXPECT_EQ(picture.picturePath, "C:\\PICS\\ME.GIF");
    EXPECT_EQ(picture.placedPicturePath, "from an earlier run");
}

TEST_F(DriverTest, CancelAfterAFailedWriteShowsNoSummary) {
    os.unopenable.insert("C:\\BAD\\HOME.HTM");
    PagesUpToEmail();
    Done("C:\\BAD\\HOME.HTM");
    Page(IDCANCEL);
    ui.boxAnswers = {IDOK};
    wizard.Run();
    // The failed write showed the completion page a second time, and Cancel ended the run there.
    EXPECT_EQ(ui.dialogsShown.back(), IDD_COMPLETE);
    EXPECT_EQ(std::count(ui.dialogsShown.begin(), ui.dialogsShown.end(), IDD_SUMMARY), 0);
}

TEST_F(DriverTest, SummaryNamesThePlacedBackgroundImageOnlyForTheImageChoice) {
    // Each mode gets its own user interface, file system and wizard, so no answer or queued run
    // carries over.
    for (const BackgroundMode mode : {BackgroundMode::Image, BackgroundMode::RgbColor}) {
        test::FakeUi runUi;
        test::MemoryOs runOs;
        Platform runPlatform{runUi, runOs};
        HomepageWizard run(runPlatform);
        // The image already lies in the page's folder, so no copy question comes up and no box
        // answer is queued.
        runOs.files["C:\\WEB\\TILE.GIF"] = "GIF";
        HomepageAnswers& answers = run.answers();
        answers.background.backgroundImage = "C:\\WEB\\TILE.GIF";
        for (int page = 0; page < 9; ++page) {
            // The page number and mode are captured by value: the loop variable has moved on by
            // the time the run is called.
            runUi.modalRuns.push_back([&answers, mode, page](Dialog&) {
                if (page == 3) answers.background.backgroundMode = mode;
                return 200;
            });
        }
        runUi.modalRuns.push_back([&answers](Dialog&) {
            answers.complete.outputFile = "C:\\WEB\\HOME.HTM";
            return 300;
        });
        std::string background;
        runUi.modalRuns.push_back([&background](Dialog& dialog) {
            background = static_cast<SummaryDialog&>(dialog).backgroundLocation;
            return IDOK;
        });
        run.Run();
        // The image's path is still in the answers in the colour run; the mode alone keeps it out
        // of the summary.
        EXPECT_EQ(background, mode == BackgroundMode::Image ? "C:\\WEB\\TILE.GIF" : "not included");
    }
}

}  // namespace
}  // namespace qm
