#include "shell/win32/Win32File.h"

#include "shell/FileError.h"
#include "shell/Interruption.h"
#include "shell/win32/WideText.h"
#include "shell/win32/WindowsApi.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <utility>

namespace qm {

namespace {

// How much of the target's name the name of its replacement keeps.
constexpr std::size_t kTemporaryStemLength = 200;
// The longest path that the system's calls take without the "\\?\" form.
constexpr std::size_t kShortPathLimit = 260;

FileError Failure(const char* action, const std::string& shownName, const std::string& reason) {
    return FileError(action, shownName, reason);
}

FileError Failure(const char* action, const std::string& shownName, DWORD error) {
    return Failure(action, shownName, Win32Reason(error));
}

const char kNotADiskFile[] = "It is not a regular file";
const char kIsAFolder[] = "It is a folder";

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// The path with what comes before its first folder taken away: a "\\?\" or "\\?\UNC\" prefix,
// a drive ("C:"), or a UNC server and share.
std::string_view PathBelowRoot(std::string_view path) {
    for (const std::string_view prefix : {R"(\\?\UNC\)", R"(\\?\)", R"(\\.\)"}) {
        if (path.starts_with(prefix)) {
            path.remove_prefix(prefix.size());
            break;
        }
    }
    if (path.size() >= 2 && path[1] == ':') path.remove_prefix(2);
    return path;
}

// Owns a handle of the system until it is handed on.
class Handle {
public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
    ~Handle() {
        if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return handle_; }
    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    // Closes the handle; false, with the error left for GetLastError, when that fails.
    bool Close() { return ::CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE)) != 0; }
    HANDLE release() { return std::exchange(handle_, INVALID_HANDLE_VALUE); }

private:
    HANDLE handle_;
};

// An open file. Bytes move unchanged; a request to end the run stops a read or a write before
// it starts.
class Win32File : public FileHandle {
public:
    Win32File(HANDLE handle, std::string shownName)
        : handle_(handle), shownName_(std::move(shownName)) {}

    std::size_t Read(std::span<char> buffer) override {
        ThrowIfInterrupted();
        DWORD count = 0;
        const auto size = static_cast<DWORD>(std::min<std::size_t>(buffer.size(), 1u << 30));
        if (!::ReadFile(handle_.get(), buffer.data(), size, &count, nullptr)) {
            throw Failure("Cannot read", shownName_, ::GetLastError());
        }
        return count;
    }

    // A write that the system cuts short is followed by another for the rest, which fails with
    // the reason (ERROR_DISK_FULL, ERROR_HANDLE_DISK_FULL).
    void WriteAll(std::span<const char> bytes) override {
        while (!bytes.empty()) {
            ThrowIfInterrupted();
            DWORD count = 0;
            const auto size = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
            if (!::WriteFile(handle_.get(), bytes.data(), size, &count, nullptr)) {
                throw Failure("Cannot write", shownName_, ::GetLastError());
            }
            if (count == 0) throw Failure("Cannot write", shownName_, std::string(kNoBytesTaken));
            bytes = bytes.subspan(count);
        }
    }

    std::uint64_t Size() override {
        LARGE_INTEGER size{};
        if (!::GetFileSizeEx(handle_.get(), &size)) {
            throw Failure("Cannot read", shownName_, ::GetLastError());
        }
        return static_cast<std::uint64_t>(size.QuadPart);
    }

    void Close() override {
        if (handle_.IsOpen() && !handle_.Close()) {
            throw Failure("Cannot close", shownName_, ::GetLastError());
        }
    }

    HANDLE handle() const { return handle_.get(); }

    // Flushes the file to the disk and closes it. Throws FileError.
    void FlushAndClose() {
        if (!::FlushFileBuffers(handle_.get())) {
            throw Failure("Cannot write", shownName_, ::GetLastError());
        }
        Win32File::Close();
    }

protected:
    const std::string& shownName() const { return shownName_; }

private:
    Handle handle_;
    std::string shownName_;
};

