// The Windows dialogs on screen, under the system's dialog manager: the pages at their templates'
// places in pixels, the flat look, the program's rules for texts, tab stops, Enter and the arrow
// keys, and the modal and message loops that carry a handler's exception out.

#include "resources/ResourceIds.h"
#include "resources/ids/BackgroundIds.h"
#include "resources/ids/BulletTextIds.h"
#include "resources/ids/BulletsIds.h"
#include "resources/ids/ParagraphIds.h"
#include "resources/ids/TitleIds.h"
#include "shell/EditLimit.h"
#include "shell/Interruption.h"
#include "shell/Platform.h"
#include "shell/ShownDialog.h"
#include "shell/win32/Pictures.h"
#include "shell/win32/WideText.h"
#include "shell/win32/Win32DialogWindow.h"
#include "shell/win32/Win32Ui.h"
#include "support/BareDialog.h"
#include "support/MemoryOs.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace qm {
namespace {

using namespace ids;

// A dialog that records every notification that reaches it and ends on Next with IDC_NEXT; its
// Cancel is the base's.
class RecordingDialog final : public Dialog {
public:
    RecordingDialog(Platform& platform, int templateId) : Dialog(platform, templateId) {}

    std::vector<std::pair<int, Notification>> notifications;
    std::function<void()> onNext;  // runs on Next, before the dialog ends

protected:
    bool OnCommand(int controlId, Notification notification) override {
        notifications.emplace_back(controlId, notification);
        if (controlId == IDC_NEXT && notification == Notification::Clicked) {
            if (onNext) onNext();
            EndDialog(IDC_NEXT);
            return true;
        }
        return Dialog::OnCommand(controlId, notification);
    }
};

// The back end with a hook on each dialog's window as its loop starts.
class ProbedUi final : public Win32Ui {
public:
    std::function<void(Win32DialogWindow&)> onShown;

protected:
    int RunWindow(Dialog& dialog, Win32DialogWindow& window) override {
        if (onShown) PostMessage([this, &window] { onShown(window); });
        return Win32Ui::RunWindow(dialog, window);
    }
};

class Win32DialogWindowTest : public testing::Test {
protected:
    ProbedUi ui;
    test::MemoryOs os;
    Platform platform{ui, os};
};

// Where the dialog manager puts a control: its corner and its size in dialog units, each turned
// into pixels on its own.
RECT InPixels(HWND dialog, const DialogRect& rect) {
    RECT corner{rect.x, rect.y, rect.x, rect.y};
    RECT size{0, 0, rect.width, rect.height};
    ::MapDialogRect(dialog, &corner);
    ::MapDialogRect(dialog, &size);
    return RECT{corner.left, corner.top, corner.left + size.right, corner.top + size.bottom};
}

RECT PlaceInDialog(HWND control) {
    RECT place;
    ::GetWindowRect(control, &place);
    ::MapWindowPoints(HWND_DESKTOP, ::GetParent(control), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

std::string Describe(const RECT& rect) {
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + " to " +
           std::to_string(rect.right) + "," + std::to_string(rect.bottom);
}

bool SameRect(const RECT& first, const RECT& second) {
    return first.left == second.left && first.top == second.top && first.right == second.right &&
           first.bottom == second.bottom;
}

TEST_F(Win32DialogWindowTest, EveryControlStandsWhereItsTemplatePutsItInPixels) {
    for (const DialogTemplate& layout : DialogTemplates()) {
        test::BareDialog dialog(platform, layout.id);
        Win32DialogWindow window(dialog, nullptr);
        RECT client;
        ::GetClientRect(window.handle(), &client);
        const RECT expected = InPixels(window.handle(), {0, 0, layout.width, layout.height});
        EXPECT_TRUE(SameRect(client, expected))
            << layout.id << ": " << Describe(client) << ", not " << Describe(expected);
        HWND child = ::GetWindow(window.handle(), GW_CHILD);
        for (const ControlTemplate& control : layout.controls) {
            ASSERT_NE(child, nullptr) << layout.id;
            // An icon takes its picture's size.
            if (control.kind != ControlKind::Icon) {
                const RECT place = PlaceInDialog(child);
                const RECT wanted = InPixels(window.handle(), control.rect);
                EXPECT_TRUE(SameRect(place, wanted))
                    << layout.id << "/" << control.id << ": " << Describe(place) << ", not "
                    << Describe(wanted);
            }
            EXPECT_EQ(::GetDlgCtrlID(child), control.id) << layout.id;
            child = ::GetWindow(child, GW_HWNDNEXT);
        }
        EXPECT_EQ(child, nullptr) << layout.id << ": more windows than controls";
    }
}

TEST_F(Win32DialogWindowTest, DialogsAreInTheTemplatesFont) {
    test::BareDialog dialog(platform, IDD_TITLE);
    Win32DialogWindow window(dialog, nullptr);
    auto* font = reinterpret_cast<HFONT>(::SendMessageW(window.handle(), WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr);
    LOGFONTW description{};
    ::GetObjectW(font, sizeof description, &description);
    EXPECT_EQ(Utf8Text(description.lfFaceName), "MS Sans Serif");
}

// The title bar and the task bar show the program's own icon, which this test program has too.
TEST_F(Win32DialogWindowTest, EveryDialogShowsTheProgramsIcon) {
    for (const DialogTemplate& layout : DialogTemplates()) {
        test::BareDialog dialog(platform, layout.id);
        Win32DialogWindow window(dialog, nullptr);
        for (const int size : {ICON_SMALL, ICON_BIG}) {
            EXPECT_NE(::SendMessageW(window.handle(), WM_GETICON, static_cast<WPARAM>(size), 0), 0)
                << layout.id << (size == ICON_SMALL ? " small" : " big");
        }
    }
}

TEST_F(Win32DialogWindowTest, BordersStayFlat) {
    test::BareDialog dialog(platform, IDD_BACKGROUND);
    Win32DialogWindow window(dialog, nullptr);
    const HWND red = window.ControlWindow(background::IDC_RED);
    EXPECT_FALSE(::GetWindowLongPtrW(red, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    EXPECT_TRUE(::GetWindowLongPtrW(red, GWL_STYLE) & WS_BORDER);
}

TEST_F(Win32DialogWindowTest, WhatTheProgramSetsNotifiesNothingAndWhatIsTypedDoes) {
    RecordingDialog dialog(platform, IDD_TITLE);
    Win32DialogWindow window(dialog, nullptr);
    const ShownDialog shown(dialog, window);
    dialog.notifications.clear();
    window.SetText(title::IDC_TITLE, "set by the program");
    window.SetCheck(title::IDC_HORIZONTAL_LINE, 0);
    EXPECT_TRUE(dialog.notifications.empty());
    const HWND edit = window.ControlWindow(title::IDC_TITLE);
    ::SendMessageW(edit, EM_SETSEL, 18, 18);
    ::SendMessageW(edit, WM_CHAR, L'!', 0);
    ASSERT_EQ(dialog.notifications.size(), 1u);
    EXPECT_EQ(dialog.notifications[0].first, title::IDC_TITLE);
    EXPECT_EQ(dialog.notifications[0].second, Notification::Changed);
    EXPECT_EQ(window.Text(title::IDC_TITLE), "set by the program!");
}

TEST_F(Win32DialogWindowTest, EditsHoldTextByTheProgramsRules) {
    test::BareDialog dialog(platform, IDD_PARAGRAPH);
    Win32DialogWindow window(dialog, nullptr);
    struct TextCase {
        const char* what;
        std::string given;
        std::string held;
    };
    const TextCase cases[] = {
        {"line breaks as CR LF", "one\ntwo\r\nthree", "one\r\ntwo\r\nthree"},
        {"a stray byte as it was given", "caf\xE9 au lait", "caf\xE9 au lait"},
        {"up to a NUL", std::string("kept\0lost", 9), "kept"},
        // The program's text is held whole, however long; the user may type no more.
        {"longer than an edit takes", std::string(kEditTextLimit + 10, 'x'),
         std::string(kEditTextLimit + 10, 'x')},
    };
    for (const TextCase& c : cases) {
        window.SetText(paragraph::IDC_PARAGRAPH_TEXT, c.given);
        EXPECT_EQ(window.Text(paragraph::IDC_PARAGRAPH_TEXT), c.held) << c.what;
    }
    EXPECT_EQ(
        ::SendMessageW(window.ControlWindow(paragraph::IDC_PARAGRAPH_TEXT), EM_GETLIMITTEXT, 0, 0),
        static_cast<LRESULT>(kEditTextLimit));
}

TEST_F(Win32DialogWindowTest, ASingleLineEditIsCutAtTheEditLimit) {
    test::BareDialog dialog(platform, IDD_TITLE);
    Win32DialogWindow window(dialog, nullptr);
    window.SetText(title::IDC_TITLE, std::string(kEditTextLimit + 10, 'x'));
    EXPECT_EQ(window.Text(title::IDC_TITLE).size(), kEditTextLimit);
    EXPECT_EQ(::GetWindowTextLengthW(window.ControlWindow(title::IDC_TITLE)),
              static_cast<int>(kEditTextLimit));
}

TEST_F(Win32DialogWindowTest, AListBoxKeepsItsItemsBytesAndShowsEachOnOneLine) {
    test::BareDialog dialog(platform, IDD_BULLETS);
    Win32DialogWindow window(dialog, nullptr);
    const int list = bullets::IDC_BULLET_LIST;
    EXPECT_EQ(window.ListInsert(list, -1, "two\r\nlines"), 0);
    EXPECT_EQ(window.ListInsert(list, 0, "caf\xE9"), 0);
    EXPECT_EQ(window.ListInsert(list, 5, "past the end"), -1);
    EXPECT_EQ(window.ListCount(list), 2);
    EXPECT_EQ(window.ListText(list, 0), "caf\xE9");
    EXPECT_EQ(window.ListText(list, 1), "two\r\nlines");
    wchar_t shown[64] = {};
    ::SendMessageW(window.ControlWindow(list), LB_GETTEXT, 1, reinterpret_cast<LPARAM>(shown));
    EXPECT_EQ(std::wstring(shown), L"two lines");
    window.ListSelect(list, 1);
    EXPECT_EQ(window.ListSelection(list), 1);
    window.ListDelete(list, 1);
    EXPECT_EQ(window.ListSelection(list), -1);
    EXPECT_EQ(window.ListCount(list), 1);
    EXPECT_EQ(window.ListText(list, 1), "");
}

// Presses a key on the control that has the focus, through the modal loop.
void PressKey(WPARAM key) { ::PostMessageW(::GetFocus(), WM_KEYDOWN, key, 1); }

TEST_F(Win32DialogWindowTest, EnterInALineEditPressesTheDefaultButton) {
    RecordingDialog dialog(platform, IDD_TITLE);
    ui.onShown = [](Win32DialogWindow& window) {
        EXPECT_EQ(window.Focus(), title::IDC_TITLE);
        PressKey(VK_RETURN);
    };
    EXPECT_EQ(ui.RunModal(dialog), IDC_NEXT);
}

// Holds Ctrl down, as the thread's keyboard state tells it, while it lives.
class CtrlHeld {
public:
    CtrlHeld() { SetCtrl(0x80); }
    ~CtrlHeld() { SetCtrl(0); }
    CtrlHeld(const CtrlHeld&) = delete;
    CtrlHeld& operator=(const CtrlHeld&) = delete;

private:
    static void SetCtrl(BYTE state) {
        BYTE keys[256];
        ::GetKeyboardState(keys);
        keys[VK_CONTROL] = state;
        ::SetKeyboardState(keys);
    }
};

// The bullet's edit leaves Enter to OK; Ctrl+Enter breaks its line, as in any multi-line edit.
TEST_F(Win32DialogWindowTest, CtrlEnterBreaksTheLineOfAnEditThatLeavesEnterToTheDefaultButton) {
    test::BareDialog dialog(platform, IDD_BULLET_TEXT);
    constexpr int kBullet = bullet_text::IDC_BULLET_TEXT;
    std::optional<CtrlHeld> ctrl;
    std::string afterCtrlEnter;
    ui.onShown = [&](Win32DialogWindow& window) {
        window.SetFocus(kBullet);
        window.SetText(kBullet, "first");
        ::SendMessageW(window.ControlWindow(kBullet), EM_SETSEL, 5, 5);
        ctrl.emplace();
        PressKey(VK_RETURN);
        // The line break comes as a character once the key is read, then plain Enter.
        ui.PostMessage([&] {
            ui.PostMessage([&] {
                afterCtrlEnter = window.Text(kBullet);
                ctrl.reset();
                PressKey(VK_RETURN);
            });
        });
    };
    EXPECT_EQ(ui.RunModal(dialog), IDOK);
    EXPECT_EQ(afterCtrlEnter, "first\r\n");
}

TEST_F(Win32DialogWindowTest, EnterInTheParagraphBreaksTheLineAndPressesNothing) {
    RecordingDialog dialog(platform, IDD_PARAGRAPH);
    Win32DialogWindow* shown = nullptr;
    std::string text;
    ui.onShown = [&](Win32DialogWindow& window) {
        shown = &window;
        window.SetFocus(paragraph::IDC_PARAGRAPH_TEXT);
        window.SetText(paragraph::IDC_PARAGRAPH_TEXT, "first");
        ::SendMessageW(window.ControlWindow(paragraph::IDC_PARAGRAPH_TEXT), EM_SETSEL, 5, 5);
        dialog.notifications.clear();
        PressKey(VK_RETURN);
        // The line break comes as a character once the key is read; Next is clicked after it.
        ui.PostMessage(
            [&window] { ::PostMessageW(window.ControlWindow(IDC_NEXT), BM_CLICK, 0, 0); });
    };
    dialog.onNext = [&] { text = shown->Text(paragraph::IDC_PARAGRAPH_TEXT); };
    EXPECT_EQ(ui.RunModal(dialog), IDC_NEXT);
    EXPECT_EQ(text, "first\r\n");
    ASSERT_EQ(dialog.notifications.size(), 2u);
    EXPECT_EQ(dialog.notifications[0].first, paragraph::IDC_PARAGRAPH_TEXT);
    EXPECT_EQ(dialog.notifications[0].second, Notification::Changed);
    EXPECT_EQ(dialog.notifications[1].first, IDC_NEXT);
}

TEST_F(Win32DialogWindowTest, AnArrowKeyChecksTheNextRadioButtonAndClicksItOnce) {
    RecordingDialog dialog(platform, IDD_BACKGROUND);
    int focus = -1;
    ui.onShown = [&](Win32DialogWindow& window) {
        window.SetCheck(background::IDC_DEFAULT_BACKGROUND, 1);
        window.SetFocus(background::IDC_DEFAULT_BACKGROUND);
        dialog.notifications.clear();
        PressKey(VK_DOWN);
        ::PostMessageW(window.ControlWindow(IDC_NEXT), BM_CLICK, 0, 0);
    };
    dialog.onNext = [&] { focus = ::GetDlgCtrlID(::GetFocus()); };
    EXPECT_EQ(ui.RunModal(dialog), IDC_NEXT);
    ASSERT_EQ(dialog.notifications.size(), 2u);
    EXPECT_EQ(dialog.notifications[0].first, background::IDC_COLOR_CYCLING);
    EXPECT_EQ(focus, IDC_NEXT);  // where the click of Next put it
}

// The requests to show where the focus is that reach a window while this lives. Windows hides
// the focus until the keyboard is used (Wine shows it all along, so the request is what a test
// there can see).
class FocusCueRequests {
public:
    explicit FocusCueRequests(HWND window) {
        watched_ = window;
        count_ = 0;
        hook_ = ::SetWindowsHookExW(WH_CALLWNDPROC, &Watch, nullptr, ::GetCurrentThreadId());
    }
    ~FocusCueRequests() { ::UnhookWindowsHookEx(hook_); }
    FocusCueRequests(const FocusCueRequests&) = delete;
    FocusCueRequests& operator=(const FocusCueRequests&) = delete;

    int count() const { return count_; }

private:
    static LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam) {
        const auto& call = *reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && call.hwnd == watched_ && call.message == WM_CHANGEUISTATE &&
            call.wParam == MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS)) {
            ++count_;
        }
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline HWND watched_ = nullptr;
    static inline int count_ = 0;
    HHOOK hook_;
};

// The dialog manager shows where the focus is for the keys it takes; the arrow keys and Enter,
// which the program takes before it, show it too.
TEST_F(Win32DialogWindowTest, TheKeysThatTheProgramTakesShowWhereTheFocusIs) {
    struct KeyCase {
        const char* what;
        int templateId;
        int focus;
        WPARAM key;
    };
    const KeyCase keys[] = {
        {"an arrow onto a radio button", IDD_BACKGROUND, background::IDC_DEFAULT_BACKGROUND,
         VK_DOWN},
        {"Enter in the paragraph", IDD_PARAGRAPH, paragraph::IDC_PARAGRAPH_TEXT, VK_RETURN},
    };
    for (const KeyCase& c : keys) {
        RecordingDialog dialog(platform, c.templateId);
        std::optional<FocusCueRequests> requests;
        int requested = 0;
        ui.onShown = [&](Win32DialogWindow& window) {
            window.SetFocus(c.focus);
            requests.emplace(window.handle());
            PressKey(c.key);
            ui.PostMessage([&] {
                requested = requests->count();
                window.End(IDOK);
            });
        };
        EXPECT_EQ(ui.RunModal(dialog), IDOK) << c.what;
        EXPECT_GE(requested, 1) << c.what;
    }
}

// The dialog manager's Tab, through the tab stops that the program's rules leave: in template
// order, wrapping, and never to a radio button, not even the one just checked. The system gives a
// radio button a tab stop whenever it is checked, by the program, a click or an arrow key.
TEST_F(Win32DialogWindowTest, TabGoesThroughTheTabStopsInTemplateOrderAndNeverToARadioButton) {
    struct CheckCase {
        const char* name;
        std::function<void(Win32DialogWindow&)> check;
        int checked;
    };
    const CheckCase cases[] = {
        {"checked by the program",
         [](Win32DialogWindow& window) { window.SetCheck(background::IDC_RGB_COLOR, 1); },
         background::IDC_RGB_COLOR},
        {"clicked",
         [](Win32DialogWindow& window) {
             ::SendMessageW(window.ControlWindow(background::IDC_IMAGE_CHOICE), BM_CLICK, 0, 0);
         },
         background::IDC_IMAGE_CHOICE},
        {"reached by an arrow key",
         [](Win32DialogWindow& window) {
             window.SetFocus(background::IDC_DEFAULT_BACKGROUND);
             PressKey(VK_DOWN);
         },
         background::IDC_COLOR_CYCLING},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDialog dialog(platform, IDD_BACKGROUND);
        const DialogTemplate& layout = dialog.dialogTemplate();
        std::vector<int> stops;
        for (const ControlTemplate& control : layout.controls) {
            if (control.Has(style::TabStop) && !control.Has(style::Disabled) &&
                control.kind != ControlKind::RadioButton) {
                stops.push_back(control.id);
            }
        }
        ASSERT_FALSE(stops.empty());
        std::vector<int> visited;
        int checked = 0;
        std::function<void()> step;
        Win32DialogWindow* shown = nullptr;
        step = [&] {
            visited.push_back(::GetDlgCtrlID(::GetFocus()));
            if (visited.size() > stops.size()) {
                checked = shown->Check(c.checked);
                shown->End(IDOK);
                return;
            }
            PressKey(VK_TAB);
            ui.PostMessage(step);
        };
        ui.onShown = [&](Win32DialogWindow& window) {
            shown = &window;
            c.check(window);
            // After the check's own messages.
            ui.PostMessage([&] {
                shown->SetFocus(stops.front());
                ui.PostMessage(step);
            });
        };
        EXPECT_EQ(ui.RunModal(dialog), IDOK);
        EXPECT_EQ(checked, 1);
        std::vector<int> expected = stops;
        expected.push_back(stops.front());
        EXPECT_EQ(visited, expected);
    }
}

TEST_F(Win32DialogWindowTest, EscapeAndCloseGoToTheDialogsCancel) {
    struct Way {
        const char* what;
        int templateId;
        std::function<void(Win32DialogWindow&)> take;
    };
    const Way ways[] = {
        {"Escape", IDD_TITLE, [](Win32DialogWindow&) { PressKey(VK_ESCAPE); }},
        // A multi-line edit would close the window itself.
        {"Escape in the paragraph", IDD_PARAGRAPH,
         [](Win32DialogWindow& window) {
             window.SetFocus(paragraph::IDC_PARAGRAPH_TEXT);
             PressKey(VK_ESCAPE);
         }},
        {"Close", IDD_TITLE,
         [](Win32DialogWindow& window) { ::PostMessageW(window.handle(), WM_CLOSE, 0, 0); }},
    };
    for (const Way& way : ways) {
        RecordingDialog dialog(platform, way.templateId);
        ui.onShown = way.take;
        EXPECT_EQ(ui.RunModal(dialog), IDCANCEL) << way.what;
        ASSERT_EQ(dialog.notifications.size(), 1u) << way.what;
        EXPECT_EQ(dialog.notifications[0].first, IDCANCEL) << way.what;
    }
}

// While the colour dialog is open, the page behind it is disabled, as under a message box: it
// takes no click, neither then nor once the colour dialog has closed.
TEST_F(Win32DialogWindowTest, TheColourDialogIsModalToThePage) {
    class ColourPage final : public Dialog {
    public:
        explicit ColourPage(Platform& platform) : Dialog(platform, IDD_BACKGROUND) {}

    protected:
        bool OnCommand(int controlId, Notification notification) override {
            if (controlId == background::IDC_SELECT_COLOR) platform().ui.ChooseColor();
            return Dialog::OnCommand(controlId, notification);
        }
    };
    ColourPage page(platform);
    bool chooserCame = false;
    bool pageEnabledBehind = true;
    ui.onShown = [&](Win32DialogWindow& window) {
        ui.PostMessage([&] {
            const HWND chooser = ::GetActiveWindow();
            chooserCame = chooser != window.handle();
            pageEnabledBehind = ::IsWindowEnabled(window.handle()) != FALSE;
            ::PostMessageW(chooser, WM_COMMAND, IDCANCEL, 0);
        });
        ::SendMessageW(window.ControlWindow(background::IDC_SELECT_COLOR), BM_CLICK, 0, 0);
        EXPECT_TRUE(::IsWindowEnabled(window.handle())) << "the page stays disabled";
        window.End(IDOK);
    };
    EXPECT_EQ(ui.RunModal(page), IDOK);
    EXPECT_TRUE(chooserCame);
    EXPECT_FALSE(pageEnabledBehind);
}

TEST_F(Win32DialogWindowTest, WhatAHandlerThrowsEndsTheDialogAndGoesOnFromTheModalCall) {
    RecordingDialog dialog(platform, IDD_TITLE);
    dialog.onNext = [] { throw std::runtime_error("from the handler"); };
    ui.onShown = [](Win32DialogWindow& window) {
        ::SendMessageW(window.ControlWindow(IDC_NEXT), BM_CLICK, 0, 0);
    };
    try {
        ui.RunModal(dialog);
        ADD_FAILURE() << "the modal call returned";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "from the handler");
    }
}

TEST_F(Win32DialogWindowTest, TheMessageLoopRunsPostedMessagesUntilItIsQuit) {
    std::vector<int> ran;
    ui.PostMessage([&] { ran.push_back(1); });
    ui.PostMessage([&] {
        ran.push_back(2);
        ui.QuitMessageLoop(3);
    });
    EXPECT_EQ(ui.RunMessageLoop(), 3);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));

    ui.PostMessage([] { throw std::runtime_error("from a posted message"); });
    try {
        ui.RunMessageLoop();
        ADD_FAILURE() << "the message loop returned";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "from a posted message");
    }
}

