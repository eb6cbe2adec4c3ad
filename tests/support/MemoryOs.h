#pragma once

// An operating system held in memory, for tests: files are a map from name to bytes, and faults
// can be injected one at a time. Names are compared exactly; `aliases` lets another name (a bare
// name resolved against a current directory, say) lead to the same file.

#include "shell/FileError.h"
#include "shell/Os.h"
#include "shell/PathRules.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <utility>

namespace qm::test {

class MemoryOs final : public Os {
public:
    explicit MemoryOs(const PathRules& paths = PathRules::Dos()) : paths_(paths) {}

    // The files, by name, and their bytes.
    std::map<std::string, std::string> files;
    // Other names of files: name -> the name under which the file is kept.
    std::map<std::string, std::string> aliases;
    std::string currentDirectory = "C:\\";

    // Faults. Call numbers count from 1; 0 means never.
    // Opening these names, for reading or for writing, throws.
    std::set<std::string> unopenable;
    // The write call of this number throws `writeFailure`.
    std::size_t failingWriteCall = 0;
    std::exception_ptr writeFailure = std::make_exception_ptr(FileError("The disk is not ready."));
    // The read call of this number throws.
    std::size_t failingReadCall = 0;
    // The bytes that writes may still add; a write beyond them is short, as on a full disk.
    std::size_t diskSpace = std::numeric_limits<std::size_t>::max();
    // The most bytes that one read gives, to make reads come up short.
    std::size_t readLimit = std::numeric_limits<std::size_t>::max();
    // Closing these names throws.
    std::set<std::string> failingCloses;

    // What happened.
    std::size_t writeCalls = 0;
    std::size_t readCalls = 0;
    std::size_t openFiles = 0;           // handles not yet closed
    std::multiset<std::string> created;  // every name created for writing, once per creation

    std::string Resolve(const std::string& name) const {
        const auto alias = aliases.find(name);
        return alias == aliases.end() ? name : alias->second;
    }

    std::unique_ptr<FileHandle> OpenForReading(const std::string& path) override {
        const std::string name = Resolve(path);
        if (unopenable.contains(name) || !files.contains(name)) {
            throw FileError("The file " + path + " cannot be found.");
        }
        return std::make_unique<Handle>(*this, name);
    }

    std::unique_ptr<FileHandle> CreateForWriting(const std::string& path) override {
        const std::string name = Resolve(path);
        if (unopenable.contains(name)) throw FileError("The file " + path + " cannot be made.");
        files[name].clear();
        created.insert(name);
        return std::make_unique<Handle>(*this, name);
    }

    bool IsSameFile(const std::string& first, const std::string& second) override {
        const std::string name = Resolve(first);
        return files.contains(name) && name == Resolve(second);
    }

    std::string CurrentDirectory() override { return currentDirectory; }
    const PathRules& Paths() const override { return paths_; }
    std::unique_ptr<SharedLibrary> LoadLibrary(const std::string&) override { return nullptr; }

private:
    class Handle final : public FileHandle {
    public:
        Handle(MemoryOs& os, std::string name) : os_(os), name_(std::move(name)) {
            ++os_.openFiles;
        }
        ~Handle() override {
            if (open_) --os_.openFiles;
        }

        std::size_t Read(std::span<char> buffer) override {
            if (++os_.readCalls == os_.failingReadCall) throw FileError("The disk cannot be read.");
            const std::string& bytes = os_.files.at(name_);
            const std::size_t count = std::min(
                {buffer.size(), os_.readLimit, bytes.size() - std::min(position_, bytes.size())});
            std::copy_n(bytes.data() + position_, count, buffer.data());
            position_ += count;
            return count;
        }

        std::size_t Write(std::span<const char> bytes) override {
            if (++os_.writeCalls == os_.failingWriteCall) std::rethrow_exception(os_.writeFailure);
            const std::size_t count = std::min(bytes.size(), os_.diskSpace);
            os_.diskSpace -= count;
            os_.files.at(name_).append(bytes.data(), count);
            return count;
        }

        void Close() override {
            open_ = false;
            --os_.openFiles;
            if (os_.failingCloses.contains(name_)) throw FileError("The file cannot be closed.");
        }

    private:
        MemoryOs& os_;
        std::string name_;
        std::size_t position_ = 0;
        bool open_ = true;
    };

    const PathRules& paths_;
};

}  // namespace qm::test
