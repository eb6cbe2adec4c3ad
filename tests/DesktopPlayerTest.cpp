// quillmaker-play --gui --display where no desktop can be reached: a usage error that says so,
// never the toolkit's abort.

#include "OsTestSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace qm {
namespace {

struct DesktopCase {
    const char* what;
    const char* display;  // DISPLAY, or null for none
    const char* says;     // what standard error holds
};

const DesktopCase kDesktopCases[] = {
    {"no desktop named", nullptr, "quillmaker-play: --display: there is no desktop to show"},
    // An X server number that nothing serves.
    {"a desktop that does not answer", ":65001",
     "quillmaker-play: --display: there is no desktop to show"},
};

TEST(DesktopPlayer, WithoutADesktopEndsWithAUsageError) {
    const TemporaryDirectory directory;
    directory.WriteFile("script", "escape\n");
    directory.MakeDirectory("shots");
    for (const DesktopCase& c : kDesktopCases) {
        const std::string errors = directory.Path("errors");
        const int status = RunInChild([&] {
            if (std::freopen(errors.c_str(), "w", stderr) == nullptr) return 126;
            for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
                ::unsetenv(variable);
            }
            if (c.display != nullptr) ::setenv("DISPLAY", c.display, 1);
            std::vector<std::string> arguments{QM_PLAYER,       "--gui",
                                               "--screenshots", directory.Path("shots"),
                                               "--display",     directory.Path("script")};
            std::vector<char*> argv;
            for (std::string& argument : arguments) argv.push_back(argument.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            return 127;
        });
        EXPECT_EQ(status, 2) << c.what;
        EXPECT_TRUE(Contains(directory.ReadFile("errors"), c.says))
            << c.what << ": " << directory.ReadFile("errors");
    }
}

}  // namespace
}  // namespace qm
