// CTL3D.DLL for Windows: gives the dialogs of a thread the three-dimensional look of the era.
//
// A dialog of the look answers the controls' colour messages before its own dialog procedure
// does: its face, statics and buttons in the system's 3D face colour, edits and lists in the
// window colour. Its bordered edits and list boxes get a sunken edge instead of their one-pixel
// border. Colours are the system's brushes, asked for at each message, so a change of the
// system's colours shows at the next repaint, which a dialog of the look asks for at once.
//
// The entry points, as the program calls them (each returns TRUE when done, FALSE otherwise):
//   BOOL Ctl3dRegister(HINSTANCE instance)       registers an application, by its handle
//   BOOL Ctl3dAutoSubclass(HINSTANCE instance)   every new dialog of the calling thread gets
//                                                the look; the instance must be registered
//   BOOL Ctl3dUnregister(HINSTANCE instance)     the calling thread's dialogs are plain again
//   BOOL Ctl3dColorChange(void)                  repaints the dialogs with the system's colours
//   BOOL Ctl3dSubclassDlgEx(HWND dialog, DWORD)  gives one dialog of the calling thread the
//                                                look; every control gets it, whatever the flags
// The instance handle is only a key: it is compared, never used as a module.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cwchar>
#include <map>
#include <mutex>
#include <set>
#include <vector>

