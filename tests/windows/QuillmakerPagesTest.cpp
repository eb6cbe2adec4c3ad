// quillmaker.exe as a user meets it, at this run's resolution: driven from page to page by real
// keys, each dialog's controls read back from outside the process by the window probe and
// compared with its template, laid out in pixels with the base units of the dialog font (the
// picture buttons fill their slots and draw their pictures to fit); and a
// whole page written by the keyboard alone, byte for byte as the player writes it from a script.

#include "resources/DialogTemplate.h"
#include "resources/ResourceIds.h"
#include "resources/ids/BackgroundIds.h"
#include "resources/ids/BulletTextIds.h"
#include "resources/ids/BulletsIds.h"
#include "resources/ids/CompleteIds.h"
#include "resources/ids/EmailIds.h"
#include "resources/ids/LinksIds.h"
#include "resources/ids/ParagraphIds.h"
#include "resources/ids/PictureIds.h"
#include "resources/ids/SummaryIds.h"
#include "resources/ids/TitleIds.h"
#include "shell/win32/WideText.h"
#include "windows/ChildProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace qm::test {
namespace {

namespace fs = std::filesystem;
using namespace ids;

// ---- What the template says, in pixels ----------------------------------------------------------

struct BaseUnits {
    int x = 0;
    int y = 0;
};

// The dialog manager's base units for "MS Sans Serif" 8 points at this resolution: the average
// width of the letters, rounded, and the font's height.
BaseUnits DialogFontUnits(int dpi) {
    const HDC screen = ::GetDC(nullptr);
    LOGFONTW description{};
    description.lfHeight = -::MulDiv(8, dpi, 72);
    description.lfWeight = FW_NORMAL;
    description.lfCharSet = DEFAULT_CHARSET;
    ::wcscpy(description.lfFaceName, L"MS Sans Serif");
    const HFONT font = ::CreateFontIndirectW(&description);
    const HGDIOBJ previous = ::SelectObject(screen, font);
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(screen, &metrics);
    const wchar_t letters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE extent{};
    ::GetTextExtentPoint32W(screen, letters, 52, &extent);
    ::SelectObject(screen, previous);
    ::DeleteObject(font);
    ::ReleaseDC(nullptr, screen);
    return {static_cast<int>((extent.cx / 26 + 1) / 2), static_cast<int>(metrics.tmHeight)};
}

int ResolutionOfThisRun() {
    const char* dpi = std::getenv("QM_DPI");
    return dpi != nullptr ? std::atoi(dpi) : 96;
}

std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '\\')
            escaped += "\\\\";
        else if (c == '\t')
            escaped += "\\t";
        else if (c == '\r')
            escaped += "\\r";
        else if (c == '\n')
            escaped += "\\n";
        else
            escaped += c;
    }
    return escaped;
}

std::string Tabbed(const std::vector<std::string>& fields) {
    std::string line;
    for (const std::string& field : fields) line += (line.empty() ? "" : "\t") + field;
    return line;
}

std::string ClassOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::Edit:
            return "Edit";
        case ControlKind::ListBox:
            return "ListBox";
        case ControlKind::Text:
        case ControlKind::Separator:
        case ControlKind::Icon:
            return "Static";
        default:
            return "Button";
    }
}

bool HasCheck(ControlKind kind) {
    return kind == ControlKind::CheckBox || kind == ControlKind::RadioButton;
}

// What a page shows where its showing departs from the template: texts of edits and of the
// locations, boxes checked, controls disabled, and where the focus starts.
struct PageState {
    int templateId = 0;
    int focus = 0;
    std::map<int, std::string> texts = {};
    std::set<int> checked = {};
    std::set<int> disabled = {};
    // A push button that Tab brought the focus to is framed as the default while it has the
    // focus; the dialog's default button stays what the template says.
    int framedAsDefault = 0;
};

struct ProbedDialog {
    std::string header;                 // "dialog CAPTION WIDTH HEIGHT DPI DEFAULT-ID"
    std::vector<std::string> controls;  // one line a control, in the probe's order
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    return fields;
}

