// CTL3D.DLL on Windows: loaded by its full path and called as its users call it, on dialogs made
// from in-memory templates whose own procedure gives them the flat look; and loaded by the
// program itself, from beside the program.

#include "shell/ThreeDControls.h"
#include "shell/win32/Win32Os.h"
#include "windows/ChildProcess.h"
#include "windows/DialogTemplate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace qm::test {
namespace {

// The ID 0 stays free, because Answer takes it for the dialog itself.
constexpr int kEdit = 10;
constexpr int kList = 11;
constexpr int kLabel = 12;
constexpr int kCheck = 13;
// The colour of WHITE_BRUSH, so that FlatDialog's brush and its background colour agree.
constexpr COLORREF kWhite = RGB(255, 255, 255);

// The flat look of the program's own dialogs: white faces, and a one-pixel border around edits
// and lists where the system's dialog manager gave them a sunken edge.
void Flatten(HWND control) {
    ::SetWindowLongPtrW(control, GWL_EXSTYLE,
                        ::GetWindowLongPtrW(control, GWL_EXSTYLE) & ~WS_EX_CLIENTEDGE);
    ::SetWindowLongPtrW(control, GWL_STYLE, ::GetWindowLongPtrW(control, GWL_STYLE) | WS_BORDER);
    ::SetWindowPos(control, nullptr, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Plays an application that paints itself white. White from Answer therefore means that this
// procedure's reply came through, and the face colour means that the module replied instead. Edit
// and list box colour messages are left to the default.
INT_PTR CALLBACK FlatDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            // The controls already exist at WM_INITDIALOG, so their edges are flat before the
            // creating call returns.
            Flatten(::GetDlgItem(dialog, kEdit));
            Flatten(::GetDlgItem(dialog, kList));
            return TRUE;
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            ::SetBkColor(reinterpret_cast<HDC>(wParam), kWhite);
            // For colour messages a dialog procedure returns the brush itself, not TRUE. A stock
            // brush needs no deleting.
            return reinterpret_cast<INT_PTR>(::GetStockObject(WHITE_BRUSH));
        default:
            return FALSE;
    }
}

// A hidden dialog with a bordered edit and list box, a label and a check box; destroyed with the
// object.
class SmallDialog {
public:
    SmallDialog() {
        const std::vector<WORD> words = DialogTemplate(
            L"Small", 120, 80,
            {{kLabel, L"Static", L"&Name:", SS_LEFT, 5, 5, 30, 8},
             {kEdit, L"Edit", L"text", WS_BORDER | WS_TABSTOP, 40, 5, 70, 12},
             {kList, L"ListBox", L"", WS_BORDER | WS_VSCROLL | WS_TABSTOP, 5, 20, 60, 40},
             {kCheck, L"Button", L"&Bold", BS_AUTOCHECKBOX | WS_TABSTOP, 70, 20, 40, 10}},
            false);
        // The dialog is modeless, so WM_INITDIALOG has been handled when this returns and no
        // message loop is needed. A failure leaves window_ null.
        window_ = ::CreateDialogIndirectParamW(::GetModuleHandleW(nullptr), AsTemplate(words),
                                               nullptr, FlatDialog, 0);
    }
    // DestroyWindow works only on the thread that created the window, so a dialog must live and
    // die on one thread.
    ~SmallDialog() { ::DestroyWindow(window_); }
    // A copy would destroy the same window a second time.
    SmallDialog(const SmallDialog&) = delete;
    SmallDialog& operator=(const SmallDialog&) = delete;

    HWND window() const { return window_; }
    HWND control(int id) const { return ::GetDlgItem(window_, id); }

    // The background colour that the dialog gives for a colour message about a control: that of
    // the brush it returns, and that it sets in the device context, which must agree.
    COLORREF Answer(UINT message, int id) const {
        const HWND about = id == 0 ? window_ : control(id);
        // The context starts with RGB(1, 2, 3), which no test expects. A reply that brings a brush
        // but sets no background colour thus fails the comparison below.
        const HDC context = ::GetDC(window_);
        ::SetBkColor(context, RGB(1, 2, 3));
        // Sent to the window rather than calling FlatDialog directly, so that a subclass procedure
        // placed in front of it gets the message first.
        const auto brush = reinterpret_cast<HBRUSH>(::SendMessageW(
            window_, message, reinterpret_cast<WPARAM>(context), reinterpret_cast<LPARAM>(about)));
        // Read before the context is released, as it may not be used afterwards.
        const COLORREF background = ::GetBkColor(context);
        ::ReleaseDC(window_, context);
        LOGBRUSH painted{};
        // CLR_INVALID equals none of the colours expected, so a missing or unreadable brush fails
        // the caller's check.
        if (brush == nullptr || ::GetObjectW(brush, sizeof painted, &painted) == 0) {
            return CLR_INVALID;
        }
        EXPECT_EQ(background, painted.lbColor) << "message " << message << ", control " << id;
        return painted.lbColor;
    }

