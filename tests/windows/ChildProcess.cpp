#include "windows/ChildProcess.h"

#include "windows/CommandLineQuoting.h"

#include <fstream>
#include <random>
#include <sstream>

namespace qm::test {

namespace fs = std::filesystem;

std::wstring BesideThisProgram(const std::wstring& name) {
    std::wstring path(MAX_PATH, L'\0');
    path.resize(::GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
    return fs::path(path).parent_path() / name;
}

ChildProcess::ChildProcess(const std::vector<std::wstring>& arguments, fs::path output)
    : output_(std::move(output)) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    const HANDLE file = ::CreateFileW(output_.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                                      CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    std::wstring commandLine;
    for (const std::wstring& argument : arguments) {
        if (!commandLine.empty()) commandLine += L' ';
        commandLine += Quoted(argument);
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = INVALID_HANDLE_VALUE;
    startup.hStdOutput = file;
    startup.hStdError = file;
    if (::CreateProcessW(arguments.front().c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0,
                         nullptr, nullptr, &startup, &process_) == 0) {
        process_ = {};
    }
    ::CloseHandle(file);
}

ChildProcess::~ChildProcess() {
    if (!started()) return;
    if (::WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
        ::TerminateProcess(process_.hProcess, 1);
        ::WaitForSingleObject(process_.hProcess, INFINITE);
    }
    ::CloseHandle(process_.hThread);
    ::CloseHandle(process_.hProcess);
    std::error_code ignored;
    fs::remove(output_, ignored);
}

std::optional<DWORD> ChildProcess::WaitForExit(DWORD timeout) {
    if (!started() || ::WaitForSingleObject(process_.hProcess, timeout) != WAIT_OBJECT_0) {
        return std::nullopt;
    }
    DWORD status = 0;
    ::GetExitCodeProcess(process_.hProcess, &status);
    return status;
}

std::string ChildProcess::Output() const {
    std::ifstream file(output_, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

ToolResult RunTool(const std::vector<std::wstring>& arguments, DWORD timeout) {
    std::random_device random;
    ChildProcess tool(arguments, fs::temp_directory_path() /
                                     ("quillmaker-tool-" + std::to_string(random()) + ".txt"));
    ToolResult result;
    result.status = tool.WaitForExit(timeout);
    result.output = tool.Output();
    return result;
}

}  // namespace qm::test