// The file being replaced, as it was when the replacement began.
struct Target {
    std::wstring path;       // full
    std::wstring directory;  // with its trailing separator
    std::wstring name;
    bool exists = false;
};

// What a replacement may take the place of. Throws FileError.
Target FindTarget(const std::string& path, const std::string& shownName) {
    if (IsDeviceName(path)) throw Failure("Cannot replace", shownName, kNotADiskFile);
    if (HasBadName(path)) throw Failure("Cannot create", shownName, ERROR_INVALID_NAME);
    Target target;
    target.path = SystemPath(path);
    std::size_t separator = target.path.size();
    while (separator > 0 && !IsSeparator(target.path[separator - 1])) --separator;
    target.directory = target.path.substr(0, separator);
    target.name = target.path.substr(separator);
    const DWORD attributes = ::GetFileAttributesW(target.path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_NOT_FOUND) throw Failure("Cannot create", shownName, error);
        return target;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        throw Failure("Cannot replace", shownName, kIsAFolder);
    if (attributes & FILE_ATTRIBUTE_DEVICE)
        throw Failure("Cannot replace", shownName, kNotADiskFile);
    // A file that its owner made read-only is one to keep.
    if (attributes & FILE_ATTRIBUTE_READONLY) {
        throw Failure("Cannot replace", shownName, ERROR_ACCESS_DENIED);
    }
    target.exists = true;
    return target;
}

std::wstring TemporaryNameBeside(const std::wstring& targetName) {
    thread_local std::mt19937_64 random{std::random_device{}()};
    static constexpr wchar_t kLetters[] = L"abcdefghijklmnopqrstuvwxyz0123456789";
    std::wstring suffix(12, L' ');
    for (wchar_t& letter : suffix) letter = kLetters[random() % (std::size(kLetters) - 1)];
    return L'.' + targetName.substr(0, kTemporaryStemLength) + L'.' + suffix + L".new";
}

// A new file of a new name beside `targetName` in `directory`, open for writing and shared for
// reading and renaming only; its full path goes to `path`. Throws
// FileError.
HANDLE CreateFileBeside(const std::wstring& directory, const std::wstring& targetName,
                        const std::string& shownName, std::wstring& path) {
    for (;;) {
        path = directory + TemporaryNameBeside(targetName);
        const HANDLE file =
            ::CreateFileW(path.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                          nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) return file;
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
            throw Failure("Cannot create", shownName, error);
        }
    }
}