    // Flat means WS_BORDER without WS_EX_CLIENTEDGE, sunken the reverse. Adding the sunken edge
    // while leaving the border fails here, even though the result would be true.
    bool Sunken(int id) const {
        const HWND edge = control(id);
        const bool clientEdge = (::GetWindowLongPtrW(edge, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0;
        const bool border = (::GetWindowLongPtrW(edge, GWL_STYLE) & WS_BORDER) != 0;
        EXPECT_NE(clientEdge, border) << "control " << id << " has both or neither";
        return clientEdge;
    }

    // Painted, then nothing left to paint: what asks for a repaint afterwards shows.
    void PaintAll() const {
        ::ShowWindow(window_, SW_SHOWNA);
        ::RedrawWindow(window_, nullptr, nullptr,
                       RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        ::ValidateRect(window_, nullptr);
        ::ValidateRect(control(kEdit), nullptr);
    }
    // Both the dialog and its edit must have something to paint, so invalidating the dialog alone
    // is not enough. A hidden window gathers no update region, hence PaintAll comes first. FALSE
    // leaves the background unerased.
    bool WaitsForPaint() const {
        return ::GetUpdateRect(window_, nullptr, FALSE) != FALSE &&
               ::GetUpdateRect(control(kEdit), nullptr, FALSE) != FALSE;
    }

private:
    HWND window_ = nullptr;
};

struct ColourCase {
    UINT message;
    int control;  // 0: the dialog itself
    // An index for GetSysColor, looked up when the check runs, so the table holds no colour that
    // could go stale.
    int systemColour;
};

// The 3D look, message by message.
constexpr ColourCase kThreeDColours[] = {
    {WM_CTLCOLORDLG, 0, COLOR_3DFACE},         {WM_CTLCOLORSTATIC, kLabel, COLOR_3DFACE},
    {WM_CTLCOLORBTN, kCheck, COLOR_3DFACE},    {WM_CTLCOLOREDIT, kEdit, COLOR_WINDOW},
    {WM_CTLCOLORLISTBOX, kList, COLOR_WINDOW},
};

// FlatDialog would answer white for the first three rows, so the face colour there can't come from
// it.
void ExpectThreeDLook(const SmallDialog& dialog) {
    for (const ColourCase& expected : kThreeDColours) {
        EXPECT_EQ(dialog.Answer(expected.message, expected.control),
                  ::GetSysColor(expected.systemColour))
            << "message " << expected.message;
    }
    EXPECT_TRUE(dialog.Sunken(kEdit));
    EXPECT_TRUE(dialog.Sunken(kList));
}

void ExpectFlatLook(const SmallDialog& dialog) {
    // The rows for the dialog, the label and the check box, which are the ones FlatDialog answers.
    // They are picked by position, so reordering the table changes what is checked.
    for (const ColourCase& flat : {kThreeDColours[0], kThreeDColours[1], kThreeDColours[2]}) {
        EXPECT_EQ(dialog.Answer(flat.message, flat.control), kWhite) << "message " << flat.message;
    }
    EXPECT_FALSE(dialog.Sunken(kEdit));
    EXPECT_FALSE(dialog.Sunken(kList));
}

using InstanceEntry = BOOL(WINAPI*)(HINSTANCE);
using ColorChangeEntry = BOOL(WINAPI*)();
using SubclassDialogEntry = BOOL(WINAPI*)(HWND, DWORD);

// The built module, by its full path, and its five entry points by name.
class ThreeDLookTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With a white face colour both looks would give the same answers, and no test could tell
        // them apart.
        ASSERT_NE(::GetSysColor(COLOR_3DFACE), kWhite) << "the system's face colour tells nothing";
        // The empty wide literal joins the macro's literal and makes the whole path wide.
        module_ = ::LoadLibraryW(L"" QM_BUILT_CTL3D);
        ASSERT_NE(module_, nullptr) << QM_BUILT_CTL3D;
        // A failed assertion in Find leaves only Find, so the remaining names are still looked up.
        // GoogleTest then skips the test's body but still runs TearDown.
        Find("Ctl3dRegister", register_);
        Find("Ctl3dAutoSubclass", autoSubclass_);
        Find("Ctl3dUnregister", unregister_);
        Find("Ctl3dColorChange", colorChange_);
        Find("Ctl3dSubclassDlgEx", subclassDialog_);
    }
    // Runs after a failed SetUp too, hence the null checks. Unregistering comes first, while the
    // module's code is still loaded. Its result is ignored, because a test may have unregistered
    // already.
    void TearDown() override {
        if (unregister_ != nullptr) unregister_(instance_);
        if (module_ != nullptr) ::FreeLibrary(module_);
    }

    // The entry comes back through a reference because ASSERT_NE can only be used in a function
    // returning void.
    template <typename Entry>
    void Find(const char* name, Entry& entry) {
        // The step through void* avoids compiler warnings about casting between unrelated function
        // types.
        entry = reinterpret_cast<Entry>(reinterpret_cast<void*>(::GetProcAddress(module_, name)));
        ASSERT_NE(entry, nullptr) << name;
    }

    // The order matters: autoSubclass_ is expected to refuse an application that has not
    // registered.
    void RegisterAndSubclassAll() {
        ASSERT_TRUE(register_(instance_));
        ASSERT_TRUE(autoSubclass_(instance_));
    }

    HINSTANCE instance_ = ::GetModuleHandleW(nullptr);
    HMODULE module_ = nullptr;
    InstanceEntry register_ = nullptr;
    InstanceEntry autoSubclass_ = nullptr;
    InstanceEntry unregister_ = nullptr;
    ColorChangeEntry colorChange_ = nullptr;
    SubclassDialogEntry subclassDialog_ = nullptr;
};

TEST_F(ThreeDLookTest, EveryNewDialogHasTheLookBeforeItsOwnProcedureAnswers) {
    RegisterAndSubclassAll();
    // Created after the subclassing call, since that covers new dialogs.
    const SmallDialog dialog;
    ASSERT_NE(dialog.window(), nullptr);
    ExpectThreeDLook(dialog);
}

TEST_F(ThreeDLookTest, AfterUnregisteringOldAndNewDialogsAreFlat) {
    RegisterAndSubclassAll();
    // Has the look when it is made and must lose it while still open.
    const SmallDialog before;
    ASSERT_TRUE(unregister_(instance_));
    const SmallDialog after;
    ExpectFlatLook(after);
    // Only colours are compared for the older dialog; its edges are not checked.
    for (const ColourCase& flat : {kThreeDColours[0], kThreeDColours[1]}) {
        EXPECT_EQ(before.Answer(flat.message, flat.control), kWhite);
    }
    EXPECT_FALSE(unregister_(instance_)) << "unregistered twice";
}

TEST_F(ThreeDLookTest, OnlyARegisteredApplicationAndItsOwnThreadGetTheLook) {
    // Its address serves as a handle that differs from the registered instance_.
    int otherApplication = 0;
    EXPECT_FALSE(autoSubclass_(reinterpret_cast<HINSTANCE>(&otherApplication)));
    // The temporary dialog lasts until the end of this statement, so it is gone before
    // registration starts.
    ExpectFlatLook(SmallDialog());

    RegisterAndSubclassAll();
    // Registration is in force on the main thread meanwhile, so a flat dialog here shows that the
    // look is bound to the thread. The join keeps the module loaded until the dialog is destroyed.
    std::thread other([] { ExpectFlatLook(SmallDialog()); });
    other.join();
}

TEST_F(ThreeDLookTest, OneDialogGetsTheLookOnItsOwn) {
    // Registered without autoSubclass_, so both dialogs start flat and only an explicit call can
    // change one.
    ASSERT_TRUE(register_(instance_));
    const SmallDialog chosen;
    const SmallDialog left;
    EXPECT_FALSE(subclassDialog_(chosen.control(kEdit), 0xFFFF)) << "an edit is no dialog";
    EXPECT_FALSE(subclassDialog_(nullptr, 0xFFFF));
    ASSERT_TRUE(subclassDialog_(chosen.window(), 0xFFFF));
    ExpectThreeDLook(chosen);
    // Shows that subclassing one dialog does not spread to another of the same thread.
    ExpectFlatLook(left);
}

TEST_F(ThreeDLookTest, ANewSystemColourIsPaintedAtOnce) {
    RegisterAndSubclassAll();
    const SmallDialog dialog;
    dialog.PaintAll();
    // If painting were already due, the check after the message would prove nothing.
    ASSERT_FALSE(dialog.WaitsForPaint());
    ::SendMessageW(dialog.window(), WM_SYSCOLORCHANGE, 0, 0);
    EXPECT_TRUE(dialog.WaitsForPaint());

    // Empties the update regions again, so that the next check measures colorChange_ alone.
    dialog.PaintAll();
    EXPECT_TRUE(colorChange_());
    EXPECT_TRUE(dialog.WaitsForPaint());
}

// A face colour of the system's for the length of a test; the old one back at its end.
class ChangedFaceColour {
public:
    // SetSysColors changes the colour for the whole session, not just this process, and sends
    // WM_SYSCOLORCHANGE to the open windows.
    explicit ChangedFaceColour(COLORREF colour) {
        const int element = COLOR_3DFACE;
        ::SetSysColors(1, &element, &colour);
    }
    ~ChangedFaceColour() {
        const int element = COLOR_3DFACE;
        ::SetSysColors(1, &element, &old_);
    }
    ChangedFaceColour(const ChangedFaceColour&) = delete;
    ChangedFaceColour& operator=(const ChangedFaceColour&) = delete;

private:
    // Initialised before the constructor's body runs, so it holds the colour from before the
    // change.
    COLORREF old_ = ::GetSysColor(COLOR_3DFACE);
};

TEST_F(ThreeDLookTest, AnOpenDialogTakesTheSystemsNewFaceColour) {
    RegisterAndSubclassAll();
    const SmallDialog dialog;
    const COLORREF green = RGB(10, 200, 30);
    ASSERT_NE(dialog.Answer(WM_CTLCOLORDLG, 0), green);
    // Declared after the dialog and so destroyed first: the old colour returns while the dialog is
    // still open.
    const ChangedFaceColour changed(green);
    // A brush kept from before the change would still give the old face colour and fail here, as
    // Answer reads the colour out of the brush.
    EXPECT_EQ(dialog.Answer(WM_CTLCOLORDLG, 0), green);
    EXPECT_EQ(dialog.Answer(WM_CTLCOLORBTN, kCheck), green);
}

// The program's own loading, by ThreeDControls on the Windows OS layer.
class ProgramLoadTest : public ::testing::Test {
protected:
    // Unloads even when an assertion ended the test early. After a test that has already unloaded,
    // or whose load failed, this is an extra call that Unload3dControls has to accept.
    ~ProgramLoadTest() override { controls_.Unload3dControls(&application_); }

