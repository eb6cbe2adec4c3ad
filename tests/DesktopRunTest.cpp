// quillmaker's run on real dialogs, --resume and --record, on a back end of the tests' own: the
// in-memory dialogs played by the same rules as a GUI back end's, with a user who cancels each
// page handed to them and answers yes. The run meets this system's own files and folders.

#include "app/DesktopRun.h"
#include "resources/ResourceIds.h"
#include "shell/HostSystem.h"
#include "shell/ShownDialog.h"
#include "shell/script/Script.h"
#include "shell/script/ScriptPlayer.h"
#include "shell/script/ScriptWindow.h"
#include "shell/script/Transcript.h"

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

// A page on screen as the played run sees it. The user, handed it, presses Escape; `takenOver`
// gets its template.
class InMemoryWindow final : public PlayedWindow {
public:
    InMemoryWindow(Dialog& dialog, ScriptWindow& window, UserActionObserver* observer,
                   std::vector<int>& takenOver)
        : dialog_(dialog), window_(window), observer_(observer), takenOver_(takenOver) {}

    DialogWindow& controls() override { return window_; }
    void Show() override {}
    bool HasEnded() const override { return window_.result().has_value(); }
    int Result() const override { return window_.result().value_or(-1); }
    void RethrowFailure() override {}
    void LetEventsRun() override {}
    void ThrowIfFailed() override {}
    std::string Picture() override { return {}; }
    void RunForUser() override {
        takenOver_.push_back(dialog_.templateId());
        const UserAction escape{UserAction::Kind::Escape};
        if (observer_ != nullptr) observer_->Acting(window_, escape);
        dialog_.Command(IDCANCEL, Notification::Clicked);
        if (observer_ != nullptr) observer_->Acted(window_, escape);
        ASSERT_TRUE(HasEnded()) << "Escape left page " << dialog_.templateId() << " open";
    }

private:
    Dialog& dialog_;
    ScriptWindow& window_;
    UserActionObserver* observer_;
    std::vector<int>& takenOver_;
};

// The boxes the user is shown, and the answers they give, first to last; yes once those are
// given.
struct UserBoxes {
    std::vector<std::string> texts;
    std::vector<int> answers;

    int Answer(std::string_view text) {
        texts.emplace_back(text);
        if (answers.empty()) return IDYES;
        const int answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
};

// The in-memory dialogs as a GUI back end's played interface: each page is run by the played
// run's rules; the user's own boxes are answered from `userBoxes`, their file and colour dialogs
// cancelled.
class InMemoryUi final : public ObservableUi {
public:
    InMemoryUi(HostFiles& hostFiles, ScriptPlayer& player, ScriptEnd scriptEnd,
               std::string scriptName, std::vector<std::string>& handOverBoxes,
               std::vector<int>& takenOver, UserBoxes& userBoxes)
        : run(hostFiles, player, {}, scriptEnd, std::move(scriptName),
              [&handOverBoxes](const std::string& text) { handOverBoxes.push_back(text); }),
          takenOver_(takenOver),
          userBoxes_(userBoxes) {}

    PlayedRun run;

