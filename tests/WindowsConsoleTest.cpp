// The Windows programs and the console: what they read and show there keeps its characters
// whatever the console's code page, and quillmaker.exe, a program of the graphical subsystem,
// tells what its command line asks where the user sees it: in the file or pipe it was given,
// in the console of the program that started it, else in a box.

#include "app/QuillmakerCommandLine.h"
#include "resources/ResourceIds.h"
#include "shell/win32/WideText.h"
#include "shell/win32/Win32File.h"
#include "shell/win32/WindowsApi.h"
#include "support/PlayerProcess.h"
#include "support/TestFiles.h"
#include "windows/ChildProcess.h"
#include "windows/CommandLineQuoting.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr DWORD kTimeout = 30000;

// A file that is not there, its name not ASCII.
const std::string kMissingScript = "Zo\xC3\xAB's missing script.qms";
const std::string kMissingScriptReason =
    "cannot read '" + kMissingScript + "': " + qm::Win32Reason(ERROR_FILE_NOT_FOUND) + "\n";

std::wstring CommandLine(const std::vector<std::string>& arguments) {
    std::wstring commandLine;
    for (const std::string& argument : arguments) {
        if (!commandLine.empty()) commandLine += L' ';
        commandLine += qm::test::Quoted(qm::WideText(argument));
    }
    return commandLine;
}

STARTUPINFOW DefaultStart() {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    return startup;
}

// Standard handles for a program: none at all, unless they are given.
STARTUPINFOW StandardHandles(HANDLE input = nullptr, HANDLE output = nullptr,
                             HANDLE error = nullptr) {
    STARTUPINFOW startup = DefaultStart();
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = output;
    startup.hStdError = error;
    return startup;
}

// A program the test started, ended by its handle if it still runs at the end.
class Started {
public:
    Started(const std::vector<std::string>& arguments, DWORD flags, STARTUPINFOW startup,
            bool inheritHandles = false) {
        std::wstring commandLine = CommandLine(arguments);
        const std::wstring program = qm::WideText(arguments.front());
        if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr,
                              inheritHandles ? TRUE : FALSE, flags, nullptr, nullptr, &startup,
                              &process_)) {
            process_ = {};
        }
    }
    ~Started() {
        if (process_.hProcess == nullptr) return;
        if (!WaitForExit(0)) ::TerminateProcess(process_.hProcess, 1);
        ::WaitForSingleObject(process_.hProcess, INFINITE);
        ::CloseHandle(process_.hThread);
        ::CloseHandle(process_.hProcess);
    }
    Started(const Started&) = delete;
    Started& operator=(const Started&) = delete;

    DWORD id() const { return process_.dwProcessId; }
    // The exit status, or none when the program has not ended in time.
    std::optional<DWORD> WaitForExit(DWORD timeout = kTimeout) const {
        if (process_.hProcess == nullptr ||
            ::WaitForSingleObject(process_.hProcess, timeout) != WAIT_OBJECT_0) {
            return std::nullopt;
        }
        DWORD status = 0;
        ::GetExitCodeProcess(process_.hProcess, &status);
        return status;
    }

private:
    PROCESS_INFORMATION process_{};
};

// How a program is started in a console.
enum class ConsoleStart {
    // With the console's handles as its standard handles, as a shell starts a console program.
    GivenItsHandles,
    // Joined to the console, yet without handles: a program of the graphical subsystem that is
    // started so is in it already and cannot join it.
    JoinedWithoutHandles,
    // Without the console and without handles, as a program of the graphical subsystem is
    // started from a console on Windows.
    Detached,
};
constexpr ConsoleStart kConsoleStarts[] = {
    ConsoleStart::GivenItsHandles, ConsoleStart::JoinedWithoutHandles, ConsoleStart::Detached};
const char* NameOf(ConsoleStart start) {
    switch (start) {
        case ConsoleStart::GivenItsHandles:
            return "given the console's handles";
        case ConsoleStart::JoinedWithoutHandles:
            return "joined to the console without handles";
        case ConsoleStart::Detached:
            return "detached from the console";
    }
    return "";
}

