// quillmaker-play's exit statuses and error reports: the interface other tools read.

#include "app/Player.h"
#include "shell/Version.h"
#include "shell/script/ScriptVerbs.h"

#include "OsTestSupport.h"
#include "support/Utf16Files.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qm {
namespace {

namespace fs = std::filesystem;

struct PlayCase {
    const char* what;
    const char* script;
    int status;
    const char* error;  // what standard error must hold, after the script's name
};

// From the welcome page: Begin, Next, Next reach the background page.
const PlayCase kPlayCases[] = {
    {"played to its end", "escape\n", kPlayedToTheEnd, ""},
    {"unknown action", "dance\n", kScriptError, ":1: unknown action \"dance\""},
    {"line that does not parse", "# fine\ntype 1 \"open\n", kScriptError, ":2: a quoted text"},
    {"missing control", "click 1032\n", kScriptError,
     ":1: dialog \"Quillmaker\" has no control 1032, in the line 'click 1032'"},
    {"answer with no box open", "answer yes\n", kScriptError, ":1: answer: no message box"},
    {"box open when the line is no answer",
     "click 1028\nclick 1028\nclick 1028\ntype 1031 x\nclick 1028\nclick 1028\n", kScriptError,
     ":6: a message box is open"},
    {"answer the box does not have",
     "click 1028\nclick 1028\nclick 1028\ntype 1031 x\nclick 1028\nanswer yes\n", kScriptError,
     ":6: the message box has no button \"yes\""},
    {"disabled control",
     "click 1028\nclick 1028\nclick 1028\nclick 1028\nclick 1007\nclick 1007\ntype 1008 x\n",
     kScriptError, ":7: control 1008 is disabled"},
    {"script ends while a dialog is open", "click 1028\n", kScriptError,
     ":2: the script ended while dialog \"Welcome\" is open"},
    {"lines left after the program ended", "escape\n\nclick 1028\n", kScriptError,
     ":3: the program has ended, but the script goes on"},
    {"failed expectation", "expect focus 2\n", kExpectationFailed, ""},
    {"folder line after the first action", "# c\nfolder \"/tmp\"\nescape\n", kPlayedToTheEnd, ""},
    {"folder line that is not first", "click 1028\nfolder \"/tmp\"\n", kScriptError,
     ":2: folder: only the first action of a script may name the folder it was recorded in"},
};

class PlayerTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "quillmaker-player-XXXXXX").string();
        directory_ = mkdtemp(pattern.data());
    }
    void TearDown() override { fs::remove_all(directory_); }

    int Play(const std::string& script, std::vector<std::string> options = {}) {
        const fs::path path = directory_ / "script";
        std::ofstream(path) << script;
        options.insert(options.begin(), "quillmaker-play");
        options.push_back(path.string());
        return Run(options);
    }

    // quillmaker-play with that command line, as its main() runs it without --gui.
    int Run(const std::vector<std::string>& arguments) {
        std::vector<const char*> argv;
        for (const std::string& argument : arguments) argv.push_back(argument.c_str());
        out_.str("");
        err_.str("");
        const auto commandLine =
            ReadPlayerCommandLine(static_cast<int>(argv.size()), argv.data(), out_, err_);
        if (const int* status = std::get_if<int>(&commandLine)) return *status;
        return PlayScript(std::get<PlayerOptions>(commandLine), out_, err_, MakeScriptUi,
                          TranscriptFlushing::Held);
    }

    fs::path directory_;
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(PlayerTest, ExitStatusAndErrorNameTheLine) {
    for (const PlayCase& c : kPlayCases) {
        EXPECT_EQ(Play(c.script, {"--drive", "C=" + directory_.string()}), c.status) << c.what;
        EXPECT_NE(err_.str().find(c.error), std::string::npos) << c.what << ": " << err_.str();
        if (c.status != kScriptError) {
            EXPECT_EQ(err_.str(), "") << c.what;
        }
    }
}

TEST_F(PlayerTest, FailedExpectationSaysWhatItFound) {
    EXPECT_EQ(Play("expect focus 2\n", {"--drive", "C=" + directory_.string()}),
              kExpectationFailed);
    EXPECT_EQ(out_.str(),
              "dialog 202 \"Quillmaker\" focus=1028\nexpect-failed focus 2 found=1028\n");
}