namespace {

constexpr UINT_PTR kSubclassId = 0x3D;

// What the module knows, for every thread of the process.
struct Registry {
    std::mutex lock;
    std::multiset<HINSTANCE> applications;
    std::map<DWORD, HHOOK> hooks;  // by thread
    std::set<HWND> dialogs;
};

Registry& State() {
    static Registry registry;
    return registry;
}

bool HasClass(HWND window, const wchar_t* className) {
    wchar_t name[32] = {};
    return ::GetClassNameW(window, name, 32) > 0 && ::_wcsicmp(name, className) == 0;
}

bool IsDialog(HWND window) { return HasClass(window, L"#32770"); }

bool OnCallingThread(HWND window) {
    return ::GetWindowThreadProcessId(window, nullptr) == ::GetCurrentThreadId();
}

// A bordered edit or list box: its flat border becomes a sunken edge. (The system's dialog
// manager gives one the edge by itself, which a dialog of the flat look takes away again.)
void SinkBorder(HWND control) {
    if (!HasClass(control, L"Edit") && !HasClass(control, L"ListBox")) return;
    const LONG_PTR style = ::GetWindowLongPtrW(control, GWL_STYLE);
    if ((style & WS_BORDER) == 0) return;
    ::SetWindowLongPtrW(control, GWL_STYLE, style & ~static_cast<LONG_PTR>(WS_BORDER));
    ::SetWindowLongPtrW(control, GWL_EXSTYLE,
                        ::GetWindowLongPtrW(control, GWL_EXSTYLE) | WS_EX_CLIENTEDGE);
    ::SetWindowPos(control, nullptr, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SinkChildBorders(HWND dialog) {
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        SinkBorder(child);
    }
}

void Repaint(HWND dialog) {
    ::RedrawWindow(dialog, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

// The colours of one kind of control: the brush that paints its background, and the device
// context's text and background colours to go with it.
LRESULT Colour(HDC context, int background) {
    ::SetTextColor(context, ::GetSysColor(COLOR_WINDOWTEXT));
    ::SetBkColor(context, ::GetSysColor(background));
    return reinterpret_cast<LRESULT>(::GetSysColorBrush(background));
}

void Forget(HWND dialog) {
    Registry& state = State();
    const std::lock_guard<std::mutex> guard(state.lock);
    state.dialogs.erase(dialog);
}

LRESULT CALLBACK ThreeDDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                              DWORD_PTR) {
    const HDC context = reinterpret_cast<HDC>(wParam);
    switch (message) {
        case WM_INITDIALOG: {
            // After the dialog procedure, which may have set the borders of its own.
            const LRESULT result = ::DefSubclassProc(dialog, message, wParam, lParam);
            SinkChildBorders(dialog);
            return result;
        }
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORSCROLLBAR:
            return Colour(context, COLOR_3DFACE);
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
            return Colour(context, COLOR_WINDOW);
        case WM_SYSCOLORCHANGE:
            Repaint(dialog);
            break;
        case WM_NCDESTROY:
            ::RemoveWindowSubclass(dialog, ThreeDDialog, kSubclassId);
            Forget(dialog);
            break;
        default:
            break;
    }
    return ::DefSubclassProc(dialog, message, wParam, lParam);
}

bool Subclass(HWND dialog) {
    if (::SetWindowSubclass(dialog, ThreeDDialog, kSubclassId, 0) == FALSE) return false;
    Registry& state = State();
    const std::lock_guard<std::mutex> guard(state.lock);
    state.dialogs.insert(dialog);
    return true;
}

// Every window the thread creates passes here before its first message: a dialog is subclassed
// while it is still empty, so that its controls and its procedure only ever see the look.
LRESULT CALLBACK WatchCreation(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        const HWND window = reinterpret_cast<HWND>(wParam);
        if (IsDialog(window)) Subclass(window);
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

bool IsRegistered(Registry& state, HINSTANCE instance) {
    return state.applications.find(instance) != state.applications.end();
}

// The calling thread's dialogs of the look; the state's lock is held.
std::vector<HWND> TakeThreadDialogs(Registry& state) {
    std::vector<HWND> taken;
    for (auto it = state.dialogs.begin(); it != state.dialogs.end();) {
        if (OnCallingThread(*it)) {
            taken.push_back(*it);
            it = state.dialogs.erase(it);
        } else {
            ++it;
        }
    }
    return taken;
}

}  // namespace

extern "C" {

BOOL WINAPI Ctl3dRegister(HINSTANCE instance) {
    Registry& state = State();
    const std::lock_guard<std::mutex> guard(state.lock);
    state.applications.insert(instance);
    return TRUE;
}

BOOL WINAPI Ctl3dAutoSubclass(HINSTANCE instance) {
    Registry& state = State();
    const std::lock_guard<std::mutex> guard(state.lock);
    if (!IsRegistered(state, instance)) return FALSE;
    const DWORD thread = ::GetCurrentThreadId();
    if (state.hooks.count(thread) != 0) return TRUE;
    const HHOOK hook = ::SetWindowsHookExW(WH_CBT, WatchCreation, nullptr, thread);
    if (hook == nullptr) return FALSE;
    state.hooks.emplace(thread, hook);
    return TRUE;
}

BOOL WINAPI Ctl3dUnregister(HINSTANCE instance) {
    std::vector<HWND> dialogs;
    {
        Registry& state = State();
        const std::lock_guard<std::mutex> guard(state.lock);
        const auto registered = state.applications.find(instance);
        if (registered == state.applications.end()) return FALSE;
        state.applications.erase(registered);
        const auto hook = state.hooks.find(::GetCurrentThreadId());
        if (hook != state.hooks.end()) {
            ::UnhookWindowsHookEx(hook->second);
            state.hooks.erase(hook);
        }
        dialogs = TakeThreadDialogs(state);
    }
    for (const HWND dialog : dialogs) {
        ::RemoveWindowSubclass(dialog, ThreeDDialog, kSubclassId);
        Repaint(dialog);
    }
    return TRUE;
}

BOOL WINAPI Ctl3dColorChange() {
    std::vector<HWND> dialogs;
    {
        Registry& state = State();
        const std::lock_guard<std::mutex> guard(state.lock);
        dialogs.assign(state.dialogs.begin(), state.dialogs.end());
    }
    std::for_each(dialogs.begin(), dialogs.end(), Repaint);
    return TRUE;
}

BOOL WINAPI Ctl3dSubclassDlgEx(HWND dialog, DWORD) {
    if (::IsWindow(dialog) == FALSE || !IsDialog(dialog) || !OnCallingThread(dialog)) {
        return FALSE;
    }
    if (!Subclass(dialog)) return FALSE;
    SinkChildBorders(dialog);
    Repaint(dialog);
    return TRUE;
}

}  // extern "C"
