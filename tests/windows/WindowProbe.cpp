// The window probe: reads a dialog's controls from outside its process.
//
//   window-probe.exe (--caption TEXT | --process PID | --process PROGRAM.exe)
//                    [--timeout MILLISECONDS]
//
// Waits up to the timeout (default 10000) for a visible, enabled top-level dialog (class
// #32770) with that caption, or of that process: by its Windows process ID, or by its program's
// file name in any case (the first such dialog of any process of that program). It then prints,
// tab-separated, one line for the dialog and one a control in the dialog's Z order:
//
//   dialog  CAPTION  CLIENT-WIDTH  CLIENT-HEIGHT  DPI  DEFAULT-ID
//   ID  CLASS  TEXT  CHECK  ENABLED  FOCUS  DEFAULT  X  Y  WIDTH  HEIGHT
//
// TEXT is UTF-8 with backslash, tab, CR and LF written \\ \t \r \n. CHECK is "checked",
// "unchecked" or "indeterminate" for check boxes and radio buttons, else "-"; ENABLED is
// "enabled" or "disabled"; FOCUS "focus" or "-"; DEFAULT "default" for the dialog's default
// push button (DM_GETDEFID, or a button of the BS_DEFPUSHBUTTON style), else "-". X and Y are
// the control's top left in the dialog's client pixels. DEFAULT-ID is 0 when the dialog has no
// default. Exit status 0; 1 when no such dialog came in time; 2 for a wrong command line.

#include "shell/win32/WideText.h"
#include "shell/win32/WindowsApi.h"
#include "windows/CommandLineNumbers.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <optional>
#include <string>

namespace {

// What to look for: one of the three.
struct Target {
    std::wstring caption;
    DWORD process = 0;
    std::wstring program;
};

constexpr UINT kReplyTimeout = 5000;

void Print(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

std::string Escaped(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '\\':
                escaped += "\\\\";
                break;
            case '\t':
                escaped += "\\t";
                break;
            case '\r':
                escaped += "\\r";
                break;
            case '\n':
                escaped += "\\n";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

// Asks the window itself, so that an edit's text is its text now, from any process.
std::string TextOf(HWND window) {
    DWORD_PTR length = 0;
    if (::SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kReplyTimeout,
                              &length) == 0) {
        return "?";
    }
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    ::SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                          SMTO_ABORTIFHUNG, kReplyTimeout, &copied);
    text.resize(copied);
    return qm::Utf8Text(text);
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    ::GetClassNameW(window, name, 64);
    return name;
}

LONG_PTR ButtonType(HWND control) {
    if (::_wcsicmp(ClassOf(control).c_str(), L"Button") != 0) return -1;
    return ::GetWindowLongPtrW(control, GWL_STYLE) & BS_TYPEMASK;
}

std::string CheckOf(HWND control) {
    switch (ButtonType(control)) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            break;
        default:
            return "-";
    }
    DWORD_PTR state = 0;
    ::SendMessageTimeoutW(control, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, kReplyTimeout, &state);
    if (state == BST_CHECKED) return "checked";
    if (state == BST_INDETERMINATE) return "indeterminate";
    return "unchecked";
}

int DefaultId(HWND dialog) {
    DWORD_PTR reply = 0;
    ::SendMessageTimeoutW(dialog, DM_GETDEFID, 0, 0, SMTO_ABORTIFHUNG, kReplyTimeout, &reply);
    return HIWORD(reply) == DC_HASDEFID ? LOWORD(reply) : 0;
}

HWND FocusOf(HWND dialog) {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    if (::GetGUIThreadInfo(::GetWindowThreadProcessId(dialog, nullptr), &thread) == 0) {
        return nullptr;
    }
    return thread.hwndFocus;
}

void PrintControl(HWND dialog, HWND control, int defaultId, HWND focus) {
    const int id = ::GetDlgCtrlID(control);
    RECT box{};
    ::GetWindowRect(control, &box);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&box), 2);
    const bool isDefault =
        (defaultId != 0 && id == defaultId) || ButtonType(control) == BS_DEFPUSHBUTTON;
    std::string line = std::to_string(id) + '\t' + qm::Utf8Text(ClassOf(control)) + '\t' +
                       Escaped(TextOf(control)) + '\t' + CheckOf(control) + '\t' +
                       (::IsWindowEnabled(control) ? "enabled" : "disabled") + '\t' +
                       (control == focus ? "focus" : "-") + '\t' + (isDefault ? "default" : "-") +
                       '\t' + std::to_string(box.left) + '\t' + std::to_string(box.top) + '\t' +
                       std::to_string(box.right - box.left) + '\t' +
                       std::to_string(box.bottom - box.top) + '\n';
    Print(line);
}

