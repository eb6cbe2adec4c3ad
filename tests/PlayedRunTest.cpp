// The rules of a run played on real dialogs, on a window of the tests' own over the in-memory
// controls: when the user is handed a dialog and told why, what the script answers, and the
// screenshots written as each dialog is shown.

#include "resources/ResourceIds.h"
#include "resources/ids/BackgroundIds.h"
#include "shell/FileError.h"
#include "shell/HostSystem.h"
#include "shell/ShownDialog.h"
#include "shell/script/Script.h"
#include "shell/script/ScriptError.h"
#include "shell/script/ScriptPlayer.h"
#include "shell/script/ScriptWindow.h"
#include "shell/script/Transcript.h"
#include "shell/session/PlayedRun.h"
#include "support/BareDialog.h"
#include "support/FakeUi.h"
#include "support/MemoryOs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace qm {
namespace {

// A window on screen as a back end shows it: it only counts what the played run asks of it.
// The user, handed the window, cancels it, having read the transcript so far.
class CountingWindow final : public PlayedWindow {
public:
    // `pictures` counts the pictures taken of every window, one after another.
    CountingWindow(ScriptWindow& window, int& pictures, const std::ostringstream& transcript)
        : window_(window), pictures_(pictures), transcript_(transcript) {}

    int shows = 0;
    int userRuns = 0;
    std::string transcriptForUser;  // what had reached the transcript's reader then

