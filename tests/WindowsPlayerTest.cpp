// The Windows player as a program of its own: what it reads and prints, byte for byte.

#include "app/Player.h"
#include "shell/win32/WindowsApi.h"
#include "support/PlayerProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qm::test::NamesIn;
using qm::test::Play;
using qm::test::ReadFile;
using qm::test::ScratchDirectory;
using qm::test::WriteFile;

const fs::path kTypicalRun = fs::path(QUILLMAKER_SCENARIO_DIR) / "typical-run";

// The typical run, its script given on standard input as "-", plays as it does from a file, and
// the transcript comes out as the bytes the player wrote: LF alone, no CR added.
TEST(WindowsPlayer, PlaysAScriptFromStandardInputAndPrintsItsBytesUnchanged) {
    ScratchDirectory scratch;
    fs::copy(kTypicalRun / "files", scratch.path(), fs::copy_options::recursive);
    const fs::path script = scratch.path() / ".script";
    WriteFile(script, ReadFile(kTypicalRun / "script"));
    const auto result = Play({QUILLMAKER_PLAYER, "--drive", "C=" + (scratch.path() / "c").string(),
                              "--cwd", "C:\\WEB", "-"},
                             scratch.path(), script);
    fs::remove(script);
    EXPECT_EQ(result.status, qm::kPlayedToTheEnd) << result.errors;
    EXPECT_EQ(result.output, ReadFile(kTypicalRun / "transcript"));
    EXPECT_EQ(result.output.find('\r'), std::string::npos);
    EXPECT_EQ(ReadFile(scratch.path() / "c" / "web" / "homepage.htm"),
              ReadFile(kTypicalRun / "expected" / "c" / "web" / "homepage.htm"));
}

TEST(WindowsPlayer, SaysThatTheDesktopDialogsAreNotBuiltYet) {
    ScratchDirectory scratch;
    WriteFile(scratch.path() / "script", "enter\n");
    const auto result = Play({QUILLMAKER_PLAYER, "--gui", "script"}, scratch.path());
    EXPECT_EQ(result.status, qm::kUsageError);
    EXPECT_EQ(result.errors,
              "quillmaker-play: --gui: the Windows dialogs are not built yet; play "
              "without --gui\n");
    EXPECT_EQ(result.output, "");
}

// A path in a script's quoted text: each backslash doubled.
std::string Quoted(const fs::path& path) {
    std::string quoted;
    for (const char c : path.string()) {
        quoted += c;
        if (c == '\\') quoted += c;
    }
    return quoted;
}

// A page that another program holds open without sharing cannot be replaced: the completion
// page comes back with the write warning, the page keeps its bytes, nothing is left beside it,
// and another name then works.
TEST(WindowsPlayer, APageHeldOpenByAnotherProgramGivesTheWriteWarningAndLosesNothing) {
    ScratchDirectory scratch;
    const fs::path page = scratch.path() / "page.htm";
    const fs::path other = scratch.path() / "other.htm";
    WriteFile(page, "the old page");
    std::string script;
    for (int step = 0; step < 9; ++step) script += "click 1028\n";
    script += "type 1001 \"" + Quoted(page) + "\"\nclick 1012\nanswer ok\n";
    script += "type 1001 \"" + Quoted(other) + "\"\nclick 1012\nclick 1\n";
    WriteFile(scratch.path() / "script", script);

    const HANDLE held = ::CreateFileW(page.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const auto result = Play({QUILLMAKER_PLAYER, "script"}, scratch.path());
    ::CloseHandle(held);

    EXPECT_EQ(result.status, qm::kPlayedToTheEnd) << result.errors;
    const std::string warning =
        "end 207 300\nbox warning ok \"An error was encountered writing to the file specified in "
        "the completion screen. Please enter another file name as well as check disk space and "
        "permissions.\" \"Error writing to specified file\"\ndialog 207 ";
    EXPECT_NE(result.output.find(warning), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("dialog 208 "), std::string::npos) << result.output;
    EXPECT_EQ(ReadFile(page), "the old page");
    EXPECT_NE(ReadFile(other).find("<HTML>"), std::string::npos);
    EXPECT_EQ(NamesIn(scratch.path()),
              (std::vector<std::string>{"other.htm", "page.htm", "script"}));
}

}  // namespace
