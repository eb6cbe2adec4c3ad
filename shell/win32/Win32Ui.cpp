#include "shell/win32/Win32Ui.h"

#include "resources/ResourceIds.h"
#include "shell/Dialog.h"
#include "shell/Interruption.h"
#include "shell/PathRules.h"
#include "shell/ShownDialog.h"
#include "shell/win32/WideText.h"
#include "shell/win32/Win32DialogWindow.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

namespace qm {

namespace {

constexpr wchar_t kMessageWindowClass[] = L"QuillmakerMessages";
constexpr UINT kRunPostedMessage = WM_APP + 1;
// How often the loops look whether the run was asked to end: a request comes on a thread of
// its own, which cannot wake them.
constexpr UINT_PTR kInterruptionTimer = 1;
constexpr UINT kInterruptionCheckMilliseconds = 100;
// The longest full path that the program takes from the file dialog, and its NUL.
constexpr DWORD kPathBufferLength = 260;

UINT IconStyle(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::Warning:
            return MB_ICONWARNING;
        case BoxIcon::Question:
            return MB_ICONQUESTION;
        case BoxIcon::Error:
            return MB_ICONERROR;
    }
    return 0;
}

UINT ButtonStyle(BoxButtons buttons) {
    switch (buttons) {
        case BoxButtons::Ok:
            return MB_OK;
        case BoxButtons::YesNo:
            return MB_YESNO;
        case BoxButtons::YesNoCancel:
            return MB_YESNOCANCEL;
    }
    return MB_OK;
}

void RegisterMessageWindowClass() {
    static const bool registered = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = ::DefWindowProcW;
        windowClass.hInstance = ::GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kMessageWindowClass;
        return ::RegisterClassW(&windowClass) != 0;
    }();
    if (!registered) throw std::runtime_error("the program's message window cannot be made");
}

// The user interface whose observer the thread's input hook tells.
thread_local Win32Ui* watchedUi = nullptr;