    void SetObserver(UserActionObserver* observer) override { observer_ = observer; }
    int RunModal(Dialog& dialog) override {
        ScriptWindow window(dialog.dialogTemplate());
        const ShownDialog shown(dialog, window);
        if (observer_ != nullptr) observer_->DialogShown(dialog, window);
        InMemoryWindow played(dialog, window, observer_, takenOver_);
        const int result = run.RunWindow(dialog, played, observer_);
        if (observer_ != nullptr) observer_->DialogEnded(window);
        return result;
    }
    int MessageBox(std::string_view text, std::string_view caption, BoxIcon icon,
                   BoxButtons buttons) override {
        if (const std::optional<int> answer = run.AnswerBox(text, caption, icon, buttons)) {
            return *answer;
        }
        const int answer = userBoxes_.Answer(text);
        if (observer_ != nullptr) observer_->BoxAnswered(answer);
        return answer;
    }
    std::optional<std::string> ChooseFile(const FileDialogRequest& request) override {
        if (const auto chosen = run.AnswerFileDialog(request)) return *chosen;
        if (observer_ != nullptr) observer_->FileChosen(std::nullopt);
        return std::nullopt;
    }
    std::optional<Rgb> ChooseColor() override {
        if (const auto chosen = run.AnswerColorDialog()) return *chosen;
        if (observer_ != nullptr) observer_->ColorChosen(std::nullopt);
        return std::nullopt;
    }
    void PostMessage(std::function<void()> message) override {
        messages_.push_back(std::move(message));
    }
    int RunMessageLoop() override {
        quitting_ = false;
        while (!quitting_ && !messages_.empty()) {
            std::function<void()> message = std::move(messages_.front());
            messages_.erase(messages_.begin());
            message();
        }
        return exitCode_;
    }
    void QuitMessageLoop(int exitCode) override {
        quitting_ = true;
        exitCode_ = exitCode;
    }

private:
    std::vector<int>& takenOver_;
    UserBoxes& userBoxes_;
    UserActionObserver* observer_ = nullptr;
    std::vector<std::function<void()>> messages_;
    bool quitting_ = false;
    int exitCode_ = 0;
};

class InMemoryBackEnd final : public DesktopBackEnd {
public:
    std::vector<std::string> handOverBoxes;
    std::vector<int> dialogsTakenOver;  // the templates of the dialogs the user was handed
    UserBoxes userBoxes;

