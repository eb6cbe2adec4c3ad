// Recording what the user does, fed as a GUI back end feeds it, on the in-memory dialogs: the
// lines written, and the same user's run again when they are played.

#include "resources/ResourceIds.h"
#include "resources/ids/BackgroundIds.h"
#include "shell/ArrowKeys.h"
#include "shell/EnterKey.h"
#include "shell/ShownDialog.h"
#include "shell/script/Script.h"
#include "shell/script/ScriptPlayer.h"
#include "shell/script/ScriptWindow.h"
#include "shell/script/Transcript.h"
#include "shell/session/SessionRecorder.h"
#include "support/ClickRecordingDialog.h"
#include "support/FakeUi.h"
#include "support/MemoryOs.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace qm {
namespace {

using namespace ids::background;

// The in-memory background page on screen, with a user acting on it through what a back end
// tells the recorder: a click comes with a mouse press, typing with its edit's notifications,
// and Enter and the arrow keys with their press and release around what they do.
class User {
public:
    User(Platform& platform, SessionRecorder& recorder)
        : recorder_(recorder),
          dialog_(platform, IDD_BACKGROUND),
          window_(dialog_.dialogTemplate()),
          shown_(dialog_, window_) {
        recorder_.DialogShown(dialog_, window_);
    }
    ~User() { recorder_.DialogEnded(window_); }
    User(const User&) = delete;
    User& operator=(const User&) = delete;

    test::ClickRecordingDialog& dialog() { return dialog_; }
    ScriptWindow& window() { return window_; }

    void Click(int controlId) {
        recorder_.OtherInput();
        window_.SetFocus(controlId);
        Act({UserAction::Kind::Control, controlId, Notification::Clicked});
    }
    // Moves the focus by a key the dialog handles without a word to the program, such as Tab.
    void Tab(int controlId) {
        recorder_.OtherInput();
        window_.SetFocus(controlId);
        recorder_.KeyReleased();
    }
    void Type(int controlId, const std::string& text) {
        Tab(controlId);
        window_.SetText(controlId, text);
        Act({UserAction::Kind::Control, controlId, Notification::Changed});
    }
    // Enter; with `mouseFirst`, a mouse button pressed before the dialog has handled it.
    void Enter(bool mouseFirst = false) {
        const int focus = window_.Focus();
        recorder_.KeyPressed(window_, std::nullopt, focus);
        if (mouseFirst) recorder_.OtherInput();
        const EnterKeyEffect effect = EnterKeyOn(dialog_.dialogTemplate(), window_, focus);
        if (effect.kind == EnterKeyEffect::Kind::Click) {
            Act({UserAction::Kind::Control, effect.controlId, Notification::Clicked});
        }
        recorder_.KeyReleased();
    }
    void Arrow(ArrowKey key) {
        recorder_.KeyPressed(window_, key, window_.Focus());
        PressArrowKey(dialog_, window_, key, [this](int id) { return window_.IsEnabled(id); });
        recorder_.KeyReleased();
    }
    void Escape() { Act({UserAction::Kind::Escape}); }

private:
    void Act(const UserAction& action) {
        recorder_.Acting(window_, action);
        dialog_.Command(action.kind == UserAction::Kind::Control ? action.controlId : IDCANCEL,
                        action.notification);
        recorder_.Acted(window_, action);
    }

    SessionRecorder& recorder_;
    test::ClickRecordingDialog dialog_;
    ScriptWindow window_;
    ShownDialog shown_;
};

// What a run leaves on the page, to compare a recorded run with its recording played. The focus
// is not among it: a recording holds it only where the next key acts on it.
struct Outcome {
    std::vector<int> clicks;
    std::vector<std::string> texts;
    std::vector<int> checks;