// The probe's line for each control of the template, as the page in `state` must show it.
ProbedDialog Expected(const PageState& state, const ProbedDialog& probed) {
    const DialogTemplate& layout = *FindDialogTemplate(state.templateId);
    const int dpi = ResolutionOfThisRun();
    const BaseUnits units = DialogFontUnits(dpi);
    int defaultId = 0;
    for (const ControlTemplate& control : layout.controls) {
        if (control.Has(style::Default)) defaultId = control.id;
    }
    ProbedDialog expected;
    expected.header = Tabbed({"dialog", std::string(layout.caption),
                              std::to_string(::MulDiv(layout.width, units.x, 4)),
                              std::to_string(::MulDiv(layout.height, units.y, 8)),
                              std::to_string(dpi), std::to_string(defaultId)});
    for (std::size_t i = 0; i < layout.controls.size(); ++i) {
        const ControlTemplate& control = layout.controls[i];
        const auto text = state.texts.find(control.id);
        const bool isEdit = control.kind == ControlKind::Edit;
        std::string shown = text != state.texts.end() ? text->second
                            : isEdit                  ? std::string()
                                                      : std::string(control.text);
        std::string check = "-";
        if (HasCheck(control.kind))
            check = state.checked.contains(control.id) ? "checked" : "unchecked";
        const bool enabled = !control.Has(style::Disabled) && !state.disabled.contains(control.id);
        std::string width = std::to_string(::MulDiv(control.rect.width, units.x, 4));
        std::string height = std::to_string(::MulDiv(control.rect.height, units.y, 8));
        // An icon takes the size of its picture, which the template does not give.
        const std::vector<std::string> probedFields =
            i < probed.controls.size() ? Fields(probed.controls[i]) : std::vector<std::string>{};
        if (control.kind == ControlKind::Icon && probedFields.size() == 11) {
            width = probedFields[9];
            height = probedFields[10];
            shown = probedFields[2];
        }
        expected.controls.push_back(Tabbed(
            {std::to_string(control.id), ClassOf(control.kind), Escaped(shown), check,
             enabled ? "enabled" : "disabled", control.id == state.focus ? "focus" : "-",
             (control.id == defaultId && defaultId != 0) || control.id == state.framedAsDefault
                 ? "default"
                 : "-",
             std::to_string(::MulDiv(control.rect.x, units.x, 4)),
             std::to_string(::MulDiv(control.rect.y, units.y, 8)), width, height}));
    }
    return expected;
}

// ---- The program and the tools ------------------------------------------------------------------

// A Linux path as Wine's Z: drive shows it.
std::wstring OnDriveZ(const std::string& path) {
    std::wstring windows = L"Z:" + WideText(path);
    for (wchar_t& c : windows) {
        if (c == L'/') c = L'\\';
    }
    return windows;
}

std::wstring EnvironmentPath(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? OnDriveZ(value) : std::wstring();
}

ToolResult Probe(std::string_view caption) {
    return RunTool({BesideThisProgram(L"window-probe.exe"), L"--caption", WideText(caption),
                    L"--timeout", L"20000"});
}

ProbedDialog ProbedAs(const ToolResult& probed) {
    ProbedDialog dialog;
    std::vector<std::string> lines = Lines(probed.output);
    if (lines.empty()) return dialog;
    dialog.header = lines.front();
    dialog.controls.assign(lines.begin() + 1, lines.end());
    return dialog;
}

// Types `steps` into the dialog of that caption once it is there.
void SendKeys(std::string_view caption, const std::vector<std::wstring>& steps) {
    std::vector<std::wstring> arguments{BesideThisProgram(L"send-keys.exe"), L"--caption",
                                        WideText(caption), L"--timeout", L"20000"};
    arguments.insert(arguments.end(), steps.begin(), steps.end());
    const ToolResult sent = RunTool(arguments);
    ASSERT_EQ(sent.status, DWORD{0}) << "keys to \"" << caption << "\": " << sent.output;
}

// The window of a dialog, found from this process, for where it stands on the screen.
void ExpectCentredOnTheScreen(std::string_view caption) {
    const HWND dialog = ::FindWindowW(L"#32770", WideText(caption).c_str());
    ASSERT_NE(dialog, nullptr) << caption;
    RECT place{};
    ::GetWindowRect(dialog, &place);
    const int screenWidth = ::GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = ::GetSystemMetrics(SM_CYSCREEN);
    EXPECT_LE(std::abs(place.left - (screenWidth - (place.right - place.left)) / 2), 1) << caption;
    EXPECT_LE(std::abs(place.top - (screenHeight - (place.bottom - place.top)) / 2), 1) << caption;
}

