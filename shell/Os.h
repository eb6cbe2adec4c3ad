#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace qm {

class PathRules;

// An open file of the operating system. Bytes move unchanged. Failures throw FileError.
// Destroying a handle that was not closed abandons it: a file read is closed without a word,
// and a replacement is removed, so that its target stays as it was.
class FileHandle {
public:
    virtual ~FileHandle() = default;
    // Reads up to `buffer.size()` bytes; 0 at the end of the file. Reads and writes throw
    // Interrupted (Interruption.h) once the run has been asked to end.
    virtual std::size_t Read(std::span<char> buffer) = 0;
    // Writes all the bytes, however few each call of the system takes, or throws FileError
    // with the system's reason for taking no more (a full disk, a file past its size limit, a
    // failing disk); the bytes taken before it stay written.
    virtual void WriteAll(std::span<const char> bytes) = 0;
    // The number of bytes the file holds now.
    virtual std::uint64_t Size() = 0;
    // Finishes the file and reports any error. A replacement is flushed to the disk and takes
    // its target's place only now; when that fails, it is removed and the target is untouched.
    virtual void Close() = 0;
};

// A draft of a file: bytes written one call at a time to a visible file beside the target, named
// after it with kDraftSuffix, which stays as it stands whatever ends the program. Destroying the
// handle closes the draft and leaves it where it is. While it is open it is locked, so that
// another run does not start a draft of the same target; and it is moved or removed only while
// its name still leads to it, never to a file that took that name meanwhile. Failures throw
// FileError.
class DraftFile {
public:
    virtual ~DraftFile() = default;
    // Writes all the bytes, as FileHandle::WriteAll does.
    virtual void WriteAll(std::span<const char> bytes) = 0;
    // Flushes the draft to the disk and puts it in its target's place in one step; nothing is
    // left under the draft's name.
    virtual void Publish() = 0;
    // The same where no file has the target's name; false, with the draft left as it stands,
    // where one has.
    virtual bool PublishIfNew() = 0;
    // Removes the draft, which is then given up.
    virtual void Remove() = 0;
    // The draft's name, as its target was named to CreateDraft with DraftSuffix added; where a
    // symbolic link was followed, the name of the file written, beside the link's target.
    virtual const std::string& Name() const = 0;
    // The name, in the same folder, of the target's first draft (kDraftSuffix), which is Name()
    // unless an older draft was kept.
    virtual const std::string& FirstName() const = 0;
};

// What the name of a draft adds to its target's name.
inline constexpr std::string_view kDraftSuffix = ".partial";
// Why a draft is refused while another run is writing one of the same target.
inline constexpr std::string_view kBeingRecorded = "another run is recording to it";
// Why a draft is not moved once another file has taken its name.
inline constexpr std::string_view kDraftTakenOver = "another file has taken its name";
// How many drafts of one target are kept side by side before another is refused.
inline constexpr int kMostDrafts = 100;

// What the name of a target's first draft adds to its name, and of each further draft (2, 3, ...)
// made beside older ones that are kept.
inline std::string DraftSuffix(int number) {
    return (number == 1 ? std::string() : '.' + std::to_string(number)) + std::string(kDraftSuffix);
}

// What starting a draft does with an older draft of the same name.
enum class OlderDraft {
    Replace,  // replaced in one step, so that a reader of it keeps what it read
    Keep,     // kept as it is; the new draft takes the first free name of DraftSuffix's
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

    // Opens an existing regular file for reading; any other kind of file is refused before it
    // is opened, so that a device or a pipe is never opened, and no read waits. Throws FileError.
    virtual std::unique_ptr<FileHandle> OpenForReading(const std::string& path) = 0;
    // Starts a new version of the file at `path`, which need not exist yet: the bytes go to a
    // new file beside it, which replaces it whole when the handle is closed. Nobody ever sees
    // the target half written, and a replacement abandoned or failing leaves it byte for byte
    // as it was. A new file gets the permissions that creating it would give; a replaced one
    // keeps its own, and of its owner, group and extended attributes (ACLs among them) what the
    // user may set. Other hard links to the old file keep the old bytes. A symbolic link is
    // followed, and the file it leads to is replaced, where the link is this user's or its owner
    // owns what it leads to; another user's link is refused by its name. A target that exists
    // and is not a regular file, or that this user may not write, is refused. Throws FileError.
    //
    // Across a crash or a power loss: once Close has returned, the new file is on the disk under
    // the target's name. Before that, the name leads to the old file or, from the moment of the
    // rename on, to the whole new one, never to a part. A run killed outright may leave the new
    // file beside the target: where the file system has unnamed files, only in the moment
    // between naming it and the rename; elsewhere, as a hidden ".NAME.XXXXXXXXXXXX.new" file.
    virtual std::unique_ptr<FileHandle> CreateReplacement(const std::string& path) = 0;
    // Opens for reading the file that CreateReplacement(path) would replace, so that a caller can
    // tell whether its bytes need replacing at all. Links are followed alike; a target that the
    // replacement would refuse (see above) is refused here too, unopened, and so, where the
    // system can tell without making a file, is one in a folder that takes no new file. Null
    // where no file has that name yet. Throws FileError for a refused target and for one that
    // cannot be read. Nothing is made or changed.
    virtual std::unique_ptr<FileHandle> OpenReplacementTarget(const std::string& path) = 0;
    // Starts a draft of the file at `path` (see DraftFile), which need not exist yet, as
    // `path` + kDraftSuffix; a draft of that name already there is dealt with as `older` says. A
    // target that exists and is not a regular file, or that this user may not write, or that
    // another run holds a draft of (kBeingRecorded), is refused. Throws FileError.
    virtual std::unique_ptr<DraftFile> CreateDraft(const std::string& path, OlderDraft older) = 0;
    // Whether both names lead to one existing file.
    virtual bool IsSameFile(const std::string& first, const std::string& second) = 0;

    // The current directory as a full path: the root ends with its separator, any other
    // directory without one.
    virtual std::string CurrentDirectory() = 0;
    // The path rules of this system's paths.
    virtual const PathRules& Paths() const = 0;

    // Loads a library by file name from beside the program, or returns null when it is not
    // there or cannot be loaded.
    virtual std::unique_ptr<SharedLibrary> LoadLibrary(const std::string& fileName) = 0;
};

}  // namespace qm