    // The plain dialogs: played from a script of nothing, so that the user has each at once.
    std::unique_ptr<ObservableUi> MakeUi() override {
        return std::make_unique<InMemoryUi>(*hostFiles_, nothingToPlay_, ScriptEnd::HandOver,
                                            std::string(), handOverBoxes, dialogsTakenOver,
                                            userBoxes);
    }
    PlayedUi MakePlayedUi(ScriptPlayer& player, std::string, ScriptEnd scriptEnd,
                          std::string scriptName) override {
        auto ui =
            std::make_unique<InMemoryUi>(*hostFiles_, player, scriptEnd, std::move(scriptName),
                                         handOverBoxes, dialogsTakenOver, userBoxes);
        PlayedRun* run = &ui->run;
        return {std::move(ui), run};
    }

private:
    const std::unique_ptr<HostFiles> hostFiles_ = MakeHostFiles();
    std::istringstream noLines_;
    Script noScript_{noLines_};
    std::ostream nowhere_{nullptr};
    Transcript noTranscript_{nowhere_};
    ScriptPlayer nothingToPlay_{noScript_, noTranscript_};
};

// A path of the host's from the program's text, UTF-8, and back, on both systems.
std::filesystem::path HostPath(const std::string& text) {
    return std::u8string(text.begin(), text.end());
}
std::string TextOf(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

// A folder of the host's for one test, removed with what it holds; the current directory is
// given back as it was.
class Workspace {
public:
    Workspace() : previous_(std::filesystem::current_path()) {
        std::random_device random;
        root_ = std::filesystem::temp_directory_path() / ("qm-desktop-" + std::to_string(random()));
        std::filesystem::create_directories(root_ / "pages");
        std::filesystem::create_directories(root_ / "started");
    }
    ~Workspace() {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
        std::filesystem::remove_all(root_, ignored);
    }
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    std::string Path(const std::string& relative) const {
        return TextOf(root_ / HostPath(relative));
    }
    void MakeFolder(const std::string& relative) const {
        std::filesystem::create_directory(root_ / HostPath(relative));
    }
    void Write(const std::string& relative, const std::string& text) const {
        std::ofstream(root_ / HostPath(relative), std::ios::binary) << text;
    }
    std::vector<std::string> Lines(const std::string& relative) const {
        std::ifstream file(root_ / HostPath(relative), std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }
    bool Exists(const std::string& relative) const {
        return std::filesystem::exists(root_ / HostPath(relative));
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path root_;
};

// Every page passed with Next, the page named in full and Done, the summary closed.
std::vector<std::string> WholeRun(const std::string& page) {
    std::vector<std::string> lines(9, "click 1028");
    lines.push_back("type 1001 " + Quote(page));
    lines.push_back("click 1012");
    lines.push_back("enter");
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    return text;
}

struct ResumedRun {
    int status;
    std::string errors;
};

ResumedRun RunResumed(const std::string& script, const std::string& recording,
                      InMemoryBackEnd& backEnd) {
    const std::unique_ptr<Os> os = MakeHostOs();
    std::ostringstream errors;
    const int status = RunDesktop(QuillmakerOptions{recording, script}, backEnd, *os, errors);
    return {status, errors.str()};
}

TEST(DesktopRun, AResumedRunPlayedToTheEndIsRecordedWholeWhereItWasStarted) {
    const Workspace space;
    const std::string pages = space.Path("pages");
    std::vector<std::string> actions = WholeRun(space.Path("pages/index.htm"));
    space.Write("pages/run.qms",
                Joined({"# made by hand", "folder " + Quote(pages)}) + Joined(actions));
    std::filesystem::current_path(space.Path("started"));

    InMemoryBackEnd backEnd;
    const ResumedRun run = RunResumed(space.Path("pages/run.qms"), "again.qms", backEnd);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "");
    EXPECT_TRUE(backEnd.handOverBoxes.empty());
    EXPECT_TRUE(space.Exists("pages/index.htm"));

    // The recording's name was taken where the program started, its folder where it played.
    const std::vector<std::string> recorded = space.Lines("started/again.qms");
    EXPECT_FALSE(space.Exists("started/again.qms.partial"));
    ASSERT_EQ(recorded.size(), actions.size() + 2);
    EXPECT_TRUE(recorded[0].starts_with("# Recorded by Quillmaker ")) << recorded[0];
    EXPECT_EQ(recorded[1], "folder " + Quote(MakeHostOs()->CurrentDirectory()));
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(pages));
    EXPECT_EQ(std::vector<std::string>(recorded.begin() + 2, recorded.end()), actions);
}

TEST(DesktopRun, AFolderThatCannotBeEnteredHandsTheRunOverFromTheFirstPage) {
    const Workspace space;
    space.Write("run.qms", Joined({"folder " + Quote(space.Path("gone")), "click 1028"}));
    std::filesystem::current_path(space.Path("started"));
    const std::string started = MakeHostOs()->CurrentDirectory();

    InMemoryBackEnd backEnd;
    const std::string script = space.Path("run.qms");
    const ResumedRun run = RunResumed(script, space.Path("short.qms"), backEnd);
    EXPECT_EQ(run.errors, "");
    ASSERT_EQ(backEnd.handOverBoxes.size(), 1u);
    const std::string& box = backEnd.handOverBoxes[0];
    EXPECT_TRUE(box.starts_with(script + ": ")) << box;
    EXPECT_TRUE(
        box.ends_with(".\n\nNothing of it is played: the wizard starts from the beginning "
                      "in " +
                      started + ", and the run is yours."))
        << box;
    // Nothing of the script is played, so the recording has only what the user did: Escape on
    // the first page, which leaves at once. No page was written and there was no recording, so
    // it is made all the same.
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(started));
    const std::vector<std::string> recorded = space.Lines("short.qms");
    ASSERT_FALSE(recorded.empty());
    EXPECT_EQ(std::vector<std::string>(recorded.begin() + 1, recorded.end()),
              (std::vector<std::string>{"folder " + Quote(started), "escape"}));
}

// Where the wizard goes as it starts: the folder it was started in is "started", the program's
// folder given by `programFolder`, the user's by `usersFolder`, each relative to the workspace.
struct StartCase {
    const char* what;
    const char* programFolder;
    const char* usersFolder;
    const char* runsIn;
};

constexpr StartCase kStartCases[] = {
    {"started in the program's folder", "started", "pages", "pages"},
    {"the program's folder by another name", "pages/../started/.", "pages", "pages"},
    {"started elsewhere", "pages", "pages", "started"},
    {"no program folder known", "", "pages", "started"},
    {"no user's folder known", "started", "", "started"},
    {"a user's folder that is not there", "started", "gone", "started"},
};

TEST(DesktopRun, AWizardStartedInItsOwnFolderGoesToTheUsersFolderWithTheFilesItWasGiven) {
    for (const StartCase& start : kStartCases) {
        SCOPED_TRACE(start.what);
        const Workspace space;
        std::filesystem::current_path(space.Path("started"));
        const auto given = [&space](const char* relative) {
            return *relative == '\0' ? std::string() : space.Path(relative);
        };
        QuillmakerOptions options{"again.qms", "run.qms"};
        LeaveProgramFolder(options, given(start.programFolder), given(start.usersFolder));

        EXPECT_TRUE(
            std::filesystem::equivalent(std::filesystem::current_path(), space.Path(start.runsIn)));
        // The command line's files are those of the folder the program was started in.
        space.Write("started/run.qms", "click 1028\n");
        EXPECT_TRUE(std::filesystem::equivalent(options.resumePath, space.Path("started/run.qms")));
        EXPECT_EQ(std::filesystem::absolute(options.recordPath),
                  std::filesystem::path(space.Path("started/again.qms")));
    }
}

// Every file that the command line names, and the program's folder, named by characters that are
// not ASCII, in UTF-8 as all of the program's text: the wizard started in its own folder leaves it
// for the user's, plays the script it was given there and records the run beside it.
TEST(DesktopRun, FindsEveryFileOfItsCommandLineByTheCharactersOfItsName) {
    const Workspace space;
    const std::string program = "programme Zo\xC3\xAB \xF0\x9D\x84\x9E";
    space.MakeFolder(program);
    const std::vector<std::string> actions = WholeRun(space.Path("pages/page.htm"));
    space.Write(program + "/r\xC3\xA9sum\xC3\xA9.qms", Joined(actions));
    std::filesystem::current_path(HostPath(space.Path(program)));

    QuillmakerOptions options{"enregistr\xC3\xA9.qms", "r\xC3\xA9sum\xC3\xA9.qms"};
    LeaveProgramFolder(options, space.Path(program), space.Path("pages"));
    InMemoryBackEnd backEnd;
    const std::unique_ptr<Os> os = MakeHostOs();
    std::ostringstream errors;
    EXPECT_EQ(RunDesktop(options, backEnd, *os, errors), 0);
    EXPECT_EQ(errors.str(), "");
    EXPECT_TRUE(space.Exists("pages/page.htm"));
    const std::vector<std::string> recorded = space.Lines(program + "/enregistr\xC3\xA9.qms");
    ASSERT_EQ(recorded.size(), actions.size() + 2);
    EXPECT_EQ(recorded[1], "folder " + Quote(os->CurrentDirectory()));
    EXPECT_TRUE(os->IsSameFile(os->CurrentDirectory(), space.Path("pages")));
    EXPECT_EQ(std::vector<std::string>(recorded.begin() + 2, recorded.end()), actions);
}

// Which last lines a resumed run leaves for the user. A recording of a run that the user cancelled
// ends with that Cancel, Escape or Close: resumed, it stops before it and hands that page over as
// it stood. A cancel that did not end the run (more lines follow it, or it closed a dialog over a
// page) is played, and so is one that the page could not take.
struct TrailingLinesCase {
    const char* what;
    std::vector<std::string> lines;
    std::vector<int> takenOver;         // the dialogs the user is handed, who presses Escape
    std::vector<std::string> recorded;  // the new recording: the lines played, then the user's
    std::string error;                  // told on standard error, after the script's name
    std::size_t boxes;                  // hand-over boxes
};

std::vector<std::string> Then(std::vector<std::string> first,
                              const std::vector<std::string>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

const std::vector<std::string> kToTheBullets(6, "click 1028");
const std::vector<std::string> kToTheLastPage(9, "click 1028");
const std::vector<std::string> kNamedAndDone{"type 1001 \"page.htm\"", "click 1012", "answer yes",
                                             "escape"};
const std::string kLinesAfterTheEnd = ":3: the program has ended, but the script goes on";

const TrailingLinesCase kTrailingLinesCases[] = {
    {"Escape on a page, comments after it",
     {"click 1028", "click 1028", "type 1009 \"New\"", "escape", "# cancelled here", ""},
     {IDD_TITLE},
     {"click 1028", "click 1028", "type 1009 \"New\"", "escape"},
     "",
     0},
    {"Close on the first page", {"close"}, {IDD_WELCOME}, {"escape"}, "", 0},
    {"a click of Cancel", {"click 1028", "click 2"}, {IDD_INTRO}, {"click 1028", "escape"}, "", 0},
    {"Enter on Cancel",
     {"click 1028", "focus 2", "enter"},
     {IDD_INTRO},
     {"click 1028", "focus 2", "escape"},
     "",
     0},
    {"Enter on Next",
     {"click 1028", "enter"},
     {IDD_TITLE},
     {"click 1028", "enter", "escape"},
     "",
     0},
    {"a Cancel that more lines follow",
     {"click 1028", "click 2", "click 1028"},
     {},
     {"click 1028", "click 2"},
     kLinesAfterTheEnd + ", in the line 'click 1028'",
     0},
    // No page asks whether to cancel: the answer is a line after the end.
    {"a Cancel answered as if a box asked to confirm it",
     {"click 1028", "click 2", "answer yes"},
     {},
     {"click 1028", "click 2"},
     kLinesAfterTheEnd + ", in the line 'answer yes'",
     0},
    {"Escape on the bullet text dialog, over the bullets page",
     Then(kToTheBullets, {"click 1022", "type 1023 \"half\"", "escape"}),
     {IDD_BULLETS},
     Then(kToTheBullets, {"click 1022", "type 1023 \"half\"", "escape", "escape"}),
     "",
     0},
    // The summary has only OK, which Escape stands for.
    {"Escape on the summary, the page written",
     Then(kToTheLastPage, kNamedAndDone),
     {},
     Then(kToTheLastPage, kNamedAndDone),
     "",
     0},
    // The line does not fit, which a box says.
    {"a click of Cancel on the last page, which has none",
     Then(kToTheLastPage, {"click 2"}),
     {IDD_COMPLETE},
     Then(kToTheLastPage, {"escape"}),
     "",
     1},
};

TEST(DesktopRun, AResumedRunStopsBeforeTheCancelThatEndedTheRecordedRun) {
    for (const TrailingLinesCase& c : kTrailingLinesCases) {
        SCOPED_TRACE(c.what);
        const Workspace space;
        space.Write("run.qms", Joined(c.lines));
        std::filesystem::current_path(space.Path("started"));

        InMemoryBackEnd backEnd;
        const std::string script = space.Path("run.qms");
        const ResumedRun run = RunResumed(script, space.Path("made.qms"), backEnd);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.errors, c.error.empty() ? "" : "quillmaker: " + script + c.error + "\n");
        EXPECT_EQ(backEnd.dialogsTakenOver, c.takenOver);
        EXPECT_EQ(backEnd.handOverBoxes.size(), c.boxes);
        const std::vector<std::string> recorded = space.Lines("made.qms");
        ASSERT_GE(recorded.size(), 2u);
        EXPECT_EQ(std::vector<std::string>(recorded.begin() + 2, recorded.end()), c.recorded);
    }
}

// A run recorded to rec.qms where an earlier run may have left rec.qms.partial, which is a whole
// run of its own, and what the user answers when asked whether to resume it.
struct UnfinishedCase {
    const char* what;
    bool unfinishedThere;
    int answer;
    bool pageWritten;
    bool unfinishedKept;
    const char* ownDraft;  // what the run records to, where it is told of the kept one
};

constexpr UnfinishedCase kUnfinishedCases[] = {
    {"no unfinished recording", false, IDYES, false, false, nullptr},
    {"resumed", true, IDYES, true, false, nullptr},
    {"started afresh", true, IDNO, false, true, "rec.qms.2.partial"},
};

TEST(DesktopRun, AnUnfinishedRecordingIsNeverReplacedAndTheUserMayResumeIt) {
    for (const UnfinishedCase& c : kUnfinishedCases) {
        SCOPED_TRACE(c.what);
#ifdef _WIN32
        // Windows does not yet let a run resumed from FILE.partial record to FILE: the new draft
        // cannot be renamed over the script while it is open for playing.
        if (c.pageWritten) continue;
#endif
        const Workspace space;
        const std::vector<std::string> actions = WholeRun(space.Path("pages/index.htm"));
        const std::string unfinished =
            Joined({"# Recorded earlier", "folder " + Quote(space.Path("pages"))}) +
            Joined(actions);
        if (c.unfinishedThere) space.Write("started/rec.qms.partial", unfinished);
        std::filesystem::current_path(space.Path("started"));

        InMemoryBackEnd backEnd;
        backEnd.userBoxes.answers = {c.answer};
        const std::unique_ptr<Os> os = MakeHostOs();
        std::ostringstream errors;
        const int status = RunDesktop(QuillmakerOptions{"rec.qms", ""}, backEnd, *os, errors);
        EXPECT_EQ(status, 0);

        // Named as the program names them: the recording's full path, with the draft's suffix.
        const auto inStarted = [&space](const std::string& name) {
            return (std::filesystem::path(space.Path("started")) / name).string();
        };
        const std::string unfinishedPath = inStarted("rec.qms.partial");
        if (c.unfinishedThere) {
            ASSERT_FALSE(backEnd.userBoxes.texts.empty());
            const std::string& box = backEnd.userBoxes.texts[0];
            EXPECT_NE(box.find(" is in " + unfinishedPath + "."), std::string::npos) << box;
            EXPECT_NE(box.find("Do you want to resume it?"), std::string::npos) << box;
        }
        // Only the box that asks, and no other, is the user's before the first page.
        EXPECT_EQ(backEnd.userBoxes.texts.size(), c.unfinishedThere ? 1u : 0u);
        EXPECT_EQ(space.Exists("pages/index.htm"), c.pageWritten);
        EXPECT_EQ(space.Exists("started/rec.qms.partial"), c.unfinishedKept);
        if (c.unfinishedKept) {
            std::ifstream kept(unfinishedPath, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), unfinished);
        }
        const std::string recordPath = inStarted("rec.qms");
        EXPECT_EQ(errors.str(),
                  c.ownDraft == nullptr
                      ? ""
                      : "quillmaker: " + unfinishedPath +
                            " holds an unfinished recording, which is kept (to go on from it: "
                            "quillmaker --resume " +
                            unfinishedPath + " --record " + recordPath + "); this run records to " +
                            inStarted(c.ownDraft) + "\n");
        // A resumed run records on from the lines it played; one started afresh has only the
        // user's Escape on the first page, and no page written, gives rec.qms all the same.
        const std::vector<std::string> recorded = space.Lines("started/rec.qms");
        ASSERT_GE(recorded.size(), 2u);
        EXPECT_EQ(std::vector<std::string>(recorded.begin() + 2, recorded.end()),
                  c.pageWritten ? actions : std::vector<std::string>{"escape"});
        if (c.ownDraft != nullptr) {
            EXPECT_FALSE(space.Exists(std::string("started/") + c.ownDraft));
        }
    }
}