// A console of the test's own, without a window: the console holder's, which the test joins for
// as long as this lives. Its screen is wide enough that no line of the programs is broken.
class TestConsole {
public:
    TestConsole()
        : holder_({qm::Utf8Text(qm::test::BesideThisProgram(L"hold-console.exe"))},
                  CREATE_NO_WINDOW, DefaultStart()) {
        ::FreeConsole();
        const ULONGLONG deadline = ::GetTickCount64() + kTimeout;
        while (!::AttachConsole(holder_.id()) && ::GetTickCount64() < deadline) ::Sleep(10);
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        input_ =
            ::CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE,
                          FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
        output_ =
            ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                          FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
        ::SetConsoleScreenBufferSize(output_, COORD{kColumns, kRows});
    }
    ~TestConsole() {
        ::CloseHandle(input_);
        ::CloseHandle(output_);
        ::FreeConsole();
    }
    TestConsole(const TestConsole&) = delete;
    TestConsole& operator=(const TestConsole&) = delete;

    bool joined() const { return output_ != INVALID_HANDLE_VALUE; }

    // Types `keys` at the console, an Enter for each line break, before anything reads them.
    void Type(std::wstring_view keys) const {
        std::vector<INPUT_RECORD> records;
        for (const wchar_t key : keys) {
            INPUT_RECORD record{};
            record.EventType = KEY_EVENT;
            record.Event.KeyEvent.wRepeatCount = 1;
            record.Event.KeyEvent.uChar.UnicodeChar = key == L'\n' ? L'\r' : key;
            if (key == L'\n') record.Event.KeyEvent.wVirtualKeyCode = VK_RETURN;
            record.Event.KeyEvent.bKeyDown = TRUE;
            records.push_back(record);
            record.Event.KeyEvent.bKeyDown = FALSE;
            records.push_back(record);
        }
        DWORD written = 0;
        ::WriteConsoleInputW(input_, records.data(), static_cast<DWORD>(records.size()), &written);
    }

    // Starts a program in this console.
    Started Start(const std::vector<std::string>& arguments, ConsoleStart start) const {
        switch (start) {
            case ConsoleStart::GivenItsHandles:
                return {arguments, 0, StandardHandles(input_, output_, output_), true};
            case ConsoleStart::JoinedWithoutHandles:
                return {arguments, 0, StandardHandles()};
            case ConsoleStart::Detached:
                return {arguments, DETACHED_PROCESS, StandardHandles()};
        }
        return {arguments, 0, StandardHandles()};
    }

    // The screen's lines up to the cursor, without their trailing blanks, as UTF-8.
    std::string Screen() const {
        CONSOLE_SCREEN_BUFFER_INFO screen{};
        ::GetConsoleScreenBufferInfo(output_, &screen);
        std::string text;
        for (SHORT row = 0; row <= screen.dwCursorPosition.Y; ++row) {
            std::wstring line(static_cast<std::size_t>(screen.dwSize.X), L' ');
            DWORD read = 0;
            ::ReadConsoleOutputCharacterW(output_, line.data(), static_cast<DWORD>(line.size()),
                                          COORD{0, row}, &read);
            line.resize(line.find_last_not_of(L' ', read - 1) + 1);
            if (row > 0) text += '\n';
            text += qm::Utf8Text(line);
        }
        return text;
    }

private:
    static constexpr SHORT kColumns = 200;
    static constexpr SHORT kRows = 500;

    Started holder_;
    HANDLE input_ = INVALID_HANDLE_VALUE;
    HANDLE output_ = INVALID_HANDLE_VALUE;
};

// A script typed at the console keeps its characters, one beyond the first 65,536 among them,
// and the transcript shows them as they were typed; Ctrl+Z on a line of its own ends the script.
// The console's code pages are as the user left them.
TEST(WindowsConsole, AScriptTypedAtTheConsoleKeepsItsCharacters) {
    TestConsole console;
    ASSERT_TRUE(console.joined());
    const UINT inputPage = ::GetConsoleCP();
    const UINT outputPage = ::GetConsoleOutputCP();
    console.Type(
        L"enter\nenter\ntype 1009 \"caf\u00E9 \u03BB \U0001D11E\"\n"
        L"expect text 1009 \"caf\\xC3\\xA9 \\xCE\\xBB "
        L"\\xF0\\x9D\\x84\\x9E\"\nshow\nescape\n\x1A\n");
    const Started player = console.Start({QUILLMAKER_PLAYER, "-"}, ConsoleStart::GivenItsHandles);
    const std::optional<DWORD> status = player.WaitForExit();
    const std::string screen = console.Screen();
    EXPECT_EQ(status, 0u) << screen;
    EXPECT_NE(screen.find("\ncontrol 1009 edit text=\"caf\xC3\xA9 \xCE\xBB \xF0\x9D\x84\x9E\" "
                          "enabled=1\n"),
              std::string::npos)
        << screen;
    EXPECT_EQ(screen.find("expect-failed"), std::string::npos) << screen;
    EXPECT_EQ(::GetConsoleCP(), inputPage);
    EXPECT_EQ(::GetConsoleOutputCP(), outputPage);
}

