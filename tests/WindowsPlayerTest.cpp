// The Windows player as a program of its own: what it reads and prints, byte for byte.

#include "app/Player.h"
#include "shell/win32/WindowsApi.h"
#include "support/PlayerProcess.h"
#include "support/SmallDisk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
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

// A run that names `page` on the completion page, then, after the warning, `other`.
std::string WritingTwiceScript(const fs::path& page, const fs::path& other) {
    std::string script;
    for (int step = 0; step < 9; ++step) script += "click 1028\n";
    script += "type 1001 \"" + Quoted(page) + "\"\nclick 1012\nanswer ok\n";
    script += "type 1001 \"" + Quoted(other) + "\"\nclick 1012\nclick 1\n";
    return script;
}

// The completion page came back once with the write warning, and the run then wrote `other`.
void ExpectWarnedOnceThenWrote(const qm::test::PlayResult& result, const fs::path& other) {
    EXPECT_EQ(result.status, qm::kPlayedToTheEnd) << result.errors;
    const std::string warning =
        "end 207 300\nbox warning ok \"An error was encountered writing to the file specified in "
        "the completion screen. Please enter another file name as well as check disk space and "
        "permissions.\" \"Error writing to specified file\"\ndialog 207 ";
    const std::size_t at = result.output.find(warning);
    EXPECT_NE(at, std::string::npos) << result.output;
    EXPECT_EQ(result.output.find(warning, at + 1), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("dialog 208 "), std::string::npos) << result.output;
    EXPECT_NE(ReadFile(other).find("<HTML>"), std::string::npos);
}

// A page that another program holds open without sharing cannot be replaced: the completion
// page comes back with the write warning, the page keeps its bytes, nothing is left beside it,
// and another name then works.
TEST(WindowsPlayer, APageHeldOpenByAnotherProgramGivesTheWriteWarningAndLosesNothing) {
    ScratchDirectory scratch;
    const fs::path page = scratch.path() / "page.htm";
    const fs::path other = scratch.path() / "other.htm";
    WriteFile(page, "the old page");
    WriteFile(scratch.path() / "script", WritingTwiceScript(page, other));

    const HANDLE held = ::CreateFileW(page.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const auto result = Play({QUILLMAKER_PLAYER, "script"}, scratch.path());
    ::CloseHandle(held);

    ExpectWarnedOnceThenWrote(result, other);
    EXPECT_EQ(ReadFile(page), "the old page");
    EXPECT_EQ(NamesIn(scratch.path()),
              (std::vector<std::string>{"other.htm", "page.htm", "script"}));
}

// The same on a disk with no room left for the new page: the old page stays whole, and no part
// of the new one is left beside it.
TEST(WindowsPlayer, AFullDiskGivesTheWriteWarningAndLosesNothing) {
    const std::optional<std::string> disk = qm::test::SmallDiskFolder();
    if (!disk) GTEST_SKIP() << "no small disk was mounted for this run";
    const fs::path folder = qm::WideText(*disk);
    const fs::path page = folder / "page.htm";
    const fs::path filler = folder / "filler";
    WriteFile(page, "the old page");
    ULARGE_INTEGER free{};
    ASSERT_TRUE(::GetDiskFreeSpaceExW(folder.c_str(), &free, nullptr, nullptr));
    WriteFile(filler, std::string(free.QuadPart, 'f'));
    ASSERT_TRUE(::GetDiskFreeSpaceExW(folder.c_str(), &free, nullptr, nullptr));
    ASSERT_EQ(free.QuadPart, 0u);

    ScratchDirectory scratch;
    const fs::path other = scratch.path() / "other.htm";
    WriteFile(scratch.path() / "script", WritingTwiceScript(page, other));
    const auto result = Play({QUILLMAKER_PLAYER, "script"}, scratch.path());

    ExpectWarnedOnceThenWrote(result, other);
    EXPECT_EQ(ReadFile(page), "the old page");
    EXPECT_EQ(NamesIn(folder), (std::vector<std::string>{"filler", "page.htm"}));
    fs::remove(filler);
    fs::remove(page);
}

}  // namespace