// Puts the whole file at `from` in the place of `to`: over an old file by ReplaceFileW, which
// keeps what the old one had; else by a move written through to the disk. False, with the error
// left for GetLastError, when that fails.
bool TakePlace(const std::wstring& from, const std::wstring& to, bool overAnOldFile) {
    if (overAnOldFile) {
        // A file that another program holds open without sharing cannot be replaced; asked first,
        // so that ReplaceFileW, which under Wine leaves a file of its own behind when it fails
        // so, is not tried.
        const Handle old(::CreateFileW(to.c_str(), DELETE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!old.IsOpen()) return false;
        // Windows' ReplaceFileW keeps the old file's security and short name; Wine's does not keep
        // its attributes, so the new file is given them first. A file written is to be backed up.
        const DWORD attributes = ::GetFileAttributesW(to.c_str());
        const DWORD kept =
            FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
        if (attributes == INVALID_FILE_ATTRIBUTES ||
            !::SetFileAttributesW(from.c_str(), (attributes & kept) | FILE_ATTRIBUTE_ARCHIVE)) {
            return false;
        }
        return ::ReplaceFileW(to.c_str(), from.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                              nullptr, nullptr) != 0;
    }
    return ::MoveFileExW(from.c_str(), to.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

class Win32Replacement final : public Win32File {
public:
    Win32Replacement(HANDLE handle, std::string shownName, Target target, std::wstring temporary)
        : Win32File(handle, std::move(shownName)),
          target_(std::move(target)),
          temporary_(std::move(temporary)) {}
    // A file given up is removed; shared for deleting, it goes as soon as its handle closes.
    ~Win32Replacement() override {
        if (!temporary_.empty()) ::DeleteFileW(temporary_.c_str());
    }
    Win32Replacement(const Win32Replacement&) = delete;
    Win32Replacement& operator=(const Win32Replacement&) = delete;

    void Close() override {
        if (temporary_.empty()) return;
        FlushAndClose();
        if (!TakePlace(temporary_, target_.path, target_.exists)) {
            throw Failure("Cannot replace", shownName(), ::GetLastError());
        }
        temporary_.clear();
    }

private:
    Target target_;
    std::wstring temporary_;  // empty once it has taken the target's place
};

// Which file an open handle is: its volume and its index there; nothing where it cannot be told.
using FileIdentity = std::array<DWORD, 3>;
std::optional<FileIdentity> IdentityOf(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION information{};
    if (!::GetFileInformationByHandle(file, &information)) return std::nullopt;
    return FileIdentity{information.dwVolumeSerialNumber, information.nFileIndexHigh,
                        information.nFileIndexLow};
}

// Which file a full path of the system's leads to; nothing where none.
std::optional<FileIdentity> IdentityAt(const std::wstring& systemPath) {
    const Handle file(::CreateFileW(systemPath.c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.IsOpen()) return std::nullopt;
    return IdentityOf(file.get());
}

// A draft's lock: one byte far past any end the file will have, so that it keeps no reader out.
OVERLAPPED DraftLockPlace() {
    OVERLAPPED place{};
    place.Offset = 0xFFFFFFFEu;
    place.OffsetHigh = 0x7FFFFFFFu;
    return place;
}

bool LockDraft(HANDLE file) {
    OVERLAPPED place = DraftLockPlace();
    return ::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                        &place) != 0;
}

// Whether the file at `systemPath` is a draft that a run holds locked as it writes it.
bool IsLockedDraft(const std::wstring& systemPath) {
    const Handle file(::CreateFileW(systemPath.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsOpen() || ::GetFileType(file.get()) != FILE_TYPE_DISK) return false;
    if (LockDraft(file.get())) {
        OVERLAPPED place = DraftLockPlace();
        ::UnlockFileEx(file.get(), 0, 1, 0, &place);
        return false;
    }
    return ::GetLastError() == ERROR_LOCK_VIOLATION;
}

class Win32Draft final : public DraftFile {
public:
    Win32Draft(HANDLE handle, const std::string& shownName, int number, Target target,
               std::wstring draftPath)
        : file_(handle, shownName + DraftSuffix(number)),
          shownName_(shownName),
          shownDraft_(shownName + DraftSuffix(number)),
          shownFirst_(shownName + DraftSuffix(1)),
          target_(std::move(target)),
          draftPath_(std::move(draftPath)) {}

    void WriteAll(std::span<const char> bytes) override { file_.WriteAll(bytes); }

    void Publish() override {
        Finish();
        const bool targetExists =
            ::GetFileAttributesW(target_.path.c_str()) != INVALID_FILE_ATTRIBUTES;
        if (!TakePlace(draftPath_, target_.path, targetExists)) {
            throw Failure("Cannot replace", shownName_, ::GetLastError());
        }
    }

    bool PublishIfNew() override {
        Finish();
        if (::MoveFileExW(draftPath_.c_str(), target_.path.c_str(), MOVEFILE_WRITE_THROUGH)) {
            return true;
        }
        const DWORD error = ::GetLastError();
        if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) return false;
        throw Failure("Cannot create", shownName_, error);
    }

    void Remove() override {
        ThrowIfNotOurs();
        file_.Close();
        ::DeleteFileW(draftPath_.c_str());
    }

    const std::string& Name() const override { return shownDraft_; }
    const std::string& FirstName() const override { return shownFirst_; }

private:
    // Every byte on the disk before the name moves, so that a crash leaves a whole file; and
    // only the file this run made moves.
    void Finish() {
        ThrowIfNotOurs();
        file_.FlushAndClose();
    }

    // Refuses to move or remove whatever has taken the draft's name meanwhile (another run's).
    // By the file's index alone: whatever has the name is on the volume of the draft's folder,
    // and a handle open only for writing may not be told its volume (Wine gives none).
    void ThrowIfNotOurs() const {
        const std::optional<FileIdentity> ours = IdentityOf(file_.handle());
        if (!ours) throw Failure("Cannot write", shownDraft_, ::GetLastError());
        const std::optional<FileIdentity> named = IdentityAt(draftPath_);
        if (!named || (*named)[1] != (*ours)[1] || (*named)[2] != (*ours)[2]) {
            throw Failure("Cannot write", shownDraft_, std::string(kDraftTakenOver));
        }
    }

    Win32File file_;
    std::string shownName_;
    std::string shownDraft_;
    std::string shownFirst_;
    Target target_;
    std::wstring draftPath_;
};

}  // namespace

std::string Win32Reason(unsigned long error) {
    wchar_t* buffer = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(error), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    if (length == 0) return "Error " + std::to_string(error);
    std::wstring text(buffer, length);
    ::LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ' ||
                             text.back() == L'.')) {
        text.pop_back();
    }
    return Utf8Text(text);
}

