#pragma once

// Runs quillmaker-play as a program of its own, the way a user or another tool runs it, in a
// scratch directory, with what it prints captured.

#include "support/TestFiles.h"

#include <filesystem>
#include <string>
#include <vector>

namespace qm::test {

// A scratch directory that is removed again.
class ScratchDirectory {
public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct PlayResult {
    int status = -1;
    std::string output;
    std::string errors;
};

// Runs the program `arguments[0]` in `directory` with standard output and standard error
// captured, and standard input read from `input` when one is given.
PlayResult Play(const std::vector<std::string>& arguments, const std::filesystem::path& directory,
                const std::filesystem::path& input = {});

}  // namespace qm::test
