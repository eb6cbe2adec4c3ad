#include "shell/posix/PosixSharedLibrary.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>
#include <utility>

namespace qm {

namespace {

class PosixSharedLibrary final : public SharedLibrary {
public:
    explicit PosixSharedLibrary(void* handle) : handle_(handle) {}
    ~PosixSharedLibrary() override { ::dlclose(handle_); }
    PosixSharedLibrary(const PosixSharedLibrary&) = delete;
    PosixSharedLibrary& operator=(const PosixSharedLibrary&) = delete;

    void* FindEntryPoint(const char* name) const override { return ::dlsym(handle_, name); }

private:
    void* handle_;
};

std::unique_ptr<SharedLibrary> Open(const std::string& path) {
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return nullptr;
    return std::make_unique<PosixSharedLibrary>(handle);
}

}  // namespace

std::unique_ptr<SharedLibrary> LoadSharedLibrary(const std::string& fileName,
                                                 const std::vector<std::string>& directories) {
    for (const std::string& directory : directories) {
        if (auto library = Open(directory + '/' + fileName)) return library;
    }
    return nullptr;
}

std::string ProgramDirectory() {
    std::error_code unreadable;
    const std::filesystem::path program =
        std::filesystem::read_symlink("/proc/self/exe", unreadable);
    // The link names the program by its full path, and its folder is what comes before the
    // name: "/" for a program at the root, nothing when the link cannot be read.
    return program.parent_path().native();
}

std::vector<std::string> LibraryDirectories(std::vector<std::string> given) {
    if (!given.empty()) return given;
    std::string programDirectory = ProgramDirectory();
    if (programDirectory.empty()) return {};
    return {std::move(programDirectory)};
}

}  // namespace qm
