// The program keeps no settings: a run that uses the toolkit's file dialog and colour dialog,
// with a fresh home and configuration folder, leaves both as empty as it found them.

#include "support/PlayerProcess.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace qm {
namespace {

namespace fs = std::filesystem;

// Every file and folder below `folder`.
std::vector<std::string> EverythingIn(const fs::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        found.push_back(fs::relative(entry.path(), folder).string());
    }
    return found;
}

TEST(NoSettings, TheToolkitsDialogsLeaveNothingInTheUsersFolders) {
    const test::ScratchDirectory scratch;
    const fs::path home = scratch.path() / "home";
    const fs::path config = scratch.path() / "config";
    const fs::path pictures = scratch.path() / "pictures";
    for (const fs::path& folder : {home, config, pictures}) fs::create_directory(folder);
    test::WriteFile(pictures / "me.gif", "GIF89a");

    const pid_t probe = ::fork();
    if (probe == 0) {
        ::setenv("HOME", home.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        const fs::path output = scratch.path() / "chosen";
        if (std::freopen(output.c_str(), "w", stdout) == nullptr) ::_exit(127);
        ::execl(QM_SETTINGS_PROBE, QM_SETTINGS_PROBE, pictures.c_str(), "me.gif", nullptr);
        ::_exit(127);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(probe, &status, 0), probe);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Both dialogs were used as a user uses them.
    EXPECT_EQ(test::ReadFile(scratch.path() / "chosen"),
              (pictures / "me.gif").string() + "\n12 34 56\n");
    EXPECT_EQ(EverythingIn(home), std::vector<std::string>{});
    EXPECT_EQ(EverythingIn(config), std::vector<std::string>{});
}

}  // namespace
}  // namespace qm