// A request to end the run stays for the rest of the process: this test runs in a process of
// its own (tests/Windows.cmake).
TEST_F(Win32DialogWindowTest, ARequestToEndTheRunEndsTheModalLoopWithInterrupted) {
    RecordingDialog dialog(platform, IDD_TITLE);
    // As from the console's handler, on a thread of its own.
    ui.onShown = [](Win32DialogWindow&) { std::thread([] { RequestInterruption(15); }).join(); };
    try {
        ui.RunModal(dialog);
        ADD_FAILURE() << "the modal call returned";
    } catch (const Interrupted& interrupted) {
        EXPECT_EQ(interrupted.signal, 15);
    }
    EXPECT_TRUE(dialog.notifications.empty()) << "the dialog's Cancel was asked";
}

// Acts on a common dialog of this caption once it is on screen, from within the dialog's own
// loop: it looks again each time the loop has run its other messages, for ten seconds at most.
class CommonDialogWatch {
public:
    CommonDialogWatch(Win32Ui& ui, std::wstring caption, std::function<void(HWND)> act)
        : ui_(ui),
          caption_(std::move(caption)),
          act_(std::move(act)),
          until_(::GetTickCount() + 10000) {
        ui_.PostMessage([this] { Look(); });
    }

private:
    void Look() {
        if (HWND found = ::FindWindowW(L"#32770", caption_.c_str())) {
            act_(found);
        } else if (::GetTickCount() > until_) {
            ADD_FAILURE() << "no dialog " << Utf8Text(caption_) << " came";
        } else {
            ui_.PostMessage([this] { Look(); });
        }
    }