    // Only its address is used, to identify the application when loading and unloading.
    int application_ = 0;
    ThreeDControls controls_;
};

TEST_F(ProgramLoadTest, TheModuleBesideTheProgramGivesTheWizardTheLookUntilItIsUnloaded) {
    Win32Os os;
    ASSERT_TRUE(controls_.Load3dControls(os, &application_));
    const std::wstring beside = std::filesystem::path(BesideThisProgram(L"CTL3D.DLL"));
    // The full path keeps a module of the same name from elsewhere from counting. GetModuleHandleW
    // adds no reference, so this check cannot keep the module loaded.
    EXPECT_NE(::GetModuleHandleW(beside.c_str()), nullptr);
    ExpectThreeDLook(SmallDialog());

    controls_.Unload3dControls(&application_);
    ExpectFlatLook(SmallDialog());
    // Null only once the last reference is gone, so a forgotten FreeLibrary would show here.
    EXPECT_EQ(::GetModuleHandleW(beside.c_str()), nullptr);
}

TEST_F(ProgramLoadTest, AModuleWithoutItsLastEntryPointIsFreedUncalled) {
    // The process ID keeps test processes running at the same time from sharing a log.
    const std::filesystem::path log =
        std::filesystem::temp_directory_path() /
        ("quillmaker-ctl3d-" + std::to_string(::GetCurrentProcessId()) + ".log");
    // Set before loading, because the first line expected in the log is about the load itself.
    ASSERT_EQ(::_wputenv_s(L"QM_FAKE_CTL3D_LOG", log.c_str()), 0);
    Win32Os os({QM_FAKE_CTL3D_INCOMPLETE_DIR});
    EXPECT_FALSE(controls_.Load3dControls(os, &application_));
    std::ifstream file(log);
    std::ostringstream lines;
    lines << file.rdbuf();
    // Closed first, since Windows may refuse to delete a file that is still open.
    file.close();
    std::filesystem::remove(log);
    // The whole text is compared, so a further line between or after these two fails the test.
    EXPECT_EQ(lines.str(), "load\nunload\n");
    ExpectFlatLook(SmallDialog());
}

}  // namespace
}  // namespace qm::test
