// The Windows player as a program of its own: what it reads and prints, byte for byte.

#include "app/Player.h"
#include "support/PlayerProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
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

}  // namespace
