#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

namespace qm {

class PathRules;

// An open file of the operating system. Bytes move unchanged. Failures throw FileError.
class FileHandle {
public:
    virtual ~FileHandle() = default;
    // Reads up to `buffer.size()` bytes; 0 at the end of the file.
    virtual std::size_t Read(std::span<char> buffer) = 0;
    // Writes the bytes and returns how many the system took; fewer means the disk is full.
    virtual std::size_t Write(std::span<const char> bytes) = 0;
    virtual void Close() = 0;
};

// A loaded shared library; destroying it frees the library.
class SharedLibrary {
public:
    virtual ~SharedLibrary() = default;
    // The entry point of that name, or null when the library has none.
    virtual void* FindEntryPoint(const char* name) const = 0;
};

// The operating-system half of a back end. An interface, so that tests can make a write fail,
// a disk fill or a read come up short.
class Os {
public:
    virtual ~Os() = default;

    // Open an existing file for reading; throws FileError.
    virtual std::unique_ptr<FileHandle> OpenForReading(const std::string& path) = 0;
    // Create a file for writing, emptying an existing one; throws FileError.
    virtual std::unique_ptr<FileHandle> CreateForWriting(const std::string& path) = 0;
    // Whether both names lead to one existing file.
    virtual bool IsSameFile(const std::string& first, const std::string& second) = 0;

    // The current directory as a full path: the root ends with its separator, any other
    // directory without one.
    virtual std::string CurrentDirectory() = 0;
    // The path rules of this system's paths.
    virtual const PathRules& Paths() const = 0;

    // Loads a library by file name, or returns null when it cannot be loaded.
    virtual std::unique_ptr<SharedLibrary> LoadLibrary(const std::string& fileName) = 0;
};

}  // namespace qm
