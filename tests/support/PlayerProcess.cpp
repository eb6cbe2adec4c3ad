#include "support/PlayerProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qm::test {

namespace fs = std::filesystem;

ScratchDirectory::ScratchDirectory() {
    std::string pattern = (fs::temp_directory_path() / "quillmaker-scenario-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
}

ScratchDirectory::~ScratchDirectory() { fs::remove_all(path_); }

PlayResult Play(const std::vector<std::string>& arguments, const fs::path& directory,
                const fs::path& input) {
    const fs::path outputPath = directory / ".transcript";
    const fs::path errorsPath = directory / ".errors";
    const pid_t child = fork();
    if (child == 0) {
        const int output = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int errors = open(errorsPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (output < 0 || errors < 0 || dup2(output, STDOUT_FILENO) < 0 ||
            dup2(errors, STDERR_FILENO) < 0 || chdir(directory.c_str()) != 0) {
            _exit(127);
        }
        if (!input.empty()) {
            const int given = open(input.c_str(), O_RDONLY);
            if (given < 0 || dup2(given, STDIN_FILENO) < 0) _exit(127);
        }
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int waitStatus = 0;
    waitpid(child, &waitStatus, 0);
    PlayResult result;
    result.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
    result.output = ReadFile(outputPath);
    result.errors = ReadFile(errorsPath);
    fs::remove(outputPath);
    fs::remove(errorsPath);
    return result;
}

}  // namespace qm::test