// Where a line is read decides what it may be: its words are counted for its verb, and a line
// meant for another window is refused with words that name the window that is open.
struct LineFaultCase {
    std::string script;
    const char* error;  // what standard error must hold, from the line number on
};

// Click Next three times from the start, and the background page is open: Select (1005) opens
// the colour dialog, Locate (1006) a file dialog, and Next with a bad number a message box.
const std::string kToBackground = "click 1028\nclick 1028\nclick 1028\n";
const LineFaultCase kLineFaultCases[] = {
    {"enter 1\n", ":1: enter takes 0 words"},
    {"escape now\n", ":1: escape takes 0 words"},
    {"close now\n", ":1: close takes 0 words"},
    {"show all\n", ":1: show takes 0 words"},
    {"click\n", ":1: click takes 1 word"},
    {"focus 1028 1\n", ":1: focus takes 1 word"},
    {"type 1028\n", ":1: type takes 2 words"},
    {"select 1028\n", ":1: select takes 2 words"},
    {"key\n", ":1: key takes 1 word"},
    {"key sideways\n", ":1: key takes up, down, left or right"},
    {"Click 1028\n", ":1: unknown action \"Click\""},
    {"choose /a\n", ":1: choose: no message box or common dialog is open"},
    {"cancel\n", ":1: cancel: no message box or common dialog is open"},
    {"color 1 2 3\n", ":1: color: no message box or common dialog is open"},
    {"folder a b\n", ":1: folder takes 1 word"},
    {"expect\n", ":1: expect: a word is missing"},
    {"expect focus\n", ":1: expect takes 2 words"},
    {"expect text 1028\n", ":1: expect takes 3 words"},
    {"expect bogus 1028\n", ":1: unknown expectation \"bogus\""},
    {"expect bogus 9999\n", ":1: dialog \"Quillmaker\" has no control 9999"},
    {"expect bogus\n", ":1: expect: a word is missing"},
    {"expect items 1028 x\n", ":1: control 1028 is not a list box"},
    {"expect selection 1028\n", ":1: control 1028 is not a list box"},
    {"expect check 1028 1\n", ":1: control 1028 has no check mark"},
    {kToBackground + "click 1005\nanswer ok\n",
     ":5: the colour dialog is open: the line must be color or cancel"},
    {kToBackground + "click 1005\nchoose /a\n",
     ":5: the colour dialog is open: the line must be color or cancel"},
    {kToBackground + "click 1005\ncolor 1 2\n", ":5: color takes 3 words"},
    {kToBackground + "click 1005\ncolor 1 2 256\n", ":5: a colour component lies in 0 to 255"},
    {kToBackground + "click 1005\ncancel 1\n", ":5: cancel takes 0 words"},
    {kToBackground + "click 1005\n", ":5: the script ended while the colour dialog is open"},
    {kToBackground + "click 1005\nfolder /a\n",
     ":5: folder: only the first action of a script may name the folder it was recorded in"},
    {kToBackground + "click 1006\ncolor 1 2 3\n",
     ":5: a file dialog is open: the line must be choose or cancel"},
    {kToBackground + "click 1006\nchoose\n", ":5: choose takes 1 word"},
    {kToBackground + "click 1006\ncancel now\n", ":5: cancel takes 0 words"},
    {kToBackground + "click 1006\n", ":5: the script ended while a file dialog is open"},
    {kToBackground + "type 1031 x\nclick 1028\ncancel\n",
     ":6: a message box is open: the line must be an answer"},
    {kToBackground + "type 1031 x\nclick 1028\nanswer ok ok\n", ":6: answer takes 1 word"},
    {kToBackground + "type 1031 x\nclick 1028\n",
     ":6: the script ended while a message box is open"},
};

