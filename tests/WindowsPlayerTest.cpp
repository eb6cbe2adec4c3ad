// The Windows player as a program of its own: what it reads and prints, byte for byte.

#include "app/Player.h"
#include "shell/win32/WideText.h"
#include "shell/win32/Win32File.h"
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

// A path as the program's text: UTF-8, whatever the test program's code page.
std::string Utf8(const fs::path& path) { return qm::Utf8Text(path.wstring()); }

// A path in a script's quoted text: each backslash doubled.
std::string Quoted(const std::string& path) {
    std::string quoted;
    for (const char c : path) {
        quoted += c;
        if (c == '\\') quoted += c;
    }
    return quoted;
}

// A run that names `page` on the completion page, then, after the warning, `other`.
std::string WritingTwiceScript(const fs::path& page, const fs::path& other) {
    std::string script;
    for (int step = 0; step < 9; ++step) script += "click 1028\n";
    script += "type 1001 \"" + Quoted(Utf8(page)) + "\"\nclick 1012\nanswer ok\n";
    script += "type 1001 \"" + Quoted(Utf8(other)) + "\"\nclick 1012\nclick 1\n";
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

// A recording's folder line: a folder of this system, its name in UTF-8, is where the run goes,
// so that a bare page name lands there; the folder of a recording made on Linux is none here,
// and the run stops at that line, unless --cwd says where it is.
TEST(WindowsPlayer, ARecordingGoesToTheFolderItWasRecordedIn) {
    ScratchDirectory scratch;
    const std::string web = Utf8(scratch.path()) + "\\Zo\xC3\xAB's Web";
    fs::create_directory(qm::WideText(web));
    std::string recorded = "# Recorded by Quillmaker 1.2\nfolder \"" + Quoted(web) + "\"\n";
    for (int step = 0; step < 9; ++step) recorded += "click 1028\n";
    recorded += "type 1001 page.htm\nclick 1012\nanswer yes\nclick 1\n";
    WriteFile(scratch.path() / "recorded.qms", recorded);
    const auto played = Play({QUILLMAKER_PLAYER, "recorded.qms"}, scratch.path());
    EXPECT_EQ(played.status, qm::kPlayedToTheEnd) << played.errors;
    EXPECT_NE(ReadFile(fs::path(qm::WideText(web)) / "page.htm").find("<HTML>"), std::string::npos);

    const std::string linux = "folder \"/home/zo\xC3\xAB/Web\"";
    WriteFile(scratch.path() / "linux.qms", linux + "\nescape\n");
    const auto refused = Play({QUILLMAKER_PLAYER, "linux.qms"}, scratch.path());
    EXPECT_EQ(refused.status, qm::kScriptError);
    EXPECT_EQ(refused.errors,
              "quillmaker-play: linux.qms:1: the folder '/home/zo\xC3\xAB/Web' "
              "that the script was recorded in cannot be used: " +
                  qm::Win32Reason(ERROR_PATH_NOT_FOUND) + ", in the line '" + linux + "'\n");
    EXPECT_EQ(refused.output, "");
    const auto placed = Play({QUILLMAKER_PLAYER, "--cwd", web, "linux.qms"}, scratch.path());
    EXPECT_EQ(placed.status, qm::kPlayedToTheEnd) << placed.errors;
}

}  // namespace
