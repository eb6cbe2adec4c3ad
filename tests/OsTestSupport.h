#pragma once

// What the tests of the operating-system layer share: a temporary directory to work in,
// whole-file reads and writes through an Os, a guard against a call that never returns, a
// limit on the size of the files written and a small disk that fills.

#include "shell/Os.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace qm {

// A fresh directory for one test, removed with everything in it when the test is over. Files
// are made and read here with the standard library, apart from the code under test.
class TemporaryDirectory {
public:
    TemporaryDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qm-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary directory");
        }
        path_ = pattern;
    }
    ~TemporaryDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::string& path() const { return path_; }
    std::string Path(const std::string& relative) const { return path_ + "/" + relative; }

    void MakeDirectory(const std::string& relative) const {
        std::filesystem::create_directories(Path(relative));
    }
    void WriteFile(const std::string& relative, const std::string& contents) const {
        std::ofstream(Path(relative), std::ios::binary) << contents;
    }
    std::string ReadFile(const std::string& relative) const {
        std::ifstream file(Path(relative), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    bool Exists(const std::string& relative) const {
        return std::filesystem::exists(Path(relative));
    }

private:
    std::string path_;
};

// The names in a directory of the host, sorted, to see that nothing was left beside a file.
inline std::vector<std::string> EntriesOf(const std::string& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Ends the test program when what it guards takes longer than a few seconds, so that an open or
// a read that waits for ever fails its test instead of stopping the whole run.
class HangGuard {
public:
    HangGuard() { ::alarm(kSeconds); }
    ~HangGuard() { ::alarm(0); }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

private:
    static constexpr unsigned kSeconds = 10;
};

// Runs `body` in a child process and returns its exit status, or -1 when it did not exit.
inline int RunInChild(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(body());
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The system's unprivileged user and its group, whom permissions stop where they never stop root.
inline constexpr uid_t kOrdinaryUser = 65534;
inline constexpr gid_t kOrdinaryGroup = 65534;

// Makes a root process the ordinary user; any other user is left as it is. False when that fails.
inline bool BecomeOrdinaryUser() {
    return ::geteuid() != 0 || (::setgid(kOrdinaryGroup) == 0 && ::setuid(kOrdinaryUser) == 0);
}

// Limits the size of the files this process may write, the way a full disk would stop it. The
// signal that the limit sends is ignored meanwhile, as every program ignores it from its start.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

// Mounts a disk in memory (tmpfs) of `bytes` on the folder, seen only by this process and its
// children, in a mount namespace of its own: for a child process (RunInChild) to fill. False
// where the system does not let this user do so.
inline bool MountSmallDisk(const std::string& folder, std::size_t bytes) {
    const std::string options = "size=" + std::to_string(bytes);
    return ::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0 &&
           ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("quillmaker-small-disk", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

inline bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Everything in the file, read through `os` in pieces of `pieceSize` bytes.
inline std::string ReadThrough(Os& os, const std::string& path, std::size_t pieceSize = 4096) {
    const std::unique_ptr<FileHandle> file = os.OpenForReading(path);
    std::string contents;
    std::string piece(pieceSize, '\0');
    while (const std::size_t count = file->Read(piece)) contents.append(piece, 0, count);
    file->Close();
    return contents;
}

// Replaces the file through `os` with one that holds `contents`.
inline void WriteThrough(Os& os, const std::string& path, const std::string& contents) {
    const std::unique_ptr<FileHandle> file = os.CreateReplacement(path);
    file->WriteAll(contents);
    file->Close();
}

}  // namespace qm