TEST(DesktopRun, ARunRecordingToAFileThatAnotherRunRecordsToIsRefusedAtOnce) {
    const Workspace space;
    std::filesystem::current_path(space.Path("started"));
    const std::string recordPath =
        (std::filesystem::path(space.Path("started")) / "rec.qms").string();
    const std::unique_ptr<Os> os = MakeHostOs();
    // The other run's draft, open and being written.
    std::unique_ptr<DraftFile> theirs = os->CreateDraft(recordPath, OlderDraft::Keep);
    theirs->WriteAll(std::string_view("# theirs\n"));

    InMemoryBackEnd backEnd;
    std::ostringstream errors;
    EXPECT_EQ(RunDesktop(QuillmakerOptions{"rec.qms", ""}, backEnd, *os, errors), 1);
    // Named as the command line gave it.
    EXPECT_EQ(errors.str(),
              "quillmaker: cannot record to 'rec.qms': " + std::string(kBeingRecorded) + "\n");
    EXPECT_TRUE(backEnd.userBoxes.texts.empty());
    EXPECT_TRUE(backEnd.dialogsTakenOver.empty());
    // Read once closed, which Windows asks of a file open for writing without sharing that.
    theirs.reset();
    EXPECT_EQ(space.Lines("started/rec.qms.partial"), std::vector<std::string>{"# theirs"});
    EXPECT_FALSE(space.Exists("started/rec.qms.2.partial"));
}

