// The player as a process of its own on Windows (PlayerProcess.h).

#include "support/PlayerProcess.h"

#include "shell/win32/WideText.h"
#include "shell/win32/WindowsApi.h"
#include "windows/CommandLineQuoting.h"

#include <random>
#include <stdexcept>

namespace qm::test {

namespace fs = std::filesystem;

namespace {

HANDLE InheritableFile(const fs::path& path) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return ::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Removes a file that the ended player wrote. Wine may signal a process's end before it has closed
// the handles that the process was given, so a sharing violation is waited out, for a while.
void RemoveWrittenFile(const fs::path& path) {
    const ULONGLONG deadline = ::GetTickCount64() + 10'000;
    while (!::DeleteFileW(path.c_str()) && ::GetLastError() == ERROR_SHARING_VIOLATION &&
           ::GetTickCount64() < deadline) {
        ::Sleep(5);
    }
}

}  // namespace

ScratchDirectory::ScratchDirectory() {
    std::random_device random;
    for (;;) {
        path_ = fs::temp_directory_path() / ("quillmaker-scenario-" + std::to_string(random()));
        if (fs::create_directory(path_)) return;
    }
}

ScratchDirectory::~ScratchDirectory() { RemoveTree(path_); }

PlayResult Play(const std::vector<std::string>& arguments, const fs::path& directory,
                const fs::path& input) {
    const fs::path outputPath = directory / ".transcript";
    const fs::path errorsPath = directory / ".errors";
    const HANDLE output = InheritableFile(outputPath);
    const HANDLE errors = InheritableFile(errorsPath);
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    const HANDLE given = input.empty() ? INVALID_HANDLE_VALUE
                                       : ::CreateFileW(input.c_str(), GENERIC_READ, FILE_SHARE_READ,
                                                       &inherit, OPEN_EXISTING, 0, nullptr);
    std::wstring commandLine;
    for (const std::string& argument : arguments) {
        if (!commandLine.empty()) commandLine += L' ';
        commandLine += Quoted(WideText(argument));
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = given;
    startup.hStdOutput = output;
    startup.hStdError = errors;
    PROCESS_INFORMATION process{};
    const std::wstring program = WideText(arguments.front());
    const bool started =
        ::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                         directory.c_str(), &startup, &process) != 0;
    ::CloseHandle(output);
    ::CloseHandle(errors);
    if (given != INVALID_HANDLE_VALUE) ::CloseHandle(given);
    PlayResult result;
    if (started) {
        ::WaitForSingleObject(process.hProcess, INFINITE);
        DWORD status = 0;
        if (::GetExitCodeProcess(process.hProcess, &status))
            result.status = static_cast<int>(status);
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
    }
    result.output = ReadFile(outputPath);
    result.errors = ReadFile(errorsPath);
    RemoveWrittenFile(outputPath);
    RemoveWrittenFile(errorsPath);
    return result;
}

}  // namespace qm::test
