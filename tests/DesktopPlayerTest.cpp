// quillmaker-play --gui --display where no desktop can be reached: a usage error that says so,
// never the toolkit's abort.

#include "OsTestSupport.h"
#include "support/UnservedDisplay.h"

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
    std::string display;  // DISPLAY, or empty for none
    const char* says;     // what standard error holds
};

TEST(DesktopPlayer, WithoutADesktopEndsWithAUsageError) {
    const TemporaryDirectory directory;
    directory.WriteFile("script", "escape\n");
    directory.MakeDirectory("shots");
    const DesktopCase cases[] = {
        {"no desktop named", "", "quillmaker-play: --display: there is no desktop to show"},
        {"a desktop that does not answer", test::UnservedDisplay(),
         "quillmaker-play: --display: there is no desktop to show"},
    };
    for (const DesktopCase& c : cases) {
        const std::string errors = directory.Path("errors");
        const int status = RunInChild([&] {
            if (std::freopen(errors.c_str(), "w", stderr) == nullptr) return 126;
            for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
                ::unsetenv(variable);
            }
            if (!c.display.empty()) ::setenv("DISPLAY", c.display.c_str(), 1);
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