bool IsMouseButtonPress(UINT message) {
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONDBLCLK:
        case WM_NCLBUTTONDOWN:
        case WM_NCLBUTTONDBLCLK:
        case WM_NCRBUTTONDOWN:
        case WM_NCMBUTTONDOWN:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::wstring ToSystemFilter(std::string_view filter) {
    std::wstring converted = WideText(filter);
    // Everything after the closing pair of bars is no part of the filter.
    const std::size_t end = converted.find(L"||");
    if (end != std::wstring::npos) converted.resize(end + 1);
    std::replace(converted.begin(), converted.end(), L'|', L'\0');
    converted += L'\0';
    return converted;
}

Win32Ui::Win32Ui() {
    std::fill(std::begin(customColors_), std::end(customColors_), RGB(255, 255, 255));
    RegisterMessageWindowClass();
    messageWindow_ = ::CreateWindowExW(0, kMessageWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                       nullptr, ::GetModuleHandleW(nullptr), nullptr);
    if (messageWindow_ == nullptr) {
        throw std::runtime_error("the program's message window cannot be made");
    }
    ::SetWindowLongPtrW(messageWindow_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ::SetWindowLongPtrW(messageWindow_, GWLP_WNDPROC,
                        reinterpret_cast<LONG_PTR>(&Win32Ui::MessageProcedure));
    ::SetTimer(messageWindow_, kInterruptionTimer, kInterruptionCheckMilliseconds, nullptr);
}

Win32Ui::~Win32Ui() {
    // This class's own: a subclass's part is gone by now.
    Win32Ui::SetObserver(nullptr);
    // Messages still waiting are dropped with the window.
    ::DestroyWindow(messageWindow_);
}

LRESULT CALLBACK Win32Ui::MessageProcedure(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
    auto* self = reinterpret_cast<Win32Ui*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self != nullptr && message == kRunPostedMessage) {
        self->RunPostedMessage();
        return 0;
    }
    if (self != nullptr && message == WM_TIMER && wParam == kInterruptionTimer) {
        if (RequestedInterruption() != 0) self->EndAllLoops();
        return 0;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

void Win32Ui::RunPostedMessage() {
    if (posted_.empty()) return;
    const std::function<void()> message = std::move(posted_.front());
    posted_.pop_front();
    try {
        message();
    } catch (...) {
        messageFailure_ = std::current_exception();
        EndAllLoops();
    }
}

void Win32Ui::EndAllLoops() {
    // Ended as such, not through a dialog's own Cancel, which would ask the user.
    for (const auto& [dialog, window] : openWindows_) window->End(IDCANCEL);
    if (inMessageLoop_) ::PostQuitMessage(0);
}

void Win32Ui::ThrowIfLoopFailed(Win32DialogWindow* window) {
    if (window != nullptr) window->RethrowFailure();
    if (messageFailure_) std::rethrow_exception(std::exchange(messageFailure_, nullptr));
    ThrowIfInterrupted();
}

void Win32Ui::SetObserver(UserActionObserver* observer) {
    observer_ = observer;
    if (inputHook_ != nullptr) ::UnhookWindowsHookEx(std::exchange(inputHook_, nullptr));
    watchedUi = nullptr;
    if (observer == nullptr) return;
    // Every message that any loop of the thread takes passes through the hook first, before
    // the dialog manager or a control sees it.
    inputHook_ =
        ::SetWindowsHookExW(WH_GETMESSAGE, &Win32Ui::WatchInput, nullptr, ::GetCurrentThreadId());
    if (inputHook_ == nullptr) throw std::runtime_error("the keys of the run cannot be watched");
    watchedUi = this;
}

LRESULT CALLBACK Win32Ui::WatchInput(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && wParam == PM_REMOVE && watchedUi != nullptr) {
        watchedUi->TellInput(*reinterpret_cast<const MSG*>(lParam));
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

void Win32Ui::TellInput(const MSG& message) {
    switch (message.message) {
        case WM_KEYDOWN: {
            Win32DialogWindow* window = DialogWindowOf(message.hwnd);
            const bool enter = message.wParam == VK_RETURN;
            const std::optional<ArrowKey> arrow = ArrowKeyOf(message.wParam);
            if (window == nullptr || window->hasEnded() || (!enter && !arrow)) {
                observer_->OtherInput();
            } else {
                observer_->KeyPressed(*window, arrow, window->Focus());
            }
            break;
        }
        case WM_SYSKEYDOWN:
            observer_->OtherInput();
            break;
        case WM_KEYUP:
        case WM_SYSKEYUP:
            observer_->KeyReleased();
            break;
        default:
            if (IsMouseButtonPress(message.message)) observer_->OtherInput();
            break;
    }
}

Win32DialogWindow* Win32Ui::DialogWindowOf(HWND window) const {
    if (window == nullptr) return nullptr;
    for (const auto& [dialog, shown] : openWindows_) {
        if (shown->handle() == window || ::IsChild(shown->handle(), window)) return shown;
    }
    return nullptr;
}

int Win32Ui::RunModal(Dialog& dialog) {
    Win32DialogWindow window(dialog, WindowOf(dialog.owner()));
    const ShownWindows<Win32DialogWindow>::Entry open(openWindows_, dialog, window);
    const ShownDialog shown(dialog, window);
    const ObservedWindow<Win32DialogWindow> observed(observer_, dialog, window);
    return RunWindow(dialog, window);
}

int Win32Ui::RunWindow(Dialog&, Win32DialogWindow& window) {
    ThrowIfLoopFailed();
    const int result = window.RunModalLoop();
    ThrowIfLoopFailed(&window);
    return result;
}

HWND Win32Ui::WindowOf(const Dialog* dialog) const {
    const Win32DialogWindow* window = openWindows_.Find(dialog);
    return window != nullptr ? window->handle() : nullptr;
}

int Win32Ui::MessageBox(std::string_view text, std::string_view caption, BoxIcon icon,
                        BoxButtons buttons) {
    ThrowIfLoopFailed();
    // No owner, yet the dialogs of the run wait for the answer.
    const int result =
        ::MessageBoxW(nullptr, WideText(text).c_str(), WideText(caption).c_str(),
                      IconStyle(icon) | ButtonStyle(buttons) | MB_TASKMODAL | MB_SETFOREGROUND);
    ThrowIfLoopFailed();
    if (observer_ != nullptr) observer_->BoxAnswered(result);
    return result;
}

std::optional<std::string> Win32Ui::ChooseFile(const FileDialogRequest& request) {
    const std::wstring filter = ToSystemFilter(request.filter);
    const std::wstring extension =
        WideText(PathRules::Dos().DefaultSuffix(request.defaultExtension));
    std::wstring path(kPathBufferLength, L'\0');
    const std::wstring initial = WideText(request.initialName);
    std::copy_n(initial.begin(), std::min<std::size_t>(initial.size(), kPathBufferLength - 1),
                path.begin());

    OPENFILENAMEW chooser{};
    chooser.lStructSize = sizeof chooser;
    chooser.hwndOwner = WindowOf(request.owner);
    chooser.lpstrFilter = filter.c_str();
    chooser.nFilterIndex = 1;
    chooser.lpstrFile = path.data();
    chooser.nMaxFile = kPathBufferLength;
    chooser.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    // The current folder is the program's, whatever folder the user looks in.
    chooser.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR;
    if (request.flags & kHideReadOnly) chooser.Flags |= OFN_HIDEREADONLY;
    if (request.flags & kOverwritePrompt) chooser.Flags |= OFN_OVERWRITEPROMPT;

    ThrowIfLoopFailed();
    const bool saving = request.mode == FileDialogMode::Save;
    const BOOL chosen = saving ? ::GetSaveFileNameW(&chooser) : ::GetOpenFileNameW(&chooser);
    ThrowIfLoopFailed();
    std::optional<std::string> chosenPath;
    if (chosen) chosenPath = Utf8Text(path.substr(0, path.find(L'\0')));
    if (observer_ != nullptr) observer_->FileChosen(chosenPath);
    return chosenPath;
}

std::optional<Rgb> Win32Ui::ChooseColor() {
    CHOOSECOLORW chooser{};
    chooser.lStructSize = sizeof chooser;
    // Modal to the dialog on top, which takes no click while the colour is chosen.
    const Win32DialogWindow* top = openWindows_.Top();
    chooser.hwndOwner = top != nullptr ? top->handle() : nullptr;
    chooser.lpCustColors = customColors_;
    chooser.Flags = CC_ANYCOLOR;
    ThrowIfLoopFailed();
    const BOOL chosen = ::ChooseColorW(&chooser);
    ThrowIfLoopFailed();
    std::optional<Rgb> color;
    if (chosen) {
        color = Rgb{GetRValue(chooser.rgbResult), GetGValue(chooser.rgbResult),
                    GetBValue(chooser.rgbResult)};
    }
    if (observer_ != nullptr) observer_->ColorChosen(color);
    return color;
}

void Win32Ui::PostMessage(std::function<void()> message) {
    posted_.push_back(std::move(message));
    ::PostMessageW(messageWindow_, kRunPostedMessage, 0, 0);
}

int Win32Ui::RunMessageLoop() {
    ThrowIfLoopFailed();
    inMessageLoop_ = true;
    MSG message;
    int exitCode = 0;
    while (true) {
        const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            exitCode = static_cast<int>(message.wParam);
            break;
        }
        if (got == -1) break;
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    inMessageLoop_ = false;
    ThrowIfLoopFailed();
    return exitCode;
}

void Win32Ui::QuitMessageLoop(int exitCode) { ::PostQuitMessage(exitCode); }

}  // namespace qm