// A message on standard error names a file in its own characters.
TEST(WindowsConsole, AMessageNamesAFileInItsOwnCharacters) {
    TestConsole console;
    ASSERT_TRUE(console.joined());
    const Started player =
        console.Start({QUILLMAKER_PLAYER, kMissingScript}, ConsoleStart::GivenItsHandles);
    EXPECT_EQ(player.WaitForExit(), 2u);
    EXPECT_EQ(console.Screen(), "quillmaker-play: " + kMissingScriptReason);
}

struct AnswerCase {
    std::vector<std::string> arguments;
    std::string shown;  // on standard output
    std::string told;   // on standard error
    DWORD status;
};
const AnswerCase kAnswerCases[] = {
    {{QUILLMAKER_WIZARD, "--help"}, qm::QuillmakerHelp(), "", 0},
    {{QUILLMAKER_WIZARD, "--resume", kMissingScript}, "", "quillmaker: " + kMissingScriptReason, 2},
};

// Started from a console, however it is started there, the wizard tells its help and its
// command line's faults in that console.
TEST(WindowsQuillmaker, TellsWhatItsCommandLineAsksInTheConsoleThatStartedIt) {
    for (const AnswerCase& answer : kAnswerCases) {
        for (const ConsoleStart start : kConsoleStarts) {
            SCOPED_TRACE(answer.arguments.back() + ", " + NameOf(start));
            TestConsole console;
            ASSERT_TRUE(console.joined());
            const Started wizard = console.Start(answer.arguments, start);
            EXPECT_EQ(wizard.WaitForExit(), answer.status);
            EXPECT_EQ(console.Screen(), answer.shown + answer.told);
        }
    }
}

// What the command line asks, through a pipe: both handles on one pipe, read to its end.
qm::test::PlayResult ThroughPipe(const std::vector<std::string>& arguments) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE reading = nullptr;
    HANDLE writing = nullptr;
    qm::test::PlayResult result;
    if (!::CreatePipe(&reading, &writing, &inherit, 0)) return result;
    ::SetHandleInformation(reading, HANDLE_FLAG_INHERIT, 0);
    {
        const Started started(arguments, 0, StandardHandles(nullptr, writing, writing), true);
        ::CloseHandle(writing);
        std::string bytes(4096, '\0');
        DWORD read = 0;
        while (
            ::ReadFile(reading, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) &&
            read > 0) {
            result.output.append(bytes, 0, read);
        }
        result.status = static_cast<int>(started.WaitForExit().value_or(-1));
    }
    ::CloseHandle(reading);
    return result;
}

// Given a file or a pipe, the wizard writes there, as a console program would, and shows no box.
TEST(WindowsQuillmaker, TellsWhatItsCommandLineAsksInTheFileOrPipeItIsGiven) {
    for (const AnswerCase& answer : kAnswerCases) {
        SCOPED_TRACE(answer.arguments.back());
        qm::test::ScratchDirectory scratch;
        const qm::test::PlayResult toFiles = qm::test::Play(answer.arguments, scratch.path());
        EXPECT_EQ(toFiles.status, static_cast<int>(answer.status));
        EXPECT_EQ(toFiles.output, answer.shown);
        EXPECT_EQ(toFiles.errors, answer.told);
        const qm::test::PlayResult throughPipe = ThroughPipe(answer.arguments);
        EXPECT_EQ(throughPipe.status, static_cast<int>(answer.status));
        EXPECT_EQ(throughPipe.output, answer.shown + answer.told);
    }
}

// A name given for a file to write that Windows would take for another is refused before the run
// starts, as the page's name is, and so is one in a folder that is not there, by either separator;
// the file of the name that the system would have used keeps its bytes. A device is refused as
// the recording is made, and named as it was given.
struct RefusedNameCase {
    std::vector<std::string> arguments;
    int status;
    std::string told;
};

