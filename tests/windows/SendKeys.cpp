// The key sender: types keys into the foreground window through SendInput, as a user would.
//
//   send-keys.exe [--caption TEXT] [--timeout MILLISECONDS] STEP...
//
// With --caption it first waits up to the timeout (default 10000) for a visible top-level window
// of that caption and brings it to the foreground. Each STEP is a key, with modifiers joined by
// "+" (Tab, Shift+Tab, Alt+N, Ctrl+Home, Enter, Escape, Space, Up, F1, a letter or a digit), or
// "text:CHARACTERS" to type the characters themselves. Names are read in any case. Every step is
// read before any is sent. Exit status 0; 1 when the window did not come in time; 2 for a wrong
// command line.

#include "shell/win32/WindowsApi.h"
#include "windows/CommandLineNumbers.h"

#include <cstdio>
#include <cwctype>
#include <optional>
#include <string>
#include <vector>

namespace {

struct NamedKey {
    const wchar_t* name;
    WORD key;
};

constexpr NamedKey kKeys[] = {
    {L"tab", VK_TAB},        {L"enter", VK_RETURN},  {L"escape", VK_ESCAPE}, {L"space", VK_SPACE},
    {L"backspace", VK_BACK}, {L"delete", VK_DELETE}, {L"up", VK_UP},         {L"down", VK_DOWN},
    {L"left", VK_LEFT},      {L"right", VK_RIGHT},   {L"home", VK_HOME},     {L"end", VK_END},
    {L"pageup", VK_PRIOR},   {L"pagedown", VK_NEXT}, {L"alt", VK_MENU},      {L"shift", VK_SHIFT},
    {L"ctrl", VK_CONTROL},
};

std::wstring Lower(std::wstring text) {
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
    return text;
}

std::optional<WORD> KeyNamed(const std::wstring& name) {
    const std::wstring lower = Lower(name);
    for (const NamedKey& key : kKeys) {
        if (lower == key.name) return key.key;
    }
    if (lower.size() == 1 && std::iswalnum(lower[0])) {
        return static_cast<WORD>(std::towupper(lower[0]));
    }
    if (lower.size() >= 2 && lower.size() <= 3 && lower[0] == L'f') {
        const auto number = qm::test::CommandLineNumber(lower.substr(1));
        if (number && *number >= 1 && *number <= 12) {
            return static_cast<WORD>(VK_F1 + *number - 1);
        }
    }
    return std::nullopt;
}

INPUT KeyInput(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(::MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

INPUT CharacterInput(wchar_t c, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wScan = static_cast<WORD>(c);
    input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
    return input;
}

// "Ctrl+Shift+End": the keys down in order, then up in the reverse order.
bool AddChord(const std::wstring& step, std::vector<INPUT>& inputs) {
    std::vector<WORD> keys;
    std::size_t start = 0;
    for (;;) {
        const std::size_t plus = step.find(L'+', start);
        const std::optional<WORD> key = KeyNamed(step.substr(start, plus - start));
        if (!key) return false;
        keys.push_back(*key);
        if (plus == std::wstring::npos) break;
        start = plus + 1;
    }
    for (const WORD key : keys) inputs.push_back(KeyInput(key, false));
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        inputs.push_back(KeyInput(*key, true));
    return true;
}

bool AddStep(const std::wstring& step, std::vector<INPUT>& inputs) {
    const std::wstring textPrefix = L"text:";
    if (step.compare(0, textPrefix.size(), textPrefix) != 0) return AddChord(step, inputs);
    for (const wchar_t c : step.substr(textPrefix.size())) {
        inputs.push_back(CharacterInput(c, false));
        inputs.push_back(CharacterInput(c, true));
    }
    return true;
}

// Polls until the window of that caption is there and in the foreground, or the time is up.
bool BringForward(const std::wstring& caption, DWORD timeout) {
    const ULONGLONG deadline = ::GetTickCount64() + timeout;
    for (;;) {
        const HWND window = ::FindWindowW(nullptr, caption.c_str());
        if (window != nullptr && ::IsWindowVisible(window)) {
            if (::GetForegroundWindow() == window) return true;
            ::SetForegroundWindow(window);
        }
        if (::GetTickCount64() >= deadline) return false;
        ::Sleep(20);
    }
}

int Usage(const std::wstring& wrong) {
    std::fwprintf(stderr,
                  L"send-keys: cannot read \"%ls\"\n"
                  L"usage: send-keys [--caption TEXT] [--timeout MILLISECONDS] STEP...\n",
                  wrong.c_str());
    return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    std::wstring caption;
    DWORD timeout = 10000;
    std::vector<INPUT> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::wstring argument = argv[i];
        if ((argument == L"--caption" || argument == L"--timeout") && i + 1 < argc) {
            const std::wstring value = argv[++i];
            const auto number = qm::test::CommandLineNumber(value);
            if (argument == L"--caption") {
                caption = value;
            } else if (number) {
                timeout = *number;
            } else {
                return Usage(value);
            }
        } else if (!AddStep(argument, inputs)) {
            return Usage(argument);
        }
    }
    if (!caption.empty() && !BringForward(caption, timeout)) {
        std::fwprintf(stderr, L"send-keys: no window \"%ls\" came to the foreground\n",
                      caption.c_str());
        return 1;
    }
    const UINT sent = ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    if (sent != inputs.size()) {
        std::fputs("send-keys: the system took only part of the keys\n", stderr);
        return 1;
    }
    return 0;
}
