#include "shell/win32/Win32DialogWindow.h"

#include "resources/ResourceIds.h"
#include "shell/ArrowKeys.h"
#include "shell/DialogLayout.h"
#include "shell/EditLimit.h"
#include "shell/EnterKey.h"
#include "shell/Interruption.h"
#include "shell/TextRules.h"
#include "shell/UserActionObserver.h"
#include "shell/win32/DialogTemplateBuilder.h"
#include "shell/win32/WideText.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>

namespace qm {

namespace {

// Icons are drawn at their own size, whatever their place in the template.
constexpr int kIconSide = 32;
// The silver of the artwork's palette, in which it draws a button's face.
constexpr COLORREF kArtworkFace = RGB(192, 192, 192);
// How far inside a picture button its focus rectangle is drawn.
constexpr int kFocusInset = 3;

std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// What a list box shows of an item: one line, whatever the item holds.
std::wstring ShownItemText(std::string_view held) {
    std::wstring line = WideText(held);
    std::wstring shown;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at] == L'\r' && at + 1 < line.size() && line[at + 1] == L'\n') continue;
        shown += line[at] == L'\n' || line[at] == L'\r' ? L' ' : line[at];
    }
    return shown;
}

bool IsButton(ControlKind kind) {
    return kind == ControlKind::PushButton || kind == ControlKind::CheckBox ||
           kind == ControlKind::RadioButton || kind == ControlKind::PictureButton;
}

// The white of the flat look, for the dialog's face and the controls on it.
HBRUSH FaceBrush() { return static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)); }

// The messages of the user's keys, mouse buttons and moves, first to last of each range.
struct MessageRange {
    UINT first;
    UINT last;
};
constexpr MessageRange kUserInput[] = {
    {WM_KEYFIRST, WM_KEYLAST},
    {WM_MOUSEFIRST, WM_MOUSELAST},
    {WM_NCMOUSEMOVE, WM_NCXBUTTONDBLCLK},
};

bool IsUserInput(UINT message) {
    return std::any_of(std::begin(kUserInput), std::end(kUserInput), [message](MessageRange range) {
        return message >= range.first && message <= range.last;
    });
}

}  // namespace

std::optional<ArrowKey> ArrowKeyOf(WPARAM key) {
    switch (key) {
        case VK_UP:
            return ArrowKey::Up;
        case VK_DOWN:
            return ArrowKey::Down;
        case VK_LEFT:
            return ArrowKey::Left;
        case VK_RIGHT:
            return ArrowKey::Right;
        default:
            return std::nullopt;
    }
}

Win32DialogWindow::Win32DialogWindow(Dialog& dialog, HWND owner)
    : DialogCore(dialog), owner_(owner) {
    const InMemoryDialogTemplate memory(dialogTemplate());
    window_ = ::CreateDialogIndirectParamW(
        ::GetModuleHandleW(nullptr), static_cast<LPCDLGTEMPLATEW>(memory.data()), owner,
        &Win32DialogWindow::Procedure, reinterpret_cast<LPARAM>(this));
    if (window_ == nullptr) {
        throw std::runtime_error("the window of dialog " + std::to_string(templateId()) +
                                 " cannot be made (error " + std::to_string(::GetLastError()) +
                                 ")");
    }
    RethrowFailure();
}

Win32DialogWindow::~Win32DialogWindow() {
    // The owner takes the activation back before this window goes.
    if (owner_ != nullptr) ::EnableWindow(owner_, TRUE);
    ::DestroyWindow(window_);
    for (Control& control : controls_) {
        if (control.icon != nullptr) ::DestroyIcon(control.icon);
    }
    for (HICON icon : {smallIcon_, bigIcon_}) {
        if (icon != nullptr) ::DestroyIcon(icon);
    }
}