TEST(WindowsCommandLine, RefusesANameThatWindowsWouldTakeForAnother) {
    const std::string invalid = qm::Win32Reason(ERROR_INVALID_NAME);
    const std::string missing = qm::Win32Reason(ERROR_FILE_NOT_FOUND);
    const auto recording = [](const std::string& name, const std::string& reason) {
        return "quillmaker: cannot record to '" + name + "': " + reason + "\n";
    };
    const RefusedNameCase cases[] = {
        {{QUILLMAKER_WIZARD, "--record", "rec.qms."}, 2, recording("rec.qms.", invalid)},
        {{QUILLMAKER_WIZARD, "--record", "rec.qms "}, 2, recording("rec.qms ", invalid)},
        {{QUILLMAKER_WIZARD, "--record", "shots.\\rec.qms"},
         2,
         recording("shots.\\rec.qms", invalid)},
        {{QUILLMAKER_WIZARD, "--record", "rec.qms:hidden"},
         2,
         recording("rec.qms:hidden", invalid)},
        {{QUILLMAKER_WIZARD, "--record", "gone\\rec.qms"}, 2, recording("gone\\rec.qms", missing)},
        {{QUILLMAKER_WIZARD, "--record", "gone/rec.qms"}, 2, recording("gone/rec.qms", missing)},
        {{QUILLMAKER_WIZARD, "--record", "CON"}, 1, recording("CON", "It is not a regular file")},
        {{QUILLMAKER_PLAYER, "--gui", "--screenshots", "shots.", "script"},
         2,
         "quillmaker-play: cannot save screenshots in 'shots.': " + invalid + "\n"},
    };
    for (const RefusedNameCase& c : cases) {
        SCOPED_TRACE(c.arguments[2]);
        qm::test::ScratchDirectory scratch;
        qm::test::WriteFile(scratch.path() / "rec.qms", "the old recording");
        qm::test::WriteFile(scratch.path() / "script", "escape\n");
        std::filesystem::create_directory(scratch.path() / "shots");
        const qm::test::PlayResult result = qm::test::Play(c.arguments, scratch.path());
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.errors, c.told);
        EXPECT_EQ(qm::test::ReadFile(scratch.path() / "rec.qms"), "the old recording");
        EXPECT_EQ(qm::test::NamesIn(scratch.path()),
                  (std::vector<std::string>{"rec.qms", "script", "shots"}));
        EXPECT_EQ(qm::test::NamesIn(scratch.path() / "shots"), std::vector<std::string>{});
    }
}

// The box of a process, once it is on screen: its caption and its text.
struct ShownBox {
    HWND window = nullptr;
    std::string caption;
    std::string text;
};

ShownBox FindBoxOf(DWORD process) {
    struct Search {
        DWORD process;
        HWND found;
    } search{process, nullptr};
    const ULONGLONG deadline = ::GetTickCount64() + kTimeout;
    while (search.found == nullptr && ::GetTickCount64() < deadline) {
        ::EnumWindows(
            [](HWND window, LPARAM found) -> BOOL {
                auto& searched = *reinterpret_cast<Search*>(found);
                DWORD owner = 0;
                ::GetWindowThreadProcessId(window, &owner);
                wchar_t className[16] = {};
                ::GetClassNameW(window, className, 16);
                if (owner != searched.process || !::IsWindowVisible(window) ||
                    std::wstring_view(className) != L"#32770") {
                    return TRUE;
                }
                searched.found = window;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&search));
        if (search.found == nullptr) ::Sleep(50);
    }
    ShownBox box;
    box.window = search.found;
    if (box.window == nullptr) return box;
    // The text of a message box is the static control of this ID.
    constexpr int kBoxTextId = 0xFFFF;
    std::wstring text(8192, L'\0');
    text.resize(::GetDlgItemTextW(box.window, kBoxTextId, text.data(), 8192));
    box.text = qm::Utf8Text(text);
    std::wstring caption(256, L'\0');
    caption.resize(static_cast<std::size_t>(::GetWindowTextW(box.window, caption.data(), 256)));
    box.caption = qm::Utf8Text(caption);
    return box;
}

// With no console to tell it in and no handles, the wizard shows what its command line asks in
// a box of its own, and ends with the command line's status once the box is closed.
TEST(WindowsQuillmaker, ShowsWhatItsCommandLineAsksInABoxWithoutAConsole) {
    ::FreeConsole();
    for (const AnswerCase& answer : kAnswerCases) {
        SCOPED_TRACE(answer.arguments.back());
        const Started wizard(answer.arguments, DETACHED_PROCESS, StandardHandles());
        const ShownBox box = FindBoxOf(wizard.id());
        ASSERT_NE(box.window, nullptr) << "no box came";
        EXPECT_EQ(box.caption, "Quillmaker");
        std::string expected = answer.shown + answer.told;
        expected.pop_back();
        EXPECT_EQ(box.text, expected);
        ::PostMessageW(box.window, WM_COMMAND, qm::IDOK, 0);
        EXPECT_EQ(wizard.WaitForExit(), answer.status);
    }
}

}  // namespace
