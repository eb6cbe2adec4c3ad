#include "pages/TextImport.h"

#include "shell/FileError.h"
#include "shell/Os.h"
#include "shell/PathRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

namespace qm {
namespace {

// Files held in memory. A read hands over as much as asked for, so that a single read of the
// import decides what is taken; every read's request size is recorded.
class MemoryOs final : public Os {
public:
    std::map<std::string, std::string> files;
    std::vector<std::size_t> readRequests;
    bool failReads = false;
    int openHandles = 0;

    std::unique_ptr<FileHandle> OpenForReading(const std::string& path) override {
        const auto found = files.find(path);
        if (found == files.end()) throw FileError("The file " + path + " does not exist.");
        return std::make_unique<Handle>(*this, found->second);
    }
    std::unique_ptr<FileHandle> CreateReplacement(const std::string&) override {
        throw FileError("read-only test system");
    }
    std::unique_ptr<DraftFile> CreateDraft(const std::string&) override {
        throw FileError("read-only test system");
    }
    bool IsSameFile(const std::string& first, const std::string& second) override {
        return first == second;
    }
    std::string CurrentDirectory() override { return "/"; }
    const PathRules& Paths() const override { return PathRules::Posix(); }
    std::unique_ptr<SharedLibrary> LoadLibrary(const std::string&) override { return nullptr; }

private:
    class Handle final : public FileHandle {
    public:
        Handle(MemoryOs& os, const std::string& bytes) : os_(os), bytes_(bytes) {
            ++os_.openHandles;
        }
        ~Handle() override {
            if (open_) --os_.openHandles;
        }
        std::size_t Read(std::span<char> buffer) override {
            os_.readRequests.push_back(buffer.size());
            if (os_.failReads) throw FileError("The disk could not be read.");
            const std::size_t count = std::min(buffer.size(), bytes_.size() - position_);
            std::memcpy(buffer.data(), bytes_.data() + position_, count);
            position_ += count;
            return count;
        }
        std::size_t Write(std::span<const char>) override { return 0; }
        void Close() override {
            if (open_) --os_.openHandles;
            open_ = false;
        }

    private:
        MemoryOs& os_;
        const std::string& bytes_;
        std::size_t position_ = 0;
        bool open_ = true;
    };
};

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

TEST(ImportTextFile, TakesAtMostTheFirst32768BytesUpToTheFirstZeroByteInWholeCharacters) {
    for (const ImportCase& importCase : kImportCases) {
        SCOPED_TRACE(importCase.name);
        MemoryOs os;
        os.files["/note.txt"] = importCase.content;
        EXPECT_EQ(ImportTextFile(os, "/note.txt"), importCase.imported);
        // One read: the limit, and the three bytes that a character cut there could still need.
        EXPECT_EQ(os.readRequests, std::vector<std::size_t>{32768 + 3});
        EXPECT_EQ(os.openHandles, 0) << "the file is closed";
    }
}

TEST(ImportTextFile, MissingFileIsAFileError) {
    MemoryOs os;
    EXPECT_THROW(ImportTextFile(os, "/missing.txt"), FileError);
}

TEST(ImportTextFile, FailedReadIsAFileErrorAndClosesTheFile) {
    MemoryOs os;
    os.files["/note.txt"] = "text";
    os.failReads = true;
    EXPECT_THROW(ImportTextFile(os, "/note.txt"), FileError);
    EXPECT_EQ(os.openHandles, 0);
}

}  // namespace
}  // namespace qm