    Win32Ui& ui_;
    std::wstring caption_;
    std::function<void(HWND)> act_;
    DWORD until_;
};

// The file name field of an open or save dialog.
constexpr int kFileNameField = 0x047c;
// The colour dialog's fields for red, green and blue.
constexpr int kRedField = 706;
constexpr int kGreenField = 707;
constexpr int kBlueField = 708;

std::string TemporaryFolder() {
    wchar_t folder[MAX_PATH];
    const DWORD length = ::GetTempPathW(MAX_PATH, folder);
    return Utf8Text(std::wstring(folder, length));
}

TEST_F(Win32DialogWindowTest, TheSaveDialogStartsFromItsNameAndCompletesTheDefaultExtension) {
    FileDialogRequest request;
    request.mode = FileDialogMode::Save;
    request.defaultExtension = "*.HTM";
    request.initialName = "homepage.htm";
    request.flags = kHideReadOnly | kOverwritePrompt;
    request.filter = "HTML Files (*.HTM)|*.htm||";
    const std::string typed = TemporaryFolder() + "quillmaker-save-test";
    std::string shownName;
    const CommonDialogWatch watch(ui, L"Save As", [&](HWND dialog) {
        wchar_t name[MAX_PATH] = {};
        ::GetDlgItemTextW(dialog, kFileNameField, name, MAX_PATH);
        shownName = Utf8Text(name);
        ::SetDlgItemTextW(dialog, kFileNameField, WideText(typed).c_str());
        ::PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    });
    const std::optional<std::string> chosen = ui.ChooseFile(request);
    EXPECT_EQ(shownName, "homepage.htm");
    ASSERT_TRUE(chosen.has_value());
    // The system completes the name from the filter's pattern or the default extension, either
    // case: file names here match in any case.
    EXPECT_EQ(::CompareStringOrdinal(WideText(*chosen).c_str(), -1,
                                     WideText(typed + ".htm").c_str(), -1, TRUE),
              CSTR_EQUAL)
        << *chosen;
}

