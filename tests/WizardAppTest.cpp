// Start-up and shutdown: the 3D controls around the whole wizard, and a main window whose
// posted close the message loop handles.

#include "resources/ResourceIds.h"
#include "shell/Os.h"
#include "support/FakeUi.h"
#include "support/MemoryOs.h"
#include "wizard/WizardApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qm {
namespace {

std::vector<std::string> calls;

int Register(void*) {
    calls.push_back("register");
    return 1;
}
int AutoSubclass(void*) {
    calls.push_back("auto-subclass");
    return 1;
}
int Unregister(void*) {
    calls.push_back("unregister");
    return 1;
}
int Unused(void*) {
    calls.push_back("unexpected call");
    return 1;
}

class FakeLibrary final : public SharedLibrary {
public:
    ~FakeLibrary() override { calls.push_back("free"); }
    void* FindEntryPoint(const char* name) const override {
        const std::string wanted = name;
        if (wanted == "Ctl3dRegister") return reinterpret_cast<void*>(&Register);
        if (wanted == "Ctl3dAutoSubclass") return reinterpret_cast<void*>(&AutoSubclass);
        if (wanted == "Ctl3dUnregister") return reinterpret_cast<void*>(&Unregister);
        return reinterpret_cast<void*>(&Unused);
    }
};

// An operating system that has the 3D-controls library.
class OsWithLibrary final : public Os {
public:
    std::unique_ptr<FileHandle> OpenForReading(const std::string& path) override {
        return files.OpenForReading(path);
    }
    std::unique_ptr<FileHandle> CreateReplacement(const std::string& path) override {
        return files.CreateReplacement(path);
    }
    std::unique_ptr<FileHandle> OpenReplacementTarget(const std::string& path) override {
        return files.OpenReplacementTarget(path);
    }
    std::unique_ptr<DraftFile> CreateDraft(const std::string& path, OlderDraft older) override {
        return files.CreateDraft(path, older);
    }
    bool IsSameFile(const std::string& first, const std::string& second) override {
        return files.IsSameFile(first, second);
    }
    std::string CurrentDirectory() override { return files.CurrentDirectory(); }
    const PathRules& Paths() const override { return files.Paths(); }
    std::unique_ptr<SharedLibrary> LoadLibrary(const std::string& fileName) override {
        calls.push_back("load " + fileName);
        return std::make_unique<FakeLibrary>();
    }

private:
    test::MemoryOs files;
};

class WizardAppTest : public testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    test::FakeUi ui;
};

TEST_F(WizardAppTest, RunsTheWizardBetweenRegisteringAndUnregisteringThe3dControls) {
    OsWithLibrary os;
    Platform platform{ui, os};
    ui.modalRuns.push_back([](Dialog&) {
        calls.push_back("welcome page");
        return IDCANCEL;
    });
    WizardApp app(platform);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"load CTL3D.DLL", "register", "auto-subclass",
                                               "welcome page", "unregister", "free"}));
    EXPECT_EQ(app.mainWindow(), nullptr);  // closed by the message loop
}

TEST_F(WizardAppTest, TheLoopEndsWithTheCloseOfTheMainWindow) {
    test::MemoryOs os;
    Platform platform{ui, os};
    std::string title;
    ui.modalRuns.push_back([](Dialog&) { return IDCANCEL; });
    WizardApp app(platform);
    ui.PostMessage([&] {
        // Runs first in the loop: the close that the frame posted comes after it.
        ASSERT_NE(app.mainWindow(), nullptr);
        title = app.mainWindow()->title();
    });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(title, "Quillmaker");
    EXPECT_EQ(app.mainWindow(), nullptr);
}

}  // namespace
}  // namespace qm