class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name)
        : path_(fs::temp_directory_path() /
                (name + "-" + std::to_string(::GetCurrentProcessId()))) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::current_path(fs::temp_directory_path(), ignored);
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string Caption(int templateId) { return std::string(FindDialogTemplate(templateId)->caption); }

// ---- The pages read back ------------------------------------------------------------------------

// One stop of the walk: the dialog as it must show when it comes, and the keys that leave it.
struct Stop {
    PageState state;
    std::vector<std::wstring> keys = {};
};

void ExpectShownAsItsTemplateSays(const PageState& state) {
    const std::string caption = Caption(state.templateId);
    const ToolResult probed = Probe(caption);
    ASSERT_EQ(probed.status, DWORD{0}) << caption << ": " << probed.output;
    const ProbedDialog shown = ProbedAs(probed);
    const ProbedDialog expected = Expected(state, shown);
    EXPECT_EQ(shown.header, expected.header);
    EXPECT_EQ(shown.controls, expected.controls) << caption;
    ExpectCentredOnTheScreen(caption);
}

TEST(QuillmakerPages, EveryDialogOfAWalkShowsItsTemplateInPixelsWithItsStartingFocus) {
    ScratchFolder scratch("quillmaker-pages");
    const std::wstring output = (scratch.path() / "pages.htm").wstring();
    const std::string outputText = Utf8Text(output);
    const std::wstring program = EnvironmentPath("QM_QUILLMAKER");
    ASSERT_FALSE(program.empty()) << "QM_QUILLMAKER names the program";
    // Wine's "MS Sans Serif" has the classic font's base units of 6 by 13 pixels at 96 dpi.
    if (ResolutionOfThisRun() == 96) {
        const BaseUnits units = DialogFontUnits(96);
        EXPECT_EQ(std::to_string(units.x) + "x" + std::to_string(units.y), "6x13");
    }
    ChildProcess quillmaker({program}, scratch.path() / "quillmaker.txt");
    ASSERT_TRUE(quillmaker.started());

    using namespace background;
    // Each page by Enter on its default button, unless a stop says otherwise. The radio buttons
    // have no tab stop, so the background page starts on the red number; Enter in a line edit
    // presses Next; the completion page's Next stays disabled and Done is its default.
    const std::vector<Stop> walk = {
        {{IDD_WELCOME, IDC_NEXT}, {L"Enter"}},
        {{IDD_INTRO, IDC_NEXT}, {L"Enter"}},
        {{IDD_TITLE,
          title::IDC_TITLE,
          {},
          {title::IDC_CENTER_HEADINGS, title::IDC_HORIZONTAL_LINE}},
         {L"Enter"}},
        {{IDD_BACKGROUND,
          IDC_RED,
          {{IDC_RED, "255"}, {IDC_GREEN, "255"}, {IDC_BLUE, "255"}},
          {IDC_DEFAULT_BACKGROUND}},
         {L"Enter"}},
        {{IDD_PICTURE, picture::IDC_INCLUDE_PICTURE}, {L"Enter"}},
        {{IDD_PARAGRAPH, paragraph::IDC_INCLUDE_PARAGRAPH}, {L"Enter"}},
        {{IDD_BULLETS, bullets::IDC_LIST_TITLE}, {L"Alt+I"}},
        // OK waits for a text.
        {{IDD_BULLET_TEXT, bullet_text::IDC_BULLET_TEXT, {}, {}, {IDOK}}, {L"Escape"}},
        // The focus comes back to Insert, which the mnemonic clicked; Enter would press it again.
        {{IDD_BULLETS, bullets::IDC_INSERT}, {L"Alt+N"}},
        {{IDD_LINKS, links::IDC_LINK_TITLE1}, {L"Enter"}},
        // Samples is the last tab stop.
        {{IDD_EMAIL, email::IDC_INCLUDE_EMAIL}, {L"Shift+Tab", L"Space"}},
        {{IDD_ADDRESS_TIPS, IDOK}, {L"Enter"}},
        {{IDD_EMAIL, email::IDC_SAMPLES, {}, {}, {}, email::IDC_SAMPLES}, {L"Alt+N"}},
        {{IDD_COMPLETE, complete::IDC_OUTPUT_FILE}, {L"text:" + output, L"Enter"}},
        {{IDD_SUMMARY,
          IDOK,
          {{summary::IDC_HTML_LOCATION, outputText},
           {summary::IDC_PICTURE_LOCATION, "not included"},
           {summary::IDC_BACKGROUND_LOCATION, "not included"}}},
         {L"Enter"}},
    };
    for (const Stop& stop : walk) {
        SCOPED_TRACE(Caption(stop.state.templateId));
        ExpectShownAsItsTemplateSays(stop.state);
        SendKeys(Caption(stop.state.templateId), stop.keys);
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(quillmaker.WaitForExit(30000), DWORD{0}) << quillmaker.Output();
    EXPECT_NE(Bytes(scratch.path() / "pages.htm").find("<HTML>"), std::string::npos);
}

// ---- A page written by the keyboard alone -------------------------------------------------------

// A scratch tree for one run: the picture in pics\, the program started in web\.
struct WalkTree {
    explicit WalkTree(const std::string& name) : scratch(name) {
        fs::create_directories(web());
        fs::create_directories(scratch.path() / "pics");
        std::ofstream(picture(), std::ios::binary) << "GIF89a, not much of a picture\r\n";
    }
    fs::path web() const { return scratch.path() / "web"; }
    fs::path picture() const { return scratch.path() / "pics" / "ME.GIF"; }
    ScratchFolder scratch;
};

fs::path WalkFolder() { return fs::path(EnvironmentPath("QM_WALK_DIR")); }

// The walk's script with the picture's path put in, quoted as the script language quotes it.
std::string WalkScript(const fs::path& picture) {
    std::string quoted;
    for (const char c : Utf8Text(picture.wstring()))
        quoted += c == '\\' ? std::string("\\\\") : std::string(1, c);
    std::string script = Bytes(WalkFolder() / "script");
    const std::string mark = "@PICTURE@";
    for (std::size_t at = script.find(mark); at != std::string::npos;
         at = script.find(mark, at + quoted.size())) {
        script.replace(at, mark.size(), quoted);
    }
    return script;
}

// The keys of the walk, dialog by dialog, by caption; the file dialog and the message boxes are
// answered by keys too.
std::vector<std::pair<std::string, std::vector<std::wstring>>> WalkKeys(const fs::path& picture) {
    return {
        {Caption(IDD_WELCOME), {L"Enter"}},
        {Caption(IDD_INTRO), {L"Enter"}},
        {Caption(IDD_TITLE),
         {L"text:Keys Only", L"Tab", L"text:Typed by hand", L"Tab", L"Space", L"Alt+N"}},
        // The radio buttons are reached from the picture panel, the last tab stop.
        {Caption(IDD_BACKGROUND),
         {L"Shift+Tab", L"Down", L"Down", L"Down", L"Down", L"text:0", L"Tab", L"text:128", L"Tab",
          L"text:64", L"Alt+N"}},
        {Caption(IDD_PICTURE), {L"Alt+L"}},
        {"Open", {L"text:" + picture.wstring(), L"Enter"}},
        {Caption(IDD_PICTURE), {L"Alt+N"}},
        {Caption(IDD_PARAGRAPH),
         {L"Space", L"Tab", L"text:First line", L"Enter", L"text:second line", L"Alt+N"}},
        {Caption(IDD_BULLETS), {L"text:My list", L"Alt+I"}},
        {Caption(IDD_BULLET_TEXT), {L"text:one item", L"Enter"}},
        {Caption(IDD_BULLETS), {L"Alt+N"}},
        {Caption(IDD_LINKS), {L"text:Example", L"Tab", L"text:http://example.com/", L"Alt+N"}},
        {Caption(IDD_EMAIL), {L"Space", L"Tab", L"text:me@example.com", L"Alt+N"}},
        // Enter presses Done and leaves the focus in the edit, so that after the box the name
        // is typed there and no letter of it presses a button.
        {Caption(IDD_COMPLETE), {L"Enter"}},
        {"An entry is required for the file name field.", {L"Enter"}},
        {Caption(IDD_COMPLETE), {L"text:homepage.htm", L"Enter"}},
        {"Confirm output file location", {L"Enter"}},
        {"Create Copy of Image File", {L"Enter"}},
        {Caption(IDD_SUMMARY), {L"Enter"}},
    };
}

// The page that the headless player writes from `script`, started in the web folder of `played`
// with `options` before the script.
std::string PlayedPage(const WalkTree& played, const std::string& script,
                       const std::vector<std::wstring>& options = {}) {
    const fs::path scriptFile = played.scratch.path() / "script";
    std::ofstream(scriptFile, std::ios::binary) << script;
    fs::current_path(played.web());
    std::vector<std::wstring> arguments{EnvironmentPath("QM_PLAYER")};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back(scriptFile.wstring());
    const ToolResult player = RunTool(arguments);
    EXPECT_EQ(player.status, DWORD{0}) << script << player.output;
    return Bytes(played.web() / "homepage.htm");
}

TEST(QuillmakerWalk, APageWrittenByKeysAloneIsThePageOfItsScriptAndOfItsRecording) {
    const std::string expected = Bytes(WalkFolder() / "homepage.htm");
    ASSERT_FALSE(expected.empty()) << "QM_WALK_DIR holds the expected page";

    WalkTree typed("quillmaker-walk");
    const fs::path recording = typed.scratch.path() / "walk.qms";
    fs::current_path(typed.web());
    ChildProcess quillmaker({EnvironmentPath("QM_QUILLMAKER"), L"--record", recording.wstring()},
                            typed.scratch.path() / "out.txt");
    ASSERT_TRUE(quillmaker.started());
    for (const auto& [caption, keys] : WalkKeys(typed.picture())) {
        // A page stays on screen, disabled, under its file dialog or message box: keys go to it
        // only once the probe finds it enabled again.
        const ToolResult shown = Probe(caption);
        ASSERT_EQ(shown.status, DWORD{0}) << caption << ": " << shown.output;
        SendKeys(caption, keys);
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(quillmaker.WaitForExit(30000), DWORD{0}) << quillmaker.Output();
    EXPECT_EQ(Bytes(typed.web() / "homepage.htm"), expected);
    EXPECT_EQ(Bytes(typed.web() / "ME.GIF"), Bytes(typed.picture()));

    // The script of the same walk, with the picture of the player's own tree.
    WalkTree scriptTree("quillmaker-scripted-walk");
    EXPECT_EQ(PlayedPage(scriptTree, WalkScript(scriptTree.picture())), expected);
    // The recording names the picture where the walk found it, and its own folder, which the
    // player leaves for a folder of its own.
    const std::string recorded = Bytes(recording);
    ASSERT_FALSE(recorded.empty()) << quillmaker.Output();
    WalkTree replayTree("quillmaker-replayed-walk");
    EXPECT_EQ(PlayedPage(replayTree, recorded, {L"--cwd", replayTree.web().wstring()}), expected);
}

// The desktop player's dialogs are on the desktop, yet what the user types there reaches no
// played dialog: an Escape on the title page while the script types into it ends nothing, and
// the run plays to its end as its script says.
TEST(QuillmakerPlayer, AKeyTypedIntoAPlayedDialogDoesNotReachTheRun) {
    ScratchFolder scratch("quillmaker-deaf-run");
    std::string script = "click 1028\nclick 1028\n";
    constexpr int kTypedLines = 5000;
    for (int line = 0; line < kTypedLines; ++line) script += "type 1009 \"Typed by the script\"\n";
    script += "escape\n";
    const fs::path scriptFile = scratch.path() / "script";
    std::ofstream(scriptFile, std::ios::binary) << script;
    ChildProcess player({EnvironmentPath("QM_PLAYER"), L"--gui", scriptFile.wstring()},
                        scratch.path() / "transcript");
    ASSERT_TRUE(player.started());
    SendKeys(Caption(IDD_TITLE), {L"Escape", L"text:typed by the user"});
    ASSERT_FALSE(player.WaitForExit(0).has_value())
        << "the run ended before the keys came; give it more lines";
    EXPECT_EQ(player.WaitForExit(60000), DWORD{0}) << player.Output();
    const std::string transcript = player.Output();
    EXPECT_NE(transcript.rfind("end 203 2"), std::string::npos) << transcript.substr(0, 2000);
    EXPECT_EQ(transcript.find("typed by the user"), std::string::npos);
}

}  // namespace
}  // namespace qm::test