TEST_F(PlayerTest, EachLineIsCheckedForTheWindowThatIsOpen) {
    for (const LineFaultCase& c : kLineFaultCases) {
        EXPECT_EQ(Play(c.script, {"--drive", "C=" + directory_.string()}), kScriptError)
            << c.script;
        // The message whole: the line it quotes, or the end of the report, follows it.
        const std::size_t at = err_.str().find(c.error);
        ASSERT_NE(at, std::string::npos) << c.script << err_.str();
        const std::string after = err_.str().substr(at + std::string_view(c.error).size());
        EXPECT_TRUE(after.starts_with(", in the line '") || after == "\n")
            << c.script << err_.str();
    }
}

struct CommandLineCase {
    const char* what;
    std::vector<std::string> arguments;  // @DIR@ stands for the scratch directory
    int status;
    const char* err;  // standard error, in full
};

// The faults that both programs share are in CommandLineTest.cpp, run as processes.
const CommandLineCase kCommandLineCases[] = {
    {"value after an equals sign", {"--drive=C=@DIR@", "@DIR@/script"}, kPlayedToTheEnd, ""},
    {"value as the next word", {"--drive", "C=@DIR@", "@DIR@/script"}, kPlayedToTheEnd, ""},
    {"script before the options", {"@DIR@/script", "--drive", "C=@DIR@"}, kPlayedToTheEnd, ""},
    {"abbreviated long option", {"--dr=C=@DIR@", "@DIR@/script"}, kPlayedToTheEnd, ""},
    {"unknown letter among others, after an option",
     {"--gui", "-xh", "@DIR@/script"},
     kUsageError,
     "quillmaker-play: invalid option -- 'x'\n"
     "Try 'quillmaker-play --help' for more information.\n"},
    {"a value that names the next option",
     {"--cwd", "--gui", "@DIR@/script"},
     kUsageError,
     "quillmaker-play: cannot change to '--gui': No such file or directory\n"},
    {"words after -- are no options",
     {"--drive=C=@DIR@", "--", "@DIR@/script", "--gui"},
     kUsageError,
     "quillmaker-play: extra operand '--gui'\n"
     "Try 'quillmaker-play --help' for more information.\n"},
    {"no script",
     {},
     kUsageError,
     "quillmaker-play: missing script operand\n"
     "Try 'quillmaker-play --help' for more information.\n"},
    {"--display without --gui",
     {"--display", "@DIR@/script"},
     kUsageError,
     "quillmaker-play: --display and --screenshots go with --gui\n"
     "Try 'quillmaker-play --help' for more information.\n"},
    {"a drive that is no letter",
     {"--drive=1=@DIR@", "@DIR@/script"},
     kUsageError,
     "quillmaker-play: invalid argument '1=@DIR@' for '--drive'\n"
     "Try 'quillmaker-play --help' for more information.\n"},
    {"a drive's folder that is not there",
     {"--drive=C=@DIR@/gone", "@DIR@/script"},
     kUsageError,
     "quillmaker-play: cannot use drive folder '@DIR@/gone': No such file or directory\n"},
    {"a current directory on no drive",
     {"--drive=C=@DIR@", "--cwd=D:\\", "@DIR@/script"},
     kUsageError,
     "quillmaker-play: the current directory \"D:\\\" is not a full path on one of the drives\n"},
};

// `text` with every @DIR@ in it replaced by `directory`.
std::string WithDirectory(std::string text, const std::string& directory) {
    for (std::size_t at = text.find("@DIR@"); at != std::string::npos;
         at = text.find("@DIR@", at + directory.size())) {
        text.replace(at, 5, directory);
    }
    return text;
}

TEST_F(PlayerTest, ReadsItsCommandLineAsGnuProgramsDo) {
    std::ofstream(directory_ / "script") << "escape\n";
    for (const CommandLineCase& c : kCommandLineCases) {
        std::vector<std::string> arguments{"quillmaker-play"};
        for (const std::string& argument : c.arguments) {
            arguments.push_back(WithDirectory(argument, directory_.string()));
        }
        EXPECT_EQ(Run(arguments), c.status) << c.what;
        EXPECT_EQ(err_.str(), WithDirectory(c.err, directory_.string())) << c.what;
    }
}