INT_PTR CALLBACK Win32DialogWindow::Procedure(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* self = reinterpret_cast<Win32DialogWindow*>(lParam);
        ::SetWindowLongPtrW(window, DWLP_USER, lParam);
        self->window_ = window;
        self->Shielded([self] { self->TakeControls(); });
        // The dialog gives the default focus itself, once it is initialised.
        return FALSE;
    }
    auto* self = reinterpret_cast<Win32DialogWindow*>(::GetWindowLongPtrW(window, DWLP_USER));
    return self == nullptr ? FALSE : self->Handle(message, wParam, lParam);
}

INT_PTR Win32DialogWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            OnCommand(wParam, lParam);
            return TRUE;
        case WM_CLOSE:
            Perform(UserAction{UserAction::Kind::Close});
            return TRUE;
        case WM_SYSCOLORCHANGE:
            // The buttons' face may have changed with the system's colours.
            ReloadPictureButtons();
            return FALSE;
        case WM_DRAWITEM:
            DrawPictureButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            ::SetBkColor(reinterpret_cast<HDC>(wParam), RGB(255, 255, 255));
            return reinterpret_cast<INT_PTR>(FaceBrush());
        case WM_CTLCOLORDLG:
            return reinterpret_cast<INT_PTR>(FaceBrush());
        default:
            return FALSE;
    }
}

void Win32DialogWindow::TakeControls() {
    HWND child = ::GetWindow(window_, GW_CHILD);
    for (const ControlTemplate& layout : dialogTemplate().controls) {
        if (child == nullptr) throw std::logic_error("the dialog manager made too few controls");
        controls_.push_back(Control{&layout, child, HeldText(layout.text), {}, {}, {}, nullptr});
        child = ::GetWindow(child, GW_HWNDNEXT);
    }
    for (Control& control : controls_) {
        const ControlKind kind = control.layout->kind;
        if (control.layout->Has(style::Border)) FlattenBorder(control.window);
        if (kind == ControlKind::Edit) {
            ::SendMessageW(control.window, EM_SETLIMITTEXT, kEditTextLimit, 0);
        }
        if (kind == ControlKind::Icon) ShowIcon(control);
    }
    KeepRadioButtonsOffTabOrder();
    ShowWindowIcons();
}

void Win32DialogWindow::ShowWindowIcons() {
    const auto dpi = static_cast<UINT>(Dpi());
    smallIcon_ = LoadFileIcon(::GetSystemMetricsForDpi(SM_CXSMICON, dpi));
    bigIcon_ = LoadFileIcon(::GetSystemMetricsForDpi(SM_CXICON, dpi));
    if (smallIcon_ != nullptr) {
        ::SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));
    }
    if (bigIcon_ != nullptr) {
        ::SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_));
    }
}

