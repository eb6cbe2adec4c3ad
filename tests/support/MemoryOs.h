#pragma once

// An operating system held in memory, for tests: files are a map from name to bytes, and faults
// can be injected one at a time. Names are compared exactly; `aliases` lets another name (a bare
// name resolved against a current directory, say) lead to the same file. A replacement is a file
// of its own, named after its target with kReplacementMark and a number, until its Close syncs
// it, closes it and renames it over the target; any fault on the way removes it.

#include "shell/FileError.h"
#include "shell/Os.h"
#include "shell/PathRules.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qm::test {

class MemoryOs final : public Os {
public:
    explicit MemoryOs(const PathRules& paths = PathRules::Dos()) : paths_(paths) {}

    // The files, by name, and their bytes.
    std::map<std::string, std::string> files;
    // Other names of files: name -> the name under which the file is kept.
    std::map<std::string, std::string> aliases;
    std::string currentDirectory = "C:\\";

    static constexpr std::string_view kReplacementMark = "~new";

    // Faults. Call numbers count from 1; 0 means never.
    // Opening these names, for reading or for replacing, throws.
    std::set<std::string> unopenable;
    // The write call of this number throws `writeFailure`.
    std::size_t failingWriteCall = 0;
    std::exception_ptr writeFailure = std::make_exception_ptr(FileError("The disk is not ready."));
    // A write that would take one file past this many bytes throws, as a failing disk does.
    std::size_t writeErrorAfter = std::numeric_limits<std::size_t>::max();
    // The read call of this number throws.
    std::size_t failingReadCall = 0;
    // The bytes that writes may still add; a write beyond them adds what fits and throws, as on
    // a full disk.
    std::size_t diskSpace = std::numeric_limits<std::size_t>::max();
    // The most bytes that one read gives, to make reads come up short.
    std::size_t readLimit = std::numeric_limits<std::size_t>::max();
    // For these names, syncing a replacement to the disk, closing a file, or renaming a
    // replacement over its target throws.
    std::set<std::string> failingSyncs;
    std::set<std::string> failingCloses;
    std::set<std::string> failingRenames;

    // What happened.
    std::size_t writeCalls = 0;
    std::size_t readCalls = 0;
    std::size_t openFiles = 0;           // handles not yet closed
    std::multiset<std::string> created;  // every name replaced, once per replacement begun
    std::multiset<std::string> renamed;  // every name that a replacement took the place of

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

    std::unique_ptr<FileHandle> CreateReplacement(const std::string& path) override {
        const std::string name = Resolve(path);
        if (unopenable.contains(name)) throw FileError("The file " + path + " cannot be made.");
        const std::string temporary =
            name + std::string(kReplacementMark) + std::to_string(++replacements_);
        files[temporary].clear();
        created.insert(name);
        return std::make_unique<Replacement>(*this, temporary, name);
    }

    std::unique_ptr<FileHandle> OpenReplacementTarget(const std::string& path) override {
        const std::string name = Resolve(path);
        if (unopenable.contains(name)) throw FileError("The file " + path + " cannot be made.");
        if (!files.contains(name)) return nullptr;
        return std::make_unique<Handle>(*this, name);
    }

    // The program's drafts are recordings, which are written to real files only.
    std::unique_ptr<DraftFile> CreateDraft(const std::string& path, OlderDraft) override {
        throw FileError("The file " + path + " cannot be drafted here.");
    }

    // The names of replacements not yet renamed or removed.
    std::vector<std::string> Leftovers() const {
        std::vector<std::string> names;
        for (const auto& [name, bytes] : files) {
            if (name.find(kReplacementMark) != std::string::npos) names.push_back(name);
        }
        return names;
    }

    bool IsSameFile(const std::string& first, const std::string& second) override {
        const std::string name = Resolve(first);
        return files.contains(name) && name == Resolve(second);
    }

    std::string CurrentDirectory() override { return currentDirectory; }
    const PathRules& Paths() const override { return paths_; }
    std::unique_ptr<SharedLibrary> LoadLibrary(const std::string&) override { return nullptr; }

private:
    class Handle : public FileHandle {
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

        void WriteAll(std::span<const char> bytes) override {
            if (++os_.writeCalls == os_.failingWriteCall) std::rethrow_exception(os_.writeFailure);
            std::string& file = os_.files.at(name_);
            if (bytes.size() > os_.writeErrorAfter - std::min(file.size(), os_.writeErrorAfter)) {
                throw FileError("The disk failed.");
            }
            const std::size_t count = std::min(bytes.size(), os_.diskSpace);
            os_.diskSpace -= count;
            file.append(bytes.data(), count);
            if (count < bytes.size()) throw FileError("The disk is full.");
        }

        std::uint64_t Size() override { return os_.files.at(name_).size(); }

        void Close() override {
            open_ = false;
            --os_.openFiles;
            if (os_.failingCloses.contains(target())) throw FileError("The file cannot be closed.");
        }

    protected:
        // The name that faults are set for.
        virtual const std::string& target() const { return name_; }

        MemoryOs& os_;
        std::string name_;

    private:
        std::size_t position_ = 0;
        bool open_ = true;
    };

    // Writes into a file of its own, which takes the target's place at Close.
    class Replacement final : public Handle {
    public:
        Replacement(MemoryOs& os, std::string temporary, std::string target)
            : Handle(os, std::move(temporary)), target_(std::move(target)) {}
        ~Replacement() override {
            if (!done_) os_.files.erase(name_);
        }

        void Close() override {
            if (os_.failingSyncs.contains(target_)) throw FileError("The disk cannot be synced.");
            Handle::Close();
            if (os_.failingRenames.contains(target_))
                throw FileError("The file cannot be renamed.");
            os_.files[target_] = std::move(os_.files.at(name_));
            os_.files.erase(name_);
            os_.renamed.insert(target_);
            done_ = true;
        }

    private:
        const std::string& target() const override { return target_; }

        std::string target_;
        bool done_ = false;
    };

    std::size_t replacements_ = 0;

    const PathRules& paths_;
};

}  // namespace qm::test
