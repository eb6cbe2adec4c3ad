/*
 * Holds ThreeDControls to the order in which it loads, calls and frees its library, as seen from
 * the library's side. Each test builds a PosixOs on one directory, with a complete library, an
 * incomplete one or nothing in it. It then calls Load3dControls and Unload3dControls with the same
 * instance pointer and compares the log kept in the fixture's temporary directory.
 */
#include "shell/ThreeDControls.h"

#include "OsTestSupport.h"
#include "shell/posix/PosixOs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace qm {
namespace {

using Log = std::vector<std::string>;

// The stand-in libraries write what happens to them into the file that QM_FAKE_CTL3D_LOG names.
class ThreeDControlsTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the directory exists by now, and the
    // variable is set before a test can load a library.
    ThreeDControlsTest() { ::setenv("QM_FAKE_CTL3D_LOG", logDirectory_.Path("log").c_str(), 1); }
    ~ThreeDControlsTest() override { ::unsetenv("QM_FAKE_CTL3D_LOG"); }

    // Reads the file from its start each time, so a later expectation repeats the earlier lines.
    Log ReadLog() const {
        std::istringstream lines(logDirectory_.ReadFile("log"));
        Log log;
        for (std::string line; std::getline(lines, line);) log.push_back(line);
        return log;
    }

    // A line of the log for a call with the test's instance handle.
    std::string Call(const char* name) const {
        char line[64];
        std::snprintf(line, sizeof line, "%s %p", name, instance_);
        return line;
    }

    TemporaryDirectory logDirectory_;
    int application_ = 0;
    void* instance_ = &application_;
    ThreeDControls controls_;
};

TEST_F(ThreeDControlsTest, ACompleteLibraryIsRegisteredAtLoadAndUnregisteredAtUnload) {
    PosixOs os({QM_FAKE_CTL3D_COMPLETE_DIR});
    EXPECT_TRUE(controls_.Load3dControls(os, instance_));
    EXPECT_EQ(ReadLog(), (Log{"load", Call("register"), Call("auto-subclass")}));

    controls_.Unload3dControls(instance_);
    EXPECT_EQ(ReadLog(),
              (Log{"load", Call("register"), Call("auto-subclass"), Call("unregister"), "unload"}));
    // A second unload must add nothing: the log stays at its five lines.
    controls_.Unload3dControls(instance_);
    EXPECT_EQ(ReadLog().size(), 5u);
}

TEST_F(ThreeDControlsTest, AnIncompleteLibraryIsFreedAtOnceAndNeverCalled) {
    PosixOs os({QM_FAKE_CTL3D_INCOMPLETE_DIR});
    EXPECT_FALSE(controls_.Load3dControls(os, instance_));
    EXPECT_EQ(ReadLog(), (Log{"load", "unload"}));
    // Nothing was registered, so this unload must not log an unregister or a second unload.
    controls_.Unload3dControls(instance_);
    EXPECT_EQ(ReadLog(), (Log{"load", "unload"}));
}

TEST_F(ThreeDControlsTest, NoLibraryMeansNothingHappens) {
    const TemporaryDirectory empty;
    PosixOs os({empty.path()});
    EXPECT_FALSE(controls_.Load3dControls(os, instance_));
    controls_.Unload3dControls(instance_);
    EXPECT_FALSE(logDirectory_.Exists("log"));
}

}  // namespace
}  // namespace qm
