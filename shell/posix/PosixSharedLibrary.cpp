#include "shell/posix/PosixSharedLibrary.h"

#include <dlfcn.h>
#include <unistd.h>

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

// The target of a symbolic link, however long it is; empty when it cannot be read.
std::string ReadLink(const char* link) {
    std::string target(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink(link, target.data(), target.size());
        if (length < 0) return {};
        if (static_cast<std::size_t>(length) < target.size()) {
            target.resize(static_cast<std::size_t>(length));
            return target;
        }
        target.resize(target.size() * 2);
    }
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
    std::string program = ReadLink("/proc/self/exe");
    const std::size_t slash = program.rfind('/');
    if (slash == std::string::npos) return {};
    program.resize(slash == 0 ? 1 : slash);
    return program;
}

std::vector<std::string> LibraryDirectories(std::vector<std::string> given) {
    if (!given.empty()) return given;
    std::string programDirectory = ProgramDirectory();
    if (programDirectory.empty()) return {};
    return {std::move(programDirectory)};
}

}  // namespace qm