#ifndef _WIN32
TEST(DesktopRun, ARecordingThroughASymbolicLinkIsNamedWhereItIsWritten) {
    const Workspace space;
    space.Write("pages/rec.qms", "# last month's\n");
    space.Write("pages/rec.qms.partial", "# unfinished\n");
    std::filesystem::create_symlink(space.Path("pages/rec.qms"), space.Path("started/link.qms"));
    std::filesystem::current_path(space.Path("started"));

    InMemoryBackEnd backEnd;
    backEnd.userBoxes.answers = {IDNO};
    const std::unique_ptr<Os> os = MakeHostOs();
    std::ostringstream errors;
    EXPECT_EQ(RunDesktop(QuillmakerOptions{"link.qms", ""}, backEnd, *os, errors), 0);
    // The drafts are beside the file that the link leads to, and every message says so.
    const std::string unfinished = space.Path("pages/rec.qms.partial");
    const std::string own = space.Path("pages/rec.qms.2.partial");
    const std::string link = space.Path("started/link.qms");
    ASSERT_EQ(backEnd.userBoxes.texts.size(), 1u);
    EXPECT_NE(backEnd.userBoxes.texts[0].find(" is in " + unfinished + "."), std::string::npos)
        << backEnd.userBoxes.texts[0];
    EXPECT_EQ(errors.str(), "quillmaker: " + unfinished +
                                " holds an unfinished recording, which is kept (to go on from it: "
                                "quillmaker --resume " +
                                unfinished + " --record " + link + "); this run records to " + own +
                                "\nquillmaker: no page was written, so " + link +
                                " is kept as it was; this run's recording is in " + own + "\n");
    EXPECT_EQ(space.Lines("pages/rec.qms.partial"), std::vector<std::string>{"# unfinished"});
    const std::vector<std::string> recorded = space.Lines("pages/rec.qms.2.partial");
    ASSERT_FALSE(recorded.empty());
    EXPECT_EQ(recorded.back(), "escape");
    EXPECT_FALSE(space.Exists("started/link.qms.partial"));

    // Resumed as the message says, the unfinished recording is the one its new draft replaces.
    const ResumedRun resumed = RunResumed(unfinished, "link.qms", backEnd);
    EXPECT_EQ(resumed.errors, "quillmaker: no page was written, so " + link +
                                  " is kept as it was; this run's recording is in " + unfinished +
                                  "\n");
    EXPECT_EQ(space.Lines("pages/rec.qms"), std::vector<std::string>{"# last month's"});
    EXPECT_FALSE(space.Exists("pages/rec.qms.3.partial"));
}
#endif

}  // namespace
}  // namespace qm