    bool operator==(const Outcome&) const = default;
};

Outcome OutcomeOf(test::ClickRecordingDialog& dialog, const ScriptWindow& window) {
    Outcome outcome{dialog.clicks, {}, {}};
    for (const int edit : {IDC_RED, IDC_GREEN, IDC_BLUE, IDC_IMAGE}) {
        outcome.texts.push_back(window.Text(edit));
    }
    for (const int radio :
         {IDC_DEFAULT_BACKGROUND, IDC_COLOR_CYCLING, IDC_RGB_COLOR, IDC_IMAGE_CHOICE}) {
        outcome.checks.push_back(window.Check(radio));
    }
    return outcome;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream input(text);
    for (std::string line; std::getline(input, line);) lines.push_back(line);
    return lines;
}

class Recording : public testing::Test {
protected:
    // The lines written after the header and the folder line.
    std::vector<std::string> Actions() const {
        std::vector<std::string> lines = Lines(written);
        EXPECT_GE(lines.size(), 2u);
        if (lines.size() < 2) return {};
        EXPECT_TRUE(lines[0].starts_with("# Recorded by Quillmaker ")) << lines[0];
        EXPECT_EQ(lines[1], "folder \"C:\\\\PAGES\"");
        return {lines.begin() + 2, lines.end()};
    }

    // The recording played on the page anew, which ends as the user's run did.
    Outcome Replayed() {
        std::istringstream input(written);
        Script script(input);
        std::ostringstream output;
        Transcript transcript(output);
        ScriptPlayer player(script, transcript);
        EXPECT_TRUE(player.TakeFolder().has_value());
        test::ClickRecordingDialog dialog(platform, IDD_BACKGROUND);
        ScriptWindow window(dialog.dialogTemplate());
        const ShownDialog shown(dialog, window);
        while (!player.AtEnd()) player.PerformNext(dialog, window);
        return OutcomeOf(dialog, window);
    }

    static test::MemoryOs InPages() {
        test::MemoryOs os;
        os.currentDirectory = "C:\\PAGES";
        return os;
    }