TEST_F(Win32DialogWindowTest, ACancelledCommonDialogChoosesNothing) {
    FileDialogRequest request;
    request.filter = "GIF images (*.GIF)|*.gif||";
    const CommonDialogWatch fileWatch(
        ui, L"Open", [](HWND dialog) { ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0); });
    EXPECT_FALSE(ui.ChooseFile(request).has_value());
    const CommonDialogWatch colorWatch(
        ui, L"Color", [](HWND dialog) { ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0); });
    EXPECT_FALSE(ui.ChooseColor().has_value());
}

TEST_F(Win32DialogWindowTest, TheColorDialogGivesTheColourChosen) {
    const CommonDialogWatch watch(ui, L"Color", [](HWND dialog) {
        ::SetDlgItemInt(dialog, kRedField, 12, FALSE);
        ::SetDlgItemInt(dialog, kGreenField, 34, FALSE);
        ::SetDlgItemInt(dialog, kBlueField, 56, FALSE);
        ::PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    });
    const std::optional<Rgb> chosen = ui.ChooseColor();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->red, 12);
    EXPECT_EQ(chosen->green, 34);
    EXPECT_EQ(chosen->blue, 56);
}

// The pictures are embedded in this test as in the program.
TEST(Win32Pictures, EachPictureComesAtItsOwnSizeAndTwiceItFrom144Dpi) {
    struct PictureCase {
        const char* name;
        unsigned dpi;
        LONG width;
        LONG height;
    };
    const PictureCase cases[] = {
        {"INTROU", 96, 165, 317},  {"INTROU", 120, 165, 317},
        {"INTROU", 144, 330, 634},  // kept top row first
        {"UPD", 96, 26, 23},       {"UPD", 192, 52, 46},
    };
    for (const PictureCase& c : cases) {
        const Picture picture(c.name, c.dpi);
        ASSERT_FALSE(picture.empty()) << c.name << " at " << c.dpi;
        EXPECT_EQ(picture.size().cx, c.width) << c.name << " at " << c.dpi;
        EXPECT_EQ(picture.size().cy, c.height) << c.name << " at " << c.dpi;
    }
    EXPECT_TRUE(Picture("INTROD", 96).empty());  // a panel has no pressed picture
}

