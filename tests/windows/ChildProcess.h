#pragma once

// A Windows program that a GUI test starts and lets run beside itself, with what it prints
// going to a file; ended by its own handle if it is still running at the end.

#include "shell/win32/WindowsApi.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qm::test {

// A program beside the running test program.
std::wstring BesideThisProgram(const std::wstring& name);

class ChildProcess {
public:
    // Starts `arguments[0]` with standard output and standard error to `output`.
    ChildProcess(const std::vector<std::wstring>& arguments, std::filesystem::path output);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return process_.hProcess != nullptr; }
    DWORD id() const { return process_.dwProcessId; }
    // The exit status once the program has ended, waiting at most `timeout` milliseconds.
    std::optional<DWORD> WaitForExit(DWORD timeout);
    // What the program has printed so far.
    std::string Output() const;

private:
    PROCESS_INFORMATION process_{};
    std::filesystem::path output_;
};

struct ToolResult {
    std::optional<DWORD> status;  // none when the tool did not end in time
    std::string output;           // standard output and standard error
};

// Runs a tool to its end, for at most `timeout` milliseconds.
ToolResult RunTool(const std::vector<std::wstring>& arguments, DWORD timeout = 30000);

}  // namespace qm::test