    test::FakeUi ui;
    test::MemoryOs os = InPages();
    Platform platform{ui, os};
    std::string written;
    SessionRecorder recorder{[this](std::string_view line) { written.append(line) += '\n'; }, os};
};

struct Session {
    const char* what;
    std::function<void(User&)> act;
    std::vector<std::string> lines;
};

const Session kSessions[] = {
    {"Enter in an edit presses the default button, after the text typed there",
     [](User& user) {
         user.Type(IDC_RED, "12");
         user.Enter();
     },
     {"type 1031 \"12\"", "enter"}},
    {"Enter on a button the user has tabbed to is preceded by the focus it needs",
     [](User& user) {
         user.Tab(IDC_SELECT_COLOR);
         user.Enter();
     },
     {"focus 1005", "enter"}},
    {"a focus that does not change what Enter presses is not written",
     [](User& user) {
         user.Type(IDC_GREEN, "7");
         user.Tab(IDC_BLUE);
         user.Enter();
     },
     {"type 1033 \"7\"", "enter"}},
    {"Enter that a mouse press overtakes is written as the click it became",
     [](User& user) {
         user.Type(IDC_RED, "3");
         user.Enter(true);
     },
     {"type 1031 \"3\"", "click 1028"}},
    {"arrow keys move within the radio group from the focus they met",
     [](User& user) {
         user.Tab(IDC_DEFAULT_BACKGROUND);
         user.Arrow(ArrowKey::Down);
         user.Arrow(ArrowKey::Down);
         user.Click(IDC_NEXT);
     },
     {"focus 1036", "key down", "key down", "click 1028"}},
    {"an arrow key from a radio button the user tabbed to writes the focus first",
     [](User& user) {
         user.Tab(IDC_IMAGE_CHOICE);
         user.Arrow(ArrowKey::Up);
         user.Escape();
     },
     {"focus 1030", "key up", "escape"}},
    {"an arrow key in an edit is the edit's own and is not written",
     [](User& user) {
         user.Type(IDC_IMAGE, "tile.gif");
         user.Arrow(ArrowKey::Left);
         user.Click(IDC_LOCATE);
     },
     {"type 1008 \"tile.gif\"", "click 1006"}},
};

TEST_F(Recording, WritesEachActionAsItIsDoneAndPlaysBackToTheSameRun) {
    for (const Session& session : kSessions) {
        SCOPED_TRACE(session.what);
        written.clear();
        SessionRecorder fresh([this](std::string_view line) { written.append(line) += '\n'; }, os);
        Outcome recorded;
        {
            User user(platform, fresh);
            session.act(user);
            recorded = OutcomeOf(user.dialog(), user.window());
        }
        EXPECT_EQ(Actions(), session.lines) << written;
        EXPECT_TRUE(Replayed() == recorded) << written;
    }
}

TEST_F(Recording, KeysForAnyDialogButTheTopOneAreNotKept) {
    User below(platform, recorder);
    User top(platform, recorder);
    EXPECT_FALSE(recorder.KeyPressed(below.window(), std::nullopt, below.window().Focus()));
    top.window().SetFocus(IDC_RED);
    EXPECT_TRUE(recorder.KeyPressed(top.window(), std::nullopt, IDC_RED));
    // A key on an edit that takes the arrows itself is the edit's.
    EXPECT_FALSE(recorder.KeyPressed(top.window(), ArrowKey::Down, IDC_RED));
    EXPECT_TRUE(recorder.KeyPressed(top.window(), ArrowKey::Down, IDC_RGB_COLOR));
    EXPECT_EQ(Actions(), (std::vector<std::string>{"focus 1029", "key down"})) << written;
}

TEST_F(Recording, AnswersToBoxesAndCommonDialogsAreWrittenAsTheScriptGivesThem) {
    recorder.BoxAnswered(IDYES);
    recorder.BoxAnswered(IDNO);
    recorder.BoxAnswered(IDCANCEL);
    recorder.BoxAnswered(IDOK);
    recorder.FileChosen(std::string("C:\\PICS\\A \"B\".GIF"));
    recorder.FileChosen(std::nullopt);
    recorder.ColorChosen(Rgb{255, 0, 128});
    recorder.ColorChosen(std::nullopt);
    EXPECT_EQ(Actions(),
              (std::vector<std::string>{"answer yes", "answer no", "answer cancel", "answer ok",
                                        "choose \"C:\\\\PICS\\\\A \\\"B\\\".GIF\"", "cancel",
                                        "color 255 0 128", "cancel"}));
}

TEST_F(Recording, NoFolderLineWhereTheCurrentDirectoryIsGone) {
    class GoneDirectoryOs final : public Os {
    public:
        std::unique_ptr<FileHandle> OpenForReading(const std::string&) override { return {}; }
        std::unique_ptr<FileHandle> CreateReplacement(const std::string&) override { return {}; }
        std::unique_ptr<FileHandle> OpenReplacementTarget(const std::string&) override {
            return {};
        }
        std::unique_ptr<DraftFile> CreateDraft(const std::string&, OlderDraft) override {
            return {};
        }
        bool IsSameFile(const std::string&, const std::string&) override { return false; }
        std::string CurrentDirectory() override {
            throw FileError("Cannot read the current directory.");
        }
        const PathRules& Paths() const override { return PathRules::Dos(); }
        std::unique_ptr<SharedLibrary> LoadLibrary(const std::string&) override { return {}; }
    } gone;
    std::string lines;
    {
        const SessionRecorder header([&](std::string_view line) { lines.append(line) += '\n'; },
                                     gone);
    }
    const std::vector<std::string> all = Lines(lines);
    ASSERT_EQ(all.size(), 1u) << lines;
    EXPECT_TRUE(all[0].starts_with("# Recorded by Quillmaker ")) << all[0];
}

}  // namespace
}  // namespace qm