TEST_F(PlayerTest, AnswersHelpAndVersionAlone) {
    for (const char* help : {"-h", "--help", "--he"}) {
        EXPECT_EQ(Run({"quillmaker-play", "--gui", help}), kPlayedToTheEnd) << help;
        EXPECT_TRUE(out_.str().starts_with("Usage: quillmaker-play [OPTION]... SCRIPT\n")) << help;
        for (const PlayerOptionEntry& entry : PlayerOptionTable()) {
            EXPECT_NE(out_.str().find("--" + std::string(entry.longName)), std::string::npos)
                << entry.longName;
        }
        const std::size_t scriptLinesStart = out_.str().find("\nScript lines:\n");
        ASSERT_NE(scriptLinesStart, std::string::npos) << help;
        const std::string scriptLines = out_.str().substr(scriptLinesStart);
        for (const ScriptLineForm& form : ScriptLineForms()) {
            EXPECT_NE(scriptLines.find("\n  " + form.Text() + "  "), std::string::npos)
                << form.Text();
        }
    }
    for (const char* version : {"-V", "--version"}) {
        EXPECT_EQ(Run({"quillmaker-play", version}), kPlayedToTheEnd) << version;
        EXPECT_TRUE(
            out_.str().starts_with(std::string("quillmaker-play (Quillmaker) ") + kVersion + "\n"))
            << out_.str();
    }
    EXPECT_EQ(err_.str(), "");
}

TEST_F(PlayerTest, PlaysStandardInputForADash) {
    const fs::path script = directory_ / "script";
    std::ofstream(script) << "escape\n";
    const int savedInput = dup(STDIN_FILENO);
    const int scriptInput = open(script.c_str(), O_RDONLY);
    ASSERT_GE(scriptInput, 0);
    dup2(scriptInput, STDIN_FILENO);
    close(scriptInput);
    const int status = Run({"quillmaker-play", "--drive", "C=" + directory_.string(), "-"});
    dup2(savedInput, STDIN_FILENO);
    close(savedInput);
    EXPECT_EQ(status, kPlayedToTheEnd) << err_.str();
    EXPECT_EQ(out_.str(), "dialog 202 \"Quillmaker\" focus=1028\nend 202 2\n");
}

TEST_F(PlayerTest, ALineOverOneMebibyteIsAScriptErrorWithItsNumber) {
    const std::string drive = "C=" + directory_.string();
    const std::size_t mebibyte = 1024 * 1024;
    EXPECT_EQ(Play("# a long comment\n#" + std::string(mebibyte - 1, 'x') + "\nescape\n",
                   {"--drive", drive}),
              kPlayedToTheEnd);
    EXPECT_EQ(
        Play("# a longer one\n#" + std::string(mebibyte, 'x') + "\nescape\n", {"--drive", drive}),
        kScriptError);
    EXPECT_NE(err_.str().find(":2: the line is longer than 1 MiB"), std::string::npos)
        << err_.str();
}

TEST_F(PlayerTest, AScriptThatCannotBeReadSaysWhy) {
    const std::string drive = "C=" + directory_.string();
    EXPECT_EQ(Run({"quillmaker-play", "--drive", drive, directory_.string()}), kScriptError);
    EXPECT_NE(err_.str().find("cannot read '" + directory_.string() + "': Is a directory"),
              std::string::npos)
        << err_.str();

    // Read permission stops only an ordinary user.
    const fs::path locked = directory_ / "locked";
    std::ofstream(locked) << "escape\n";
    fs::permissions(locked, fs::perms::none);
    fs::permissions(directory_, fs::perms(0755));
    const int outcome = RunInChild([&] {
        if (!BecomeOrdinaryUser()) return 3;
        const int status = Run({"quillmaker-play", "--drive", drive, locked.string()});
        const bool says =
            err_.str().find(locked.string() + "': Permission denied") != std::string::npos;
        return status == kScriptError && says ? 0 : 1;
    });
    EXPECT_EQ(outcome, 0);
}

// Recordings that are broken: each is told whole, before the wizard or at its line.
struct BrokenCase {
    const char* what;
    std::string script;
    std::string error;  // standard error, SCRIPT standing for the script's path
};