void PrintDialog(HWND dialog) {
    RECT client{};
    ::GetClientRect(dialog, &client);
    const int defaultId = DefaultId(dialog);
    const HDC screen = ::GetDC(dialog);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(dialog, screen);
    Print("dialog\t" + Escaped(TextOf(dialog)) + '\t' + std::to_string(client.right) + '\t' +
          std::to_string(client.bottom) + '\t' + std::to_string(dpi) + '\t' +
          std::to_string(defaultId) + '\n');
    const HWND focus = FocusOf(dialog);
    for (HWND control = ::GetWindow(dialog, GW_CHILD); control != nullptr;
         control = ::GetWindow(control, GW_HWNDNEXT)) {
        PrintControl(dialog, control, defaultId, focus);
    }
}

struct Search {
    const Target* target;
    HWND found = nullptr;
};

// The file name of the program that a process runs; empty when the system does not tell it.
std::wstring ProgramOf(DWORD process) {
    const HANDLE opened = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process);
    if (opened == nullptr) return {};
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = MAX_PATH;
    const bool told = ::QueryFullProcessImageNameW(opened, 0, path.data(), &length) != 0;
    ::CloseHandle(opened);
    if (!told) return {};
    path.resize(length);
    return path.substr(path.find_last_of(L"\\/") + 1);
}

bool Matches(HWND window, const Target& target) {
    if (::IsWindowVisible(window) == FALSE || ::IsWindowEnabled(window) == FALSE) return false;
    if (ClassOf(window) != L"#32770") return false;
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    if (target.process != 0) return process == target.process;
    if (!target.program.empty())
        return ::_wcsicmp(ProgramOf(process).c_str(), target.program.c_str()) == 0;
    wchar_t caption[256] = {};
    ::GetWindowTextW(window, caption, 256);
    return caption == target.caption;
}

BOOL CALLBACK Consider(HWND window, LPARAM searchAddress) {
    auto& search = *reinterpret_cast<Search*>(searchAddress);
    if (!Matches(window, *search.target)) return TRUE;
    search.found = window;
    return FALSE;
}

HWND FindDialog(const Target& target) {
    Search search{&target};
    ::EnumWindows(Consider, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Polls until the dialog is there or the time is up.
HWND WaitForDialog(const Target& target, DWORD timeout) {
    const ULONGLONG deadline = ::GetTickCount64() + timeout;
    for (;;) {
        if (const HWND dialog = FindDialog(target)) return dialog;
        if (::GetTickCount64() >= deadline) return nullptr;
        ::Sleep(20);
    }
}

int Usage() {
    std::fputs(
        "usage: window-probe (--caption TEXT | --process PID | --process PROGRAM.exe)\n"
        "                    [--timeout MILLISECONDS]\n",
        stderr);
    return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    // Lines end in LF alone, as on Linux.
    ::_setmode(::_fileno(stdout), _O_BINARY);
    Target target;
    DWORD timeout = 10000;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::wstring option = argv[i];
        const std::optional<DWORD> number = qm::test::CommandLineNumber(argv[i + 1]);
        if (option == L"--caption") {
            target.caption = argv[i + 1];
        } else if (option == L"--process" && number) {
            if (*number == 0) return Usage();
            target.process = *number;
        } else if (option == L"--process") {
            target.program = argv[i + 1];
        } else if (option == L"--timeout" && number) {
            timeout = *number;
        } else {
            return Usage();
        }
    }
    const int targets = !target.caption.empty() + (target.process != 0) + !target.program.empty();
    if (argc % 2 == 0 || targets != 1) return Usage();
    const HWND dialog = WaitForDialog(target, timeout);
    if (dialog == nullptr) {
        std::fputs("window-probe: no such dialog came\n", stderr);
        return 1;
    }
    PrintDialog(dialog);
    return 0;
}
