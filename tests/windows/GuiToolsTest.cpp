// The window probe and the key sender, on the tests' own dialog (test-dialog.exe), which prints
// where the dialog manager placed its controls and, at its end, what they held.

#include "shell/win32/WideText.h"
#include "windows/ChildProcess.h"
#include "windows/TestDialogLayout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace qm::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Tabbed(const std::vector<std::string>& fields) {
    std::string line;
    for (const std::string& field : fields) line += (line.empty() ? "" : "\t") + field;
    return line;
}

class GuiToolsTest : public ::testing::Test {
protected:
    GuiToolsTest()
        : caption_(L"Tools " + std::to_wstring(::GetCurrentProcessId()) + L" " +
                   std::to_wstring(++shown_)),
          dialog_({BesideThisProgram(L"test-dialog.exe"), caption_},
                  fs::temp_directory_path() / (L"quillmaker-" + caption_ + L".txt")) {}

    // "ID X Y WIDTH HEIGHT" by ID, as the dialog printed them; polled until all are there.
    std::map<int, std::string> Layout() {
        const std::size_t expected = TestDialogControls().size() + 1;
        const ULONGLONG deadline = ::GetTickCount64() + 20000;
        for (;;) {
            std::map<int, std::string> layout;
            for (const std::string& line : Lines(dialog_.Output())) {
                std::istringstream fields(line);
                std::string word, x, y, width, height;
                int id = 0;
                if (fields >> word >> id >> x >> y >> width >> height && word == "layout") {
                    layout[id] = Tabbed({x, y, width, height});
                }
            }
            if (layout.size() == expected || ::GetTickCount64() > deadline) return layout;
            ::Sleep(20);
        }
    }

    // The lines the dialog printed at its end, once it has ended.
    std::vector<std::string> Answers() {
        EXPECT_EQ(dialog_.WaitForExit(20000), DWORD{0});
        std::vector<std::string> answers;
        for (const std::string& line : Lines(dialog_.Output())) {
            if (line.rfind("layout ", 0) != 0) answers.push_back(line);
        }
        return answers;
    }

    ToolResult Probe(const std::vector<std::wstring>& target) {
        std::vector<std::wstring> arguments{BesideThisProgram(L"window-probe.exe")};
        arguments.insert(arguments.end(), target.begin(), target.end());
        return RunTool(arguments);
    }

    ToolResult SendKeys(const std::vector<std::wstring>& steps) {
        std::vector<std::wstring> arguments{BesideThisProgram(L"send-keys.exe"), L"--caption",
                                            caption_};
        arguments.insert(arguments.end(), steps.begin(), steps.end());
        return RunTool(arguments);
    }

    static inline int shown_ = 0;
    std::wstring caption_;
    ChildProcess dialog_;
};

// What the probe says of each control of the untouched dialog, but where it is.
struct ProbedState {
    int id;
    const char* rest;  // class, text, check, enabled, focus, default
};

constexpr ProbedState kUntouched[] = {
    {kNameLabel, "Static\t&Name:\t-\tenabled\t-\t-"},
    {kNameEdit, "Edit\tZo\xc3\xab\t-\tenabled\tfocus\t-"},
    {kBoldCheck, "Button\t&Bold\tchecked\tenabled\t-\t-"},
    {kRedRadio, "Button\t&Red\tchecked\tenabled\t-\t-"},
    {kGreenRadio, "Button\t&Green\tunchecked\tenabled\t-\t-"},
    {kItemList, "ListBox\t\t-\tenabled\t-\t-"},
    {kDisabledButton, "Button\t&Later\t-\tdisabled\t-\t-"},
    {kOkButton, "Button\tOK\t-\tenabled\t-\tdefault"},
    {kCancelButton, "Button\tCancel\t-\tenabled\t-\t-"},
};

TEST_F(GuiToolsTest, TheProbeReadsEachControlWhereTheDialogManagerPutItAtThisResolution) {
    ASSERT_TRUE(dialog_.started());
    const ToolResult probed = Probe({L"--caption", caption_});
    ASSERT_EQ(probed.status, DWORD{0}) << probed.output;
    std::map<int, std::string> layout = Layout();
    const char* dpi = std::getenv("QM_DPI");
    ASSERT_NE(dpi, nullptr);
    std::istringstream client(layout[0]);
    std::string x, y, width, height;
    client >> x >> y >> width >> height;
    std::vector<std::string> expected{
        Tabbed({"dialog", Utf8Text(caption_), width, height, dpi, std::to_string(kOkButton)})};
    for (const ProbedState& control : kUntouched) {
        expected.push_back(Tabbed({std::to_string(control.id), control.rest, layout[control.id]}));
    }
    EXPECT_EQ(Lines(probed.output), expected);
    // Laid out in Wine's "MS Sans Serif", whose base units at 96 dpi are 6 by 13 pixels.
    if (std::string(dpi) == "96") {
        EXPECT_EQ(Tabbed({width, height}), "225\t150");
    }
}