    DialogWindow& controls() override { return window_; }
    void Show() override { ++shows; }
    bool HasEnded() const override { return window_.result().has_value(); }
    int Result() const override { return window_.result().value_or(-1); }
    void RethrowFailure() override {}
    void LetEventsRun() override {}
    void ThrowIfFailed() override {}
    std::string Picture() override { return "picture " + std::to_string(++pictures_); }
    void RunForUser() override {
        ++userRuns;
        transcriptForUser = transcript_.str();
        window_.End(IDCANCEL);
    }

private:
    ScriptWindow& window_;
    int& pictures_;
    const std::ostringstream& transcript_;
};

// A folder of the host's for one test, removed with what it holds.
class Folder {
public:
    Folder() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() / ("qm-played-" + std::to_string(random()));
        std::filesystem::create_directory(path_);
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    std::string Path(const std::string& name = {}) const {
        return name.empty() ? path_.string() : path_.string() + '/' + name;
    }
    std::string Read(const std::string& name) const {
        std::ifstream file(path_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

private:
    std::filesystem::path path_;
};

// A script played on the background page, as a back end's played interface plays it; the boxes
// that tell why the user takes over are kept.
class PlayedScript {
public:
    PlayedScript(const std::vector<std::string>& lines, ScriptEnd scriptEnd,
                 std::string screenshots = {})
        : input_(Joined(lines)),
          run(*hostFiles_, player_, std::move(screenshots), scriptEnd, "pages.qms",
              [this](const std::string& text) {
                  boxes.push_back(text);
                  transcriptAtBoxes.push_back(output_.str());
              }) {}

    // Runs the page to its end, and returns its result.
    int RunPage() {
        test::BareDialog dialog(platform_, IDD_BACKGROUND);
        ScriptWindow window(dialog.dialogTemplate());
        const ShownDialog attached(dialog, window);
        CountingWindow counting(window, pictures_, output_);
        const int result = run.RunWindow(dialog, counting, nullptr);
        shows = counting.shows;
        userRuns = counting.userRuns;
        transcriptForUser = counting.transcriptForUser;
        red = window.Text(ids::background::IDC_RED);
        return result;
    }

private:
    static std::string Joined(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text += line + '\n';
        return text;
    }

    test::FakeUi ui_;
    test::MemoryOs os_;
    Platform platform_{ui_, os_};
    std::istringstream input_;
    Script script_{input_};
    std::ostringstream output_;
    Transcript transcript_{output_};
    ScriptPlayer player_{script_, transcript_};
    int pictures_ = 0;
    const std::unique_ptr<HostFiles> hostFiles_ = MakeHostFiles();

public:
    PlayedRun run;
    std::vector<std::string> boxes;
    // What had reached the transcript's reader when each box was shown, and when the user was
    // handed the last page run.
    std::vector<std::string> transcriptAtBoxes;
    std::string transcriptForUser;
    // Of the last page run: how often it was put on screen for the script, and handed to the
    // user, and the text of its red edit at the end.
    int shows = 0;
    int userRuns = 0;
    std::string red;
};

struct HandOverCase {
    const char* what;
    std::vector<std::string> lines;
    bool told;      // a box says why the user takes over
    bool usersOwn;  // the user is handed the page
    const char* red;
};

const HandOverCase kHandOverCases[] = {
    {"a script that ends the page leaves nothing to the user",
     {"type 1031 \"5\"", "escape"},
     false,
     false,
     "5"},
    {"a script that ends on an open page hands it over without a word",
     {"type 1031 \"5\""},
     false,
     true,
     "5"},
    {"a line that does not fit stops the playing there and tells why",
     {"type 1031 \"5\"", "click 9999", "type 1031 \"6\""},
     true,
     true,
     "5"},
};

TEST(PlayedRun, AScriptThatEndsOrDoesNotFitHandsTheRunToTheUser) {
    for (const HandOverCase& c : kHandOverCases) {
        SCOPED_TRACE(c.what);
        PlayedScript fresh(c.lines, ScriptEnd::HandOver);
        EXPECT_EQ(fresh.RunPage(), IDCANCEL);
        EXPECT_EQ(fresh.red, c.red);
        EXPECT_EQ(fresh.userRuns, c.usersOwn ? 1 : 0);
        EXPECT_EQ(fresh.run.handedOver(), c.usersOwn);
        EXPECT_EQ(fresh.shows, 1);
        // The user, who takes over, has every line of the transcript written so far.
        if (c.usersOwn) {
            EXPECT_TRUE(fresh.transcriptForUser.starts_with("dialog 214 "));
        }
        ASSERT_EQ(fresh.boxes.size(), c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_TRUE(fresh.transcriptAtBoxes[0].starts_with("dialog 214 "));
            EXPECT_TRUE(fresh.boxes[0].starts_with("Line 2 of pages.qms does not fit here: "))
                << fresh.boxes[0];
            EXPECT_TRUE(
                fresh.boxes[0].ends_with(".\n\nPlaying stops there; the rest is up to you."))
                << fresh.boxes[0];
        }
    }
}

TEST(PlayedRun, ARunHandedOverBeforeItStartsLeavesThePageToTheUsersOwnLoop) {
    PlayedScript played({"type 1031 \"5\""}, ScriptEnd::HandOver);
    played.run.HandOver("The folder is gone.");
    EXPECT_EQ(played.RunPage(), IDCANCEL);
    EXPECT_EQ(played.boxes, std::vector<std::string>{"The folder is gone."});
    EXPECT_EQ(played.shows, 0);
    EXPECT_EQ(played.userRuns, 1);
    EXPECT_EQ(played.red, "");
}

TEST(PlayedRun, TheScriptAnswersBoxesAndDialogsUntilTheUserHasTheRun) {
    PlayedScript played(
        {"answer yes", "choose \"C:\\\\PICS\\\\ME.GIF\"", "color 1 2 3", "click 9999"},
        ScriptEnd::HandOver);
    PlayedRun& run = played.run;
    EXPECT_EQ(run.AnswerBox("Replace?", "Quillmaker", BoxIcon::Question, BoxButtons::YesNo), IDYES);
    const std::optional<std::optional<std::string>> file = run.AnswerFileDialog({});
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(*file, "C:\\PICS\\ME.GIF");
    const std::optional<std::optional<Rgb>> color = run.AnswerColorDialog();
    ASSERT_TRUE(color.has_value() && color->has_value());
    EXPECT_EQ((*color)->blue, 3);
    // The line that does not fit a box hands the run over; the user answers from then on.
    EXPECT_FALSE(run.AnswerBox("Replace?", "Quillmaker", BoxIcon::Question, BoxButtons::YesNo));
    EXPECT_FALSE(run.AnswerColorDialog());
    EXPECT_FALSE(run.AnswerFileDialog({}));
    // Told once, when the playing stopped.
    EXPECT_EQ(played.boxes.size(), 1u);
}

TEST(PlayedRun, ALineThatDoesNotFitEndsARunPlayedToTheEnd) {
    PlayedScript played({"click 9999"}, ScriptEnd::Error);
    EXPECT_THROW(played.RunPage(), ScriptError);
    EXPECT_TRUE(played.boxes.empty());
}

TEST(PlayedRun, EachPageShownIsPicturedUnderItsNumberAndTemplate) {
    const Folder folder;
    PlayedScript played({"escape", "escape"}, ScriptEnd::Error, folder.Path());
    played.RunPage();
    played.RunPage();
    EXPECT_EQ(folder.Read("01-214.png"), "picture 1");
    EXPECT_EQ(folder.Read("02-214.png"), "picture 2");
}

TEST(PlayedRun, APictureThatCannotBeSavedEndsTheRunSayingWhere) {
    const Folder folder;
    const std::string gone = folder.Path("gone");
    PlayedScript played({"escape"}, ScriptEnd::Error, gone);
    try {
        played.RunPage();
        ADD_FAILURE() << "the picture was saved";
    } catch (const FileError& error) {
        EXPECT_TRUE(std::string(error.what())
                        .starts_with("cannot save the screenshot '" + gone + "/01-214.png': "))
            << error.what();
    }
}

}  // namespace
}  // namespace qm
