// The programs' needs of the system (HostSystem.h) on Windows.

#include "shell/HostSystem.h"

#include "shell/FileError.h"
#include "shell/Interruption.h"
#include "shell/win32/WideText.h"
#include "shell/win32/Win32Console.h"
#include "shell/win32/Win32File.h"
#include "shell/win32/Win32Os.h"
#include "shell/win32/WindowsApi.h"

#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <utility>

namespace qm {

namespace {

// The status of a process ended by Ctrl+C, as Windows gives it.
constexpr UINT kEndedByControlC = 0xC000013A;

HANDLE mainThread = nullptr;

int SignalOfConsoleEvent(DWORD event) {
    switch (event) {
        case CTRL_C_EVENT:
            return SIGINT;
        case CTRL_BREAK_EVENT:
            return SIGBREAK;
        case CTRL_CLOSE_EVENT:
            return SIGTERM;
        default:
            return 0;
    }
}

// Runs on a thread of its own. The first request is recorded and the main thread's wait for
// the console broken off; a second, sent while the run unwinds, is left to the system, which
// ends the process at once.
BOOL WINAPI RecordConsoleEvent(DWORD event) {
    const int signal = SignalOfConsoleEvent(event);
    if (signal == 0 || RequestedInterruption() != 0) return FALSE;
    RequestInterruption(signal);
    if (mainThread != nullptr) ::CancelSynchronousIo(mainThread);
    // Windows ends a process whose console is closed as soon as this returns: the run unwinds
    // first, and its end ends the process, this thread with it.
    if (event == CTRL_CLOSE_EVENT && mainThread != nullptr) {
        ::WaitForSingleObject(mainThread, INFINITE);
    }
    return TRUE;
}

// The Windows errors that the C library's numbers stand for when a write fails.
struct LibraryError {
    int number;
    DWORD windowsError;
};
constexpr LibraryError kLibraryErrors[] = {
    {ENOSPC, ERROR_DISK_FULL},      {EFBIG, ERROR_FILE_TOO_LARGE},
    {EPIPE, ERROR_BROKEN_PIPE},     {EACCES, ERROR_ACCESS_DENIED},
    {EBADF, ERROR_INVALID_HANDLE},  {EINVAL, ERROR_INVALID_PARAMETER},
    {ENOENT, ERROR_FILE_NOT_FOUND}, {ENOMEM, ERROR_NOT_ENOUGH_MEMORY},
    {EIO, ERROR_WRITE_FAULT},
};

}  // namespace

void PrepareProcess() {
    // Libraries only from the system's folder and the program's, never the current folder or PATH.
    ::SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32 | LOAD_LIBRARY_SEARCH_APPLICATION_DIR);
    // A drive with no disk in it fails the call instead of asking the user in a box.
    ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    // Bytes in and out unchanged: no CR added before LF, none taken away.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // A console shows characters, not the program's UTF-8 bytes.
    ReadAndWriteConsoleByCharacters();
    ::DuplicateHandle(::GetCurrentProcess(), ::GetCurrentThread(), ::GetCurrentProcess(),
                      &mainThread, 0, FALSE, DUPLICATE_SAME_ACCESS);
    ::SetConsoleCtrlHandler(RecordConsoleEvent, TRUE);
}

void EndByInterruption(int) {
    std::fflush(nullptr);
    ::ExitProcess(kEndedByControlC);
}

std::unique_ptr<Os> MakeHostOs() { return std::make_unique<Win32Os>(); }

std::string CLibraryErrorReason(int error) {
    for (const LibraryError& known : kLibraryErrors) {
        if (known.number == error) return Win32Reason(known.windowsError);
    }
    return "Error " + std::to_string(error) + " of the C library";
}

std::string ChangeDirectory(const std::string& path) {
    if (::SetCurrentDirectoryW(SystemPath(path).c_str())) return {};
    return Win32Reason(::GetLastError());
}

std::string AbsolutePath(const std::string& path) { return Utf8Text(FullPath(WideText(path))); }

bool IsCurrentDirectory(const std::string& path) { return IsSameWin32File(".", path); }

std::string ProgramFolder() {
    std::wstring program(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
        if (length == 0) return {};
        if (length < program.size()) {
            program.resize(length);
            break;
        }
        program.resize(program.size() * 2);
    }
    const std::size_t separator = program.find_last_of(L"\\/");
    if (separator == std::wstring::npos) return {};
    return Utf8Text(program.substr(0, separator));
}

// A console has a console mode; NUL, which the C library also takes for a terminal, has none.
bool StandardOutputIsTerminal() {
    DWORD mode = 0;
    return ::GetConsoleMode(::GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
}

std::optional<std::string> UnreadableFileReason(const std::string& path) {
    try {
        OpenWin32FileForReading(path, path);
        return std::nullopt;
    } catch (const FileError& error) {
        return error.reason();
    }
}

// A folder's read-only attribute does not stop files being made in it, so a folder that is
// there is one to use, unless its name is one that Windows takes for another's.
std::optional<std::string> UnusableFolderReason(const std::string& path, int) {
    if (std::optional<std::string> reason = InvalidNameReason(path)) return reason;
    const DWORD attributes = ::GetFileAttributesW(SystemPath(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return Win32Reason(::GetLastError());
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return Win32Reason(ERROR_DIRECTORY);
    return std::nullopt;
}

std::optional<std::string> InvalidNameReason(const std::string& path) {
    if (HasBadName(path)) return Win32Reason(ERROR_INVALID_NAME);
    return std::nullopt;
}

}  // namespace qm