TEST_F(GuiToolsTest, TheProbeFindsTheSameDialogByItsProcessAndByItsProgram) {
    const ToolResult byCaption = Probe({L"--caption", caption_});
    ASSERT_EQ(byCaption.status, DWORD{0}) << byCaption.output;
    for (const std::wstring& process :
         {std::to_wstring(dialog_.id()), std::wstring(L"Test-Dialog.EXE")}) {
        const ToolResult byProcess = Probe({L"--process", process});
        EXPECT_EQ(byProcess.status, DWORD{0}) << byProcess.output;
        EXPECT_EQ(byProcess.output, byCaption.output);
    }
}

TEST_F(GuiToolsTest, TheProbeSaysSoWhenNoSuchDialogComesOrItIsAskedWrongly) {
    const struct {
        std::vector<std::wstring> arguments;
        DWORD status;
    } cases[] = {
        {{L"--caption", L"No Such Dialog", L"--timeout", L"200"}, 1},
        {{L"--process", L"4000000", L"--timeout", L"200"}, 1},
        {{L"--process", L"no-such-program.exe", L"--timeout", L"200"}, 1},
        {{}, 2},
        {{L"--caption", caption_, L"--process", std::to_wstring(dialog_.id())}, 2},
        {{L"--process", L"0"}, 2},
        {{L"--caption"}, 2},
    };
    for (const auto& wrong : cases) {
        const ToolResult probed = Probe(wrong.arguments);
        EXPECT_EQ(probed.status, wrong.status) << probed.output;
        EXPECT_EQ(probed.output.find("dialog\t"), std::string::npos) << probed.output;
    }
}

struct KeyCase {
    std::vector<std::wstring> steps;
    std::vector<std::string> answers;
};

TEST_F(GuiToolsTest, SentKeysWorkTheDialogAsAUsersWould) {
    ASSERT_TRUE(dialog_.started());
    ASSERT_EQ(Probe({L"--caption", caption_}).status, DWORD{0});
    // Typed text replaces the selected edit text; Space toggles the check box that Tab reached;
    // Alt and a mnemonic choose a radio button; Enter presses the default button.
    const ToolResult sent = SendKeys({L"text:H\u00e9!", L"Tab", L"space", L"Alt+G", L"Enter"});
    EXPECT_EQ(sent.status, DWORD{0}) << sent.output;
    EXPECT_EQ(Answers(),
              (std::vector<std::string>{"ended 1", "edit H\xc3\xa9!", "bold 0", "colour 104"}));
}

TEST_F(GuiToolsTest, ShiftTabGoesBackToCancelWhichEnterPresses) {
    const ToolResult sent = SendKeys({L"Shift+Tab", L"Enter"});
    EXPECT_EQ(sent.status, DWORD{0}) << sent.output;
    EXPECT_EQ(Answers(),
              (std::vector<std::string>{"ended 2", "edit Zo\xc3\xab", "bold 1", "colour 103"}));
}

TEST_F(GuiToolsTest, AWrongStepIsRefusedBeforeAnyKeyIsSent) {
    const ToolResult refused = SendKeys({L"Alt+B", L"Bogus+Q"});
    EXPECT_EQ(refused.status, DWORD{2});
    EXPECT_NE(refused.output.find("Bogus+Q"), std::string::npos) << refused.output;
    // Alt+B was not sent: Escape ends the dialog with the box still checked.
    EXPECT_EQ(SendKeys({L"Escape"}).status, DWORD{0});
    EXPECT_EQ(Answers(),
              (std::vector<std::string>{"ended 2", "edit Zo\xc3\xab", "bold 1", "colour 103"}));
}

TEST_F(GuiToolsTest, TheKeySenderSaysSoWhenTheWindowNeverComes) {
    const ToolResult sent = RunTool({BesideThisProgram(L"send-keys.exe"), L"--caption",
                                     L"No Such Window", L"--timeout", L"200", L"Enter"});
    EXPECT_EQ(sent.status, DWORD{1});
    EXPECT_NE(sent.output.find("No Such Window"), std::string::npos) << sent.output;
}

}  // namespace
}  // namespace qm::test