TEST(Win32Pictures, TheDoubleSizePictureShowsTheSameImageAsTheSingleOne) {
    // Drawn at the panel's own size, both give the same colours at the top and the bottom of
    // the panel's ground: the rows of either are read the right way up.
    auto middleColour = [](unsigned dpi) {
        const Picture picture("INTROU", dpi);
        HDC screen = ::GetDC(nullptr);
        HDC dc = ::CreateCompatibleDC(screen);
        HBITMAP target = ::CreateCompatibleBitmap(screen, 165, 317);
        HGDIOBJ previous = ::SelectObject(dc, target);
        picture.Draw(dc, RECT{0, 0, 165, 317});
        const COLORREF top = ::GetPixel(dc, 82, 8);
        const COLORREF bottom = ::GetPixel(dc, 82, 308);
        ::SelectObject(dc, previous);
        ::DeleteObject(target);
        ::DeleteDC(dc);
        ::ReleaseDC(nullptr, screen);
        return std::pair{top, bottom};
    };
    const auto single = middleColour(96);
    // Two points that differ, so that a picture upside down shows.
    EXPECT_NE(single.first, single.second);
    EXPECT_EQ(middleColour(192), single);
}

TEST(Win32Pictures, TheIconsAreMadeFromTheirPngData) {
    for (const char* name : {"ICON211", "ICON212", "ICON213"}) {
        for (const unsigned dpi : {96u, 144u}) {
            HICON icon = LoadProgramIcon(name, dpi, 32);
            EXPECT_NE(icon, nullptr) << name << " at " << dpi;
            if (icon != nullptr) ::DestroyIcon(icon);
        }
    }
}

// A literal's characters, its NULs among them, without the one that ends it.
template <std::size_t N>
std::wstring WithNuls(const wchar_t (&text)[N]) {
    return std::wstring(text, N - 1);
}

TEST(Win32Filter, ABarSeparatedFilterBecomesTheSystemsNulSeparatedOne) {
    EXPECT_EQ(ToSystemFilter("GIF images (*.GIF)|*.gif||"),
              WithNuls(L"GIF images (*.GIF)\0*.gif\0\0"));
    EXPECT_EQ(ToSystemFilter("A|*.a|B|*.b;*.c||ignored"), WithNuls(L"A\0*.a\0B\0*.b;*.c\0\0"));
}

}  // namespace
}  // namespace qm
