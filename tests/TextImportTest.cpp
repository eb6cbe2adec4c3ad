#include "pages/TextImport.h"

#include "shell/FileError.h"
#include "shell/Os.h"
#include "shell/PathRules.h"
#include "support/MemoryOs.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <thread>

namespace qm {
namespace {

// A system whose files come through a pipe of the smallest size the kernel allows, so that
// every read of the import gets at most one page of bytes, as from a network file system.
class PipeOs final : public Os {
public:
    std::map<std::string, std::string> files;

    std::unique_ptr<FileHandle> OpenForReading(const std::string& path) override {
        return std::make_unique<PipeHandle>(files.at(path));
    }
    std::unique_ptr<FileHandle> CreateReplacement(const std::string&) override {
        throw FileError("read-only test system");
    }
    std::unique_ptr<FileHandle> OpenReplacementTarget(const std::string&) override {
        throw FileError("read-only test system");
    }
    std::unique_ptr<DraftFile> CreateDraft(const std::string&, OlderDraft) override {
        throw FileError("read-only test system");
    }
    bool IsSameFile(const std::string& first, const std::string& second) override {
        return first == second;
    }
    std::string CurrentDirectory() override { return "/"; }
    const PathRules& Paths() const override { return PathRules::Posix(); }
    std::unique_ptr<SharedLibrary> LoadLibrary(const std::string&) override { return nullptr; }

    // The largest number of bytes one read gave.
    static std::size_t largestRead;

private:
    class PipeHandle final : public FileHandle {
    public:
        explicit PipeHandle(std::string bytes) {
            int ends[2];
            if (::pipe(ends) != 0) throw FileError("no pipe");
            readEnd_ = ends[0];
            ::fcntl(ends[1], F_SETPIPE_SZ, 4096);
            writer_ = std::thread([bytes = std::move(bytes), writeEnd = ends[1]] {
                // A reader that lets go early makes a write fail instead of ending the tests.
                sigset_t brokenPipe;
                ::sigemptyset(&brokenPipe);
                ::sigaddset(&brokenPipe, SIGPIPE);
                ::pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
                for (std::size_t at = 0; at < bytes.size();) {
                    const ssize_t count = ::write(writeEnd, bytes.data() + at, bytes.size() - at);
                    if (count <= 0) break;
                    at += static_cast<std::size_t>(count);
                }
                ::close(writeEnd);
            });
        }
        ~PipeHandle() override {
            ::close(readEnd_);
            writer_.join();
        }
        PipeHandle(const PipeHandle&) = delete;
        PipeHandle& operator=(const PipeHandle&) = delete;

        std::size_t Read(std::span<char> buffer) override {
            const ssize_t count = ::read(readEnd_, buffer.data(), buffer.size());
            if (count < 0) throw FileError("The pipe could not be read.");
            largestRead = std::max(largestRead, static_cast<std::size_t>(count));
            return static_cast<std::size_t>(count);
        }
        void WriteAll(std::span<const char>) override {
            throw FileError("The pipe is not written here.");
        }
        std::uint64_t Size() override { throw FileError("A pipe has no size."); }
        void Close() override {}

