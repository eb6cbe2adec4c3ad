// The floor that a headless run is measured against (bench/measure): a plain program that does
// the file work of a full run and nothing else. It reads the script and the imported paragraph
// whole, copies each image in 16 KiB chunks to a new file beside its target that takes the
// target's place, writes the page of the given size the same way, and writes a transcript of
// the given size to standard output. A file takes its target's place as the program promises:
// synced before it is renamed over the target, so that a crash leaves the old file or the whole
// new one, and its folder synced after; --no-sync leaves the syncs out.
//
//   quillmaker-bench-headless-floor [--no-sync] [--paragraph FILE] SCRIPT PAGE PAGE-BYTES
//                                   TRANSCRIPT-BYTES [IMAGE COPY]...

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t kChunk = std::size_t{16} * 1024;

enum class Sync { Before, Never };

// Throws what failed on which file, with the reason errno holds.
[[noreturn]] void Fail(const char* what, const std::string& path) {
    const int error = errno;
    throw std::runtime_error(std::string(what) + " " + path + ": " + std::strerror(error));
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    Descriptor(int descriptor, const std::string& path) : descriptor_(descriptor) {
        if (descriptor_ < 0) Fail("cannot open", path);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    int get() const { return descriptor_; }
    void Close(const std::string& path) {
        const int descriptor = descriptor_;
        descriptor_ = -1;
        if (::close(descriptor) != 0) Fail("cannot close", path);
    }

private:
    int descriptor_;
};

void WriteAll(int descriptor, std::string_view bytes, const std::string& path) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) Fail("cannot write", path);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

// Reads at most `size` bytes into `buffer`; fewer only at the end of the file.
std::size_t ReadSome(int descriptor, char* buffer, std::size_t size, const std::string& path) {
    for (;;) {
        const ssize_t read = ::read(descriptor, buffer, size);
        if (read >= 0) return static_cast<std::size_t>(read);
        if (errno != EINTR) Fail("cannot read", path);
    }
}

std::string ReadWhole(const std::string& path) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC), path);
    std::string bytes;
    std::array<char, kChunk> chunk{};
    while (const std::size_t read = ReadSome(file.get(), chunk.data(), chunk.size(), path)) {
        bytes.append(chunk.data(), read);
    }
    return bytes;
}

// Syncs the folder that holds `path`, so that a rename in it is on the disk.
void SyncFolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), folder);
    if (::fsync(directory.get()) != 0) Fail("cannot sync", folder);
}

// A new file beside `target` that takes its place at Commit, or is removed.
class Replacement {
public:
    explicit Replacement(const std::string& target)
        : target_(target),
          temporary_(target + ".new"),
          file_(::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644),
                temporary_) {}
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;
    ~Replacement() {
        if (!committed_) ::unlink(temporary_.c_str());
    }

    void Write(std::string_view bytes) { WriteAll(file_.get(), bytes, temporary_); }

    void Commit(Sync sync) {
        if (sync == Sync::Before && ::fsync(file_.get()) != 0) {
            Fail("cannot sync", temporary_);
        }
        file_.Close(temporary_);
        if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
            Fail("cannot rename over", target_);
        }
        committed_ = true;
        if (sync == Sync::Before) SyncFolderOf(target_);
    }

private:
    std::string target_;
    std::string temporary_;
    Descriptor file_;
    bool committed_ = false;
};

void CopyFile(const std::string& source, const std::string& target, Sync sync) {
    const Descriptor from(::open(source.c_str(), O_RDONLY | O_CLOEXEC), source);
    Replacement to(target);
    std::array<char, kChunk> chunk{};
    while (const std::size_t read = ReadSome(from.get(), chunk.data(), chunk.size(), source)) {
        to.Write(std::string_view(chunk.data(), read));
    }
    to.Commit(sync);
}

// A page of `size` bytes that holds the paragraph, as the program's page holds it.
void WritePage(const std::string& path, std::size_t size, const std::string& paragraph, Sync sync) {
    std::string page = paragraph.substr(0, size);
    page.resize(size, '\n');
    Replacement file(path);
    file.Write(page);
    file.Commit(sync);
}

std::size_t SizeOf(const std::string& number) {
    std::size_t size = 0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, size);
    if (number.empty() || error != std::errc() || stop != end) {
        throw std::invalid_argument("not a size: " + number);
    }
    return size;
}

constexpr const char* kUsage =
    "usage: quillmaker-bench-headless-floor [--no-sync] [--paragraph FILE] SCRIPT PAGE PAGE-BYTES "
    "TRANSCRIPT-BYTES [IMAGE COPY]...";

struct Work {
    Sync sync = Sync::Before;
    std::string script;
    std::string paragraph;  // none when empty
    std::string page;
    std::size_t pageBytes = 0;
    std::size_t transcriptBytes = 0;
    std::vector<std::pair<std::string, std::string>> copies;  // image, its copy
};

Work ReadCommandLine(const std::vector<std::string>& arguments) {
    Work work;
    std::size_t at = 0;
    for (; at < arguments.size(); ++at) {
        if (arguments[at] == "--no-sync") {
            work.sync = Sync::Never;
        } else if (arguments[at] == "--paragraph" && at + 1 < arguments.size()) {
            work.paragraph = arguments[++at];
        } else {
            break;
        }
    }
    const std::size_t operands = arguments.size() - at;
    if (operands < 4 || operands % 2 != 0) throw std::invalid_argument(kUsage);
    work.script = arguments[at];
    work.page = arguments[at + 1];
    work.pageBytes = SizeOf(arguments[at + 2]);
    work.transcriptBytes = SizeOf(arguments[at + 3]);
    for (at += 4; at < arguments.size(); at += 2) {
        work.copies.emplace_back(arguments[at], arguments[at + 1]);
    }
    return work;
}

// In the program's order: the script first, the paragraph (if any) when its page imports it, the
// copies and the page when the run ends. The transcript, which the program writes as the run
// goes, is written in one go at the end: the least that its bytes can cost.
void Run(const Work& work) {
    const std::string script = ReadWhole(work.script);
    const std::string paragraph =
        work.paragraph.empty() ? std::string() : ReadWhole(work.paragraph);
    for (const auto& [image, copy] : work.copies) CopyFile(image, copy, work.sync);
    WritePage(work.page, work.pageBytes, paragraph, work.sync);
    std::string transcript = script.substr(0, work.transcriptBytes);
    transcript.resize(work.transcriptBytes, '\n');
    WriteAll(STDOUT_FILENO, transcript, "standard output");
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Run(ReadCommandLine(std::vector<std::string>(argv + 1, argv + argc)));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quillmaker-bench-headless-floor: %s\n", error.what());
        return 1;
    }
    return 0;
}