void Win32DialogWindow::FlattenBorder(HWND control) const {
    // Today's dialog manager turns a border into a sunken edge; the flat look keeps the line.
    const LONG_PTR exStyle = ::GetWindowLongPtrW(control, GWL_EXSTYLE);
    if ((exStyle & WS_EX_CLIENTEDGE) == 0) return;
    ::SetWindowLongPtrW(control, GWL_EXSTYLE, exStyle & ~static_cast<LONG_PTR>(WS_EX_CLIENTEDGE));
    ::SetWindowLongPtrW(control, GWL_STYLE, ::GetWindowLongPtrW(control, GWL_STYLE) | WS_BORDER);
    ::SetWindowPos(control, nullptr, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32DialogWindow::ShowIcon(Control& control) {
    const unsigned dpi = Dpi();
    const int side = ::MulDiv(kIconSide, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
    control.icon = LoadProgramIcon("ICON" + std::string(control.layout->text), dpi, side);
    if (control.icon != nullptr) {
        ::SendMessageW(control.window, STM_SETICON, reinterpret_cast<WPARAM>(control.icon), 0);
    }
}

void Win32DialogWindow::KeepRadioButtonsOffTabOrder() const {
    for (const Control& control : controls_) {
        if (control.layout->kind != ControlKind::RadioButton) continue;
        const LONG_PTR style = ::GetWindowLongPtrW(control.window, GWL_STYLE);
        if (style & WS_TABSTOP) {
            ::SetWindowLongPtrW(control.window, GWL_STYLE,
                                style & ~static_cast<LONG_PTR>(WS_TABSTOP));
        }
    }
}

unsigned Win32DialogWindow::Dpi() const {
    const UINT dpi = ::GetDpiForWindow(window_);
    return dpi == 0 ? USER_DEFAULT_SCREEN_DPI : dpi;
}

void Win32DialogWindow::OnCommand(WPARAM wParam, LPARAM lParam) {
    const auto code = HIWORD(wParam);
    Control* control = ByWindow(reinterpret_cast<HWND>(lParam));
    if (control == nullptr) return;
    const ControlKind kind = control->layout->kind;
    if (code == BN_CLICKED && IsButton(kind)) {
        KeepRadioButtonsOffTabOrder();
        Notify(control->layout->id, Notification::Clicked);
    } else if (code == EN_CHANGE && kind == ControlKind::Edit) {
        Notify(control->layout->id, Notification::Changed);
    }
}

void Win32DialogWindow::DrawPictureButton(const DRAWITEMSTRUCT& item) {
    Control* control = ByWindow(item.hwndItem);
    if (control == nullptr) return;
    const bool down = (item.itemState & ODS_SELECTED) != 0 && !control->pressed.empty();
    const Picture& picture = down ? control->pressed : control->normal;
    if (picture.empty()) {
        ::FillRect(item.hDC, &item.rcItem, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    } else {
        picture.Draw(item.hDC, item.rcItem);
    }
    if (item.itemState & ODS_FOCUS) {
        // Keyboard users see where they are, even on a button that is all picture.
        RECT focus = item.rcItem;
        ::InflateRect(&focus, -kFocusInset, -kFocusInset);
        ::DrawFocusRect(item.hDC, &focus);
    }
}

void Win32DialogWindow::ShowModal() {
    if (owner_ != nullptr) ::EnableWindow(owner_, FALSE);
    ::ShowWindow(window_, SW_SHOW);
    ::SetForegroundWindow(window_);
    shown_ = true;
    if (pendingFocus_ != -1) SetFocus(pendingFocus_);
}

void Win32DialogWindow::RunWaitingMessages() {
    MSG message;
    while (!hasEnded() && ::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (IsUserInput(message.message)) continue;
        if (!Dispatch(message)) break;
    }
}

void DiscardUserInput() {
    MSG message;
    for (const MessageRange range : kUserInput) {
        while (::PeekMessageW(&message, nullptr, range.first, range.last, PM_REMOVE)) {
        }
    }
}

int Win32DialogWindow::RunModalLoop() {
    if (shown_) {
        // Handed to the user after a script played on it, perhaps past a box that took the
        // keyboard: the keys go to it again.
        ::SetForegroundWindow(window_);
    } else {
        ShowModal();
    }
    MSG message;
    while (!hasEnded() && RequestedInterruption() == 0) {
        const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
        if (got == -1 || !Dispatch(message)) break;
    }
    if (owner_ != nullptr) ::EnableWindow(owner_, TRUE);
    return result();
}

bool Win32DialogWindow::Dispatch(MSG& message) {
    if (message.message == WM_QUIT) {
        // The application is to end: the loop that waits for that sees it too.
        ::PostQuitMessage(static_cast<int>(message.wParam));
        End(IDCANCEL);
        return false;
    }
    if (PreTranslate(message) || ::IsDialogMessageW(window_, &message)) return true;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
    return true;
}

bool Win32DialogWindow::PreTranslate(MSG& message) {
    if (message.message != WM_KEYDOWN || hasEnded()) return false;
    if (message.hwnd != window_ && !::IsChild(window_, message.hwnd)) return false;
    if (message.wParam == VK_RETURN) return ShowingTheFocus(TakeEnter(message));
    if (message.wParam == VK_ESCAPE) {
        // Before any control: a multi-line edit would close the window itself.
        Perform(UserAction{UserAction::Kind::Escape});
        return true;
    }
    return ShowingTheFocus(TakeArrow(message.wParam));
}

bool Win32DialogWindow::ShowingTheFocus(bool keyTaken) {
    // The system hides where the focus is until the keyboard is used; the dialog manager shows
    // it for the keys it takes, and these keys never reach it.
    if (keyTaken && !hasEnded()) {
        ::SendMessageW(window_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    }
    return keyTaken;
}

bool Win32DialogWindow::TakeEnter(MSG& message) {
    const bool ctrl = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
    const EnterKeyEffect effect =
        PressEnter(Focus(), ctrl ? EnterKeyWith::Ctrl : EnterKeyWith::Nothing);
    switch (effect.kind) {
        case EnterKeyEffect::Kind::Click:
            // As the dialog manager presses its default button: the focus stays where it is,
            // so that what the user types after a box the press shows goes where it went before.
            ::SendMessageW(window_, WM_COMMAND, MAKEWPARAM(effect.controlId, BN_CLICKED),
                           reinterpret_cast<LPARAM>(At(effect.controlId).window));
            return true;
        case EnterKeyEffect::Kind::LineBreak:
            // Straight to the edit, which takes the key as a line break.
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
            return true;
        case EnterKeyEffect::Kind::None:
            break;
    }
    return true;
}

bool Win32DialogWindow::TakeArrow(WPARAM key) {
    const std::optional<ArrowKey> arrow = ArrowKeyOf(key);
    if (!arrow) return false;
    return PressArrow(*arrow, [this](int id) {
        const HWND control = At(id).window;
        return ::IsWindowEnabled(control) && ::IsWindowVisible(control);
    });
}

Win32DialogWindow::Control* Win32DialogWindow::ByWindow(HWND window) {
    for (Control& control : controls_) {
        if (control.window == window) return &control;
    }
    return nullptr;
}

HWND Win32DialogWindow::ControlWindow(int controlId) const {
    for (const Control& control : controls_) {
        if (controlId != -1 && control.layout->id == controlId) return control.window;
    }
    return nullptr;
}

std::string Win32DialogWindow::Text(int controlId) const {
    const Control& control = At(controlId);
    return KeptText(control.held, Utf8Text(WindowText(control.window)));
}

void Win32DialogWindow::SetText(int controlId, std::string_view text) {
    Control& control = At(controlId);
    control.held = TextHeldBy(*control.layout, text);
    AsProgram([&] { ::SetWindowTextW(control.window, WideText(control.held).c_str()); });
}

int Win32DialogWindow::Check(int controlId) const {
    return ::SendMessageW(At(controlId).window, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
}

void Win32DialogWindow::SetCheck(int controlId, int state) {
    const Control& control = At(controlId);
    AsProgram([&] {
        ::SendMessageW(control.window, BM_SETCHECK, state != 0 ? BST_CHECKED : BST_UNCHECKED, 0);
    });
    KeepRadioButtonsOffTabOrder();
}

bool Win32DialogWindow::IsEnabled(int controlId) const {
    return ::IsWindowEnabled(At(controlId).window) != FALSE;
}

void Win32DialogWindow::Enable(int controlId, bool enabled) {
    ::EnableWindow(At(controlId).window, enabled ? TRUE : FALSE);
}

int Win32DialogWindow::Focus() const {
    if (!shown_) return pendingFocus_;
    const HWND focused = ::GetFocus();
    for (const Control& control : controls_) {
        if (control.window == focused) return control.layout->id;
    }
    return -1;
}

void Win32DialogWindow::SetFocus(int controlId) {
    const HWND control = At(controlId).window;
    if (!shown_) {
        // The window cannot take the focus while it is hidden; it gets it when it is shown.
        pendingFocus_ = controlId;
        return;
    }
    // A radio button that gains the focus would click itself; the program's focus clicks nothing.
    AsProgram([&] { ::SetFocus(control); });
}

void Win32DialogWindow::SelectAllText(int controlId) {
    ::SendMessageW(At(controlId).window, EM_SETSEL, 0, -1);
}

void Win32DialogWindow::Center() {
    RECT frame;
    ::GetWindowRect(window_, &frame);
    const HWND around = owner_ != nullptr ? owner_ : window_;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoW(::MonitorFromWindow(around, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT area = monitor.rcWork;
    RECT centre = area;
    if (owner_ != nullptr) ::GetWindowRect(owner_, &centre);
    const LONG width = frame.right - frame.left;
    const LONG height = frame.bottom - frame.top;
    LONG left = (centre.left + centre.right - width) / 2;
    LONG top = (centre.top + centre.bottom - height) / 2;
    // Kept inside the screen.
    left = std::max(area.left, std::min(left, area.right - width));
    top = std::max(area.top, std::min(top, area.bottom - height));
    ::SetWindowPos(window_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32DialogWindow::ReloadPictureButtons() {
    for (const Control& control : controls_) {
        if (!control.normal.empty()) LoadPictureButton(control.layout->id);
    }
}

void Win32DialogWindow::LoadPictureButton(int controlId) {
    Control& control = At(controlId);
    if (control.layout->kind != ControlKind::PictureButton) return;
    const unsigned dpi = Dpi();
    control.normal = Picture(control.held + "U", dpi);
    control.pressed = Picture(control.held + "D", dpi);
    if (controlId != IDC_PICTURE_PANEL) {
        // The other picture buttons are buttons, drawn on the artwork's silver face: they take
        // the face of the system's buttons beside them.
        const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
        control.normal.Recolour(kArtworkFace, face);
        control.pressed.Recolour(kArtworkFace, face);
    }
    ::InvalidateRect(control.window, nullptr, FALSE);
}

namespace {
void RequireList(const ControlTemplate& layout) {
    if (layout.kind != ControlKind::ListBox) throw std::logic_error("not a list box");
}
}  // namespace

int Win32DialogWindow::ListInsert(int controlId, int index, std::string_view text) {
    Control& control = At(controlId);
    RequireList(*control.layout);
    const int count = ListCount(controlId);
    if (index == -1) index = count;
    if (index < 0 || index > count) return -1;
    std::string held = HeldText(text);
    const LRESULT at = ::SendMessageW(control.window, LB_INSERTSTRING, static_cast<WPARAM>(index),
                                      reinterpret_cast<LPARAM>(ShownItemText(held).c_str()));
    if (at < 0) return -1;
    control.items.insert(control.items.begin() + at, std::move(held));
    return static_cast<int>(at);
}

void Win32DialogWindow::ListDelete(int controlId, int index) {
    Control& control = At(controlId);
    RequireList(*control.layout);
    if (index < 0 || index >= ListCount(controlId)) return;
    ::SendMessageW(control.window, LB_DELETESTRING, static_cast<WPARAM>(index), 0);
    control.items.erase(control.items.begin() + index);
}

int Win32DialogWindow::ListCount(int controlId) const {
    const Control& control = At(controlId);
    RequireList(*control.layout);
    return static_cast<int>(control.items.size());
}

std::string Win32DialogWindow::ListText(int controlId, int index) const {
    const Control& control = At(controlId);
    RequireList(*control.layout);
    if (index < 0 || index >= static_cast<int>(control.items.size())) return {};
    return control.items[static_cast<std::size_t>(index)];
}

int Win32DialogWindow::ListSelection(int controlId) const {
    const Control& control = At(controlId);
    RequireList(*control.layout);
    const LRESULT selected = ::SendMessageW(control.window, LB_GETCURSEL, 0, 0);
    return selected == LB_ERR ? -1 : static_cast<int>(selected);
}

void Win32DialogWindow::ListSelect(int controlId, int index) {
    const Control& control = At(controlId);
    RequireList(*control.layout);
    const bool inList = index >= 0 && index < static_cast<int>(control.items.size());
    ::SendMessageW(control.window, LB_SETCURSEL, static_cast<WPARAM>(inList ? index : -1), 0);
}

}  // namespace qm