    private:
        int readEnd_ = -1;
        std::thread writer_;
    };
};

std::size_t PipeOs::largestRead = 0;

struct ImportCase {
    const char* name;
    std::string content;
    std::string imported;
};

const std::string kLongText = [] {
    std::string text;
    for (int index = 0; text.size() < 40000; ++index) text += std::to_string(index) + "\r\n";
    return text.substr(0, 40000);
}();

const ImportCase kImportCases[] = {
    {"small file, raw bytes", "Hi,\r\nthat's \x93me\x94.\n", "Hi,\r\nthat's \x93me\x94.\n"},
    {"empty file", "", ""},
    {"zero byte cuts the text", std::string("0123456789\0rest", 15), "0123456789"},
    {"zero first byte", std::string("\0text", 5), ""},
    {"exactly the limit", kLongText.substr(0, 32768), kLongText.substr(0, 32768)},
    {"longer file is cut", kLongText, kLongText.substr(0, 32768)},
    // A UTF-8 character that the cut would split is dropped whole; one that ends at the limit,
    // or a Windows-1252 letter there, stays.
    {"letter across the cut", kLongText.substr(0, 32767) + "\xC3\xA9 more",
     kLongText.substr(0, 32767)},
    {"euro sign across the cut", kLongText.substr(0, 32766) + "\xE2\x82\xAC",
     kLongText.substr(0, 32766)},
    {"emoji across the cut", kLongText.substr(0, 32765) + "\xF0\x9F\x98\x80",
     kLongText.substr(0, 32765)},
    {"letter ending at the limit", kLongText.substr(0, 32766) + "\xC3\xA9 more",
     kLongText.substr(0, 32766) + "\xC3\xA9"},
    {"Windows-1252 letter at the limit", kLongText.substr(0, 32767) + "\xE9t\xE9",
     kLongText.substr(0, 32767) + "\xE9"},
    {"file ends inside a letter", kLongText.substr(0, 32767) + "\xC3",
     kLongText.substr(0, 32767) + "\xC3"},
    {"zero byte before a cut letter",
     std::string("ab\0", 3) + kLongText.substr(0, 32764) + "\xC3\xA9", "ab"},
};

// Compares texts of thousands of bytes by their lengths first, so that a failure says how much.
void ExpectSameText(const std::string& imported, const std::string& expected) {
    EXPECT_EQ(imported.size(), expected.size());
    EXPECT_TRUE(imported == expected) << "the texts differ";
}

// However few bytes each read gives, the import is the same.
const std::size_t kReadLimits[] = {std::numeric_limits<std::size_t>::max(), 4096, 1};

TEST(ImportTextFile, TakesAtMostTheFirst32768BytesUpToTheFirstZeroByteInWholeCharacters) {
    for (const std::size_t readLimit : kReadLimits) {
        for (const ImportCase& importCase : kImportCases) {
            SCOPED_TRACE(std::string(importCase.name) + ", reads of at most " +
                         std::to_string(readLimit) + " bytes");
            test::MemoryOs os(PathRules::Posix());
            os.readLimit = readLimit;
            os.files["/note.txt"] = importCase.content;
            ExpectSameText(ImportTextFile(os, "/note.txt"), importCase.imported);
            EXPECT_EQ(os.openFiles, 0u) << "the file is closed";
        }
    }
}

TEST(ImportTextFile, ReadsAPipeThatGivesAPageAtATimeToTheLimit) {
    PipeOs os;
    // No more than the import reads, so that the writer is done when the reader lets go.
    os.files["/note.txt"] = kLongText.substr(0, 32768 + 3);
    PipeOs::largestRead = 0;
    ExpectSameText(ImportTextFile(os, "/note.txt"), kLongText.substr(0, 32768));
    EXPECT_LE(PipeOs::largestRead, 4096u) << "the pipe gave more at once than it should";
}

TEST(ImportTextFile, MissingFileIsAFileError) {
    test::MemoryOs os(PathRules::Posix());
    EXPECT_THROW(ImportTextFile(os, "/missing.txt"), FileError);
}

TEST(ImportTextFile, FailedReadIsAFileErrorAndClosesTheFile) {
    for (const std::size_t failingRead : {std::size_t{1}, std::size_t{3}}) {
        SCOPED_TRACE("read " + std::to_string(failingRead) + " fails");
        test::MemoryOs os(PathRules::Posix());
        os.files["/note.txt"] = kLongText;
        os.readLimit = 4096;
        os.failingReadCall = failingRead;
        EXPECT_THROW(ImportTextFile(os, "/note.txt"), FileError);
        EXPECT_EQ(os.openFiles, 0u);
    }
}

}  // namespace
}  // namespace qm