const BrokenCase kBrokenCases[] = {
    {"binary",
     std::string("\x7F"
                 "ELF\x02\x01\x01\0\0\0",
                 10),
     "quillmaker-play: 'SCRIPT' is not a script: it is not a text file\n"},
    {"empty", "", "quillmaker-play: 'SCRIPT' holds no actions\n"},
    {"only a byte-order mark", "\xEF\xBB\xBF", "quillmaker-play: 'SCRIPT' holds no actions\n"},
    {"only a header and a folder", "# Recorded by Quillmaker\nfolder \"/\"\n",
     "quillmaker-play: 'SCRIPT' holds no actions\n"},
    {"cut in its last line", "click 1028\nclick 1028\nclick 10",
     "quillmaker-play: SCRIPT:3: dialog \"Select a Title for your WEB page\" has no control 10, "
     "in the line 'click 10'; "
     "the file seems to be cut off there, for it ends in that line\n"},
    {"a line that no longer fits", "click 1028\nclick 1028\ntype 1099 \"gone\"\nclick 1028\n",
     "quillmaker-play: SCRIPT:3: dialog \"Select a Title for your WEB page\" has no control "
     "1099, in the line 'type 1099 \"gone\"'\n"},
    {"UTF-16 with a lone surrogate",
     test::Utf16File(u"click 1028\r\nclick 1028\r\ntype 1009 \"\xD83D\"\r\n", std::endian::little),
     "quillmaker-play: SCRIPT:3: the UTF-16 text has a lone surrogate at byte offset 72\n"},
};

TEST_F(PlayerTest, ABrokenRecordingIsToldWhole) {
    const std::string script = (directory_ / "script").string();
    for (const BrokenCase& c : kBrokenCases) {
        EXPECT_EQ(Play(c.script, {"--drive", "C=" + directory_.string()}), kScriptError) << c.what;
        std::string expected = c.error;
        expected.replace(expected.find("SCRIPT"), 6, script);
        EXPECT_EQ(err_.str(), expected) << c.what;
        EXPECT_EQ(out_.str().empty(), c.error.find(":3:") == std::string::npos)
            << c.what << ": the wizard starts only for a script that has actions";
    }
}

TEST_F(PlayerTest, AFolderThatIsGoneIsAScriptErrorNamingIt) {
    const std::string gone = (directory_ / "gone").string();
    EXPECT_EQ(Play("# Recorded\nfolder \"" + gone + "\"\nescape\n"), kScriptError);
    EXPECT_EQ(err_.str(), "quillmaker-play: " + (directory_ / "script").string() +
                              ":2: the folder '" + gone +
                              "' that the script was recorded in cannot be used: No such file or "
                              "directory, in the line 'folder \"" +
                              gone + "\"'\n");
    EXPECT_EQ(out_.str(), "");
    // --cwd says where the run is instead.
    EXPECT_EQ(Play("folder \"" + gone + "\"\nescape\n", {"--cwd", fs::current_path().string()}),
              kPlayedToTheEnd)
        << err_.str();
}

TEST_F(PlayerTest, AScriptThatIsNoRegularFileIsRefusedAtOnce) {
    const std::string fifo = (directory_ / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const HangGuard guard;
    for (const std::string& path : {fifo, std::string("/dev/zero")}) {
        EXPECT_EQ(Run({"quillmaker-play", path}), kScriptError) << path;
        EXPECT_EQ(err_.str().rfind("quillmaker-play: cannot read '" + path + "': ", 0), 0)
            << err_.str();
        EXPECT_EQ(out_.str(), "") << path;
    }
}

TEST_F(PlayerTest, RefusesBadOptions) {
    const std::vector<std::vector<std::string>> badOptions{
        {"--drive", "C"},
        {"--drive", "C=/no/such/directory"},
        {"--drive", "C=" + directory_.string(), "--cwd", "D:\\"},
        {"--frobnicate"},
        {"--cwd"},
    };
    for (const std::vector<std::string>& options : badOptions) {
        EXPECT_EQ(Play("escape\n", options), kScriptError) << options.front();
        EXPECT_NE(err_.str(), "");
    }
}

}  // namespace
}  // namespace qm