bool IsDeviceName(std::string_view path) {
    const std::size_t separator = path.find_last_of("\\/:");
    std::string_view name = separator == std::string_view::npos ? path : path.substr(separator + 1);
    name = name.substr(0, name.find('.'));
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    std::string upper(name);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    if (upper == "CON" || upper == "NUL" || upper == "AUX" || upper == "PRN") return true;
    return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) &&
           upper[3] >= '1' && upper[3] <= '9';
}

bool HasBadName(std::string_view path) {
    path = PathBelowRoot(path);
    std::size_t partStart = 0;
    for (std::size_t at = 0; at <= path.size(); ++at) {
        const char c = at < path.size() ? path[at] : '\\';
        if (c == '\\' || c == '/') {
            const std::string_view part = path.substr(partStart, at - partStart);
            if (part != "." && part != ".." && (part.ends_with('.') || part.ends_with(' '))) {
                return true;
            }
            partStart = at + 1;
        } else if (static_cast<unsigned char>(c) < 32 ||
                   std::string_view(R"(<>:"|?*)").find(c) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

std::wstring FullPath(const std::wstring& path) {
    std::wstring full(kShortPathLimit, L'\0');
    for (;;) {
        const DWORD length =
            ::GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0) return path;
        if (length < full.size()) {
            full.resize(length);
            return full;
        }
        full.resize(length);
    }
}

std::wstring SystemPath(const std::string& path) {
    std::wstring wide = WideText(path);
    if (wide.starts_with(L"\\\\?\\")) return wide;
    std::wstring full = FullPath(wide);
    if (full.size() < kShortPathLimit || full.starts_with(L"\\\\?\\")) return full;
    if (full.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

std::unique_ptr<FileHandle> OpenWin32FileForReading(const std::string& path,
                                                    const std::string& shownName) {
    // Opening CON waits for the console, and opening any device may do what reading it would.
    if (IsDeviceName(path)) throw Failure("Cannot open", shownName, kNotADiskFile);
    if (HasBadName(path)) throw Failure("Cannot open", shownName, ERROR_INVALID_NAME);
    const std::wstring systemPath = SystemPath(path);
    const DWORD attributes = ::GetFileAttributesW(systemPath.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        throw Failure("Cannot open", shownName, ::GetLastError());
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) throw Failure("Cannot open", shownName, kIsAFolder);
    // Opened first for its attributes alone, and only once that handle shows a file on a disk
    // opened for reading, through the handle: the same file, whatever took its name meanwhile.
    constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const Handle found(::CreateFileW(systemPath.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr,
                                     OPEN_EXISTING, 0, nullptr));
    if (!found.IsOpen()) throw Failure("Cannot open", shownName, ::GetLastError());
    BY_HANDLE_FILE_INFORMATION information{};
    if (::GetFileType(found.get()) != FILE_TYPE_DISK ||
        !::GetFileInformationByHandle(found.get(), &information) ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        throw Failure("Cannot open", shownName, kNotADiskFile);
    }
    Handle file(::ReOpenFile(found.get(), GENERIC_READ, kShareAll, FILE_FLAG_SEQUENTIAL_SCAN));
    if (!file.IsOpen()) throw Failure("Cannot open", shownName, ::GetLastError());
    auto opened = std::make_unique<Win32File>(file.get(), shownName);
    file.release();
    return opened;
}

std::unique_ptr<FileHandle> CreateWin32Replacement(const std::string& path,
                                                   const std::string& shownName) {
    Target target = FindTarget(path, shownName);
    std::wstring temporary;
    const HANDLE file = CreateFileBeside(target.directory, target.name, shownName, temporary);
    try {
        return std::make_unique<Win32Replacement>(file, shownName, std::move(target), temporary);
    } catch (...) {
        ::CloseHandle(file);
        ::DeleteFileW(temporary.c_str());
        throw;
    }
}

std::unique_ptr<FileHandle> OpenWin32ReplacementTarget(const std::string& path,
                                                       const std::string& shownName) {
    if (!FindTarget(path, shownName).exists) return nullptr;
    return OpenWin32FileForReading(path, shownName);
}

namespace {

// Gives the draft made at `temporary` its name beside its target: the first draft's, over any
// older one, or with the older kept, the first name of DraftSuffix's that no file has. Returns
// that name's number, or 0 with the error left for GetLastError.
int NameDraft(const std::wstring& temporary, const Target& target, OlderDraft older) {
    if (older == OlderDraft::Replace) {
        const std::wstring draftPath = target.path + WideText(DraftSuffix(1));
        return ::MoveFileExW(temporary.c_str(), draftPath.c_str(), MOVEFILE_REPLACE_EXISTING) ? 1
                                                                                              : 0;
    }
    for (int number = 1; number <= kMostDrafts; ++number) {
        const std::wstring draftPath = target.path + WideText(DraftSuffix(number));
        if (::MoveFileExW(temporary.c_str(), draftPath.c_str(), 0)) return number;
        const DWORD error = ::GetLastError();
        if (error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS) return 0;
    }
    return 0;
}

}  // namespace

std::unique_ptr<DraftFile> CreateWin32Draft(const std::string& path, const std::string& shownName,
                                            OlderDraft older) {
    Target target = FindTarget(path, shownName);
    for (int number = 1; number <= kMostDrafts; ++number) {
        if (IsLockedDraft(target.path + WideText(DraftSuffix(number)))) {
            throw Failure("Cannot create", shownName + DraftSuffix(number),
                          std::string(kBeingRecorded));
        }
    }
    const std::wstring draftName = target.name + WideText(kDraftSuffix);
    const std::string shownDraft = shownName + std::string(kDraftSuffix);
    std::wstring temporary;
    const HANDLE file = CreateFileBeside(target.directory, draftName, shownDraft, temporary);
    // Locked before it has its name, for as long as it is open; made under another name and then
    // renamed, so that whoever reads an older draft of that name (a run resuming it) goes on
    // reading it.
    const int number = LockDraft(file) ? NameDraft(temporary, target, older) : 0;
    if (number == 0) {
        const DWORD error = ::GetLastError();
        ::CloseHandle(file);
        ::DeleteFileW(temporary.c_str());
        throw Failure("Cannot create", shownDraft, error);
    }
    const std::wstring draftPath = target.path + WideText(DraftSuffix(number));
    try {
        return std::make_unique<Win32Draft>(file, shownName, number, std::move(target), draftPath);
    } catch (...) {
        ::CloseHandle(file);
        throw;
    }
}

bool IsSameWin32File(const std::string& first, const std::string& second) {
    const auto identity = [](const std::string& path) -> std::optional<FileIdentity> {
        if (IsDeviceName(path) || HasBadName(path)) return std::nullopt;
        return IdentityAt(SystemPath(path));
    };
    const auto firstIdentity = identity(first);
    return firstIdentity && firstIdentity == identity(second);
}

}  // namespace qm
