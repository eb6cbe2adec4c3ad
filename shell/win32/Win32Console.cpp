#include "shell/win32/Win32Console.h"

#include "shell/win32/WideText.h"
#include "shell/win32/WindowsApi.h"

#include <algorithm>
#include <iostream>
#include <list>
#include <memory>
#include <streambuf>
#include <string>
#include <utility>

namespace qm {

namespace {

// Ctrl+Z at the start of a line ends the input, as a console read as a file ends it.
constexpr wchar_t kEndOfInput = 0x1A;
// The most that one wide call reads or writes: older consoles refuse a write of 64 KiB.
constexpr DWORD kLargestTransfer = 8192;

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return ::GetConsoleMode(handle, &mode) != 0;
}

// Whether a standard handle leads anywhere: a console, a file, a pipe or a device.
bool IsGiven(HANDLE handle) {
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           ::GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

bool IsHighSurrogate(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

// The number of bytes at the end of `text` that start a UTF-8 sequence still short of some of
// its bytes.
std::size_t UnfinishedSequenceLength(std::string_view text) {
    const std::size_t lookBack = std::min<std::size_t>(text.size(), 3);
    for (std::size_t length = 1; length <= lookBack; ++length) {
        const auto byte = static_cast<unsigned char>(text[text.size() - length]);
        if ((byte & 0xC0) == 0x80) continue;
        const std::size_t needed = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return needed > length ? length : 0;
    }
    return 0;
}

// The program's text onto a console, as it comes: nothing is held but the first bytes of a
// character written in two pieces, so nothing waits to be flushed when the program ends.
class ConsoleWriter final : public std::streambuf {
public:
    // `owner`, when given, keeps the console's handle open as long as a writer uses it.
    explicit ConsoleWriter(HANDLE console, std::shared_ptr<void> owner = nullptr)
        : console_(console), owner_(std::move(owner)) {}
    ~ConsoleWriter() override { WriteCharacters(unfinished_); }
    ConsoleWriter(const ConsoleWriter&) = delete;
    ConsoleWriter& operator=(const ConsoleWriter&) = delete;

protected:
    std::streamsize xsputn(const char* bytes, std::streamsize count) override {
        unfinished_.append(bytes, static_cast<std::size_t>(count));
        const std::size_t whole = unfinished_.size() - UnfinishedSequenceLength(unfinished_);
        const bool written = WriteCharacters(std::string_view(unfinished_).substr(0, whole));
        unfinished_.erase(0, whole);
        return written ? count : 0;
    }

    int_type overflow(int_type byte) override {
        if (traits_type::eq_int_type(byte, traits_type::eof())) return traits_type::not_eof(byte);
        const char written = traits_type::to_char_type(byte);
        return xsputn(&written, 1) == 1 ? byte : traits_type::eof();
    }

private:
    bool WriteCharacters(std::string_view text) const {
        const std::wstring wide = WideText(text);
        for (std::wstring_view left = wide; !left.empty();) {
            DWORD written = 0;
            const auto count =
                static_cast<DWORD>(std::min<std::size_t>(left.size(), kLargestTransfer));
            if (!::WriteConsoleW(console_, left.data(), count, &written, nullptr) || written == 0) {
                return false;
            }
            left.remove_prefix(written);
        }
        return true;
    }

    HANDLE console_;
    std::shared_ptr<void> owner_;
    std::string unfinished_;
};

// The console's characters as the program's text, a line at a time as the user types it.
class ConsoleReader final : public std::streambuf {
public:
    explicit ConsoleReader(HANDLE console) : console_(console) {}

protected:
    int_type underflow() override {
        if (gptr() == egptr()) {
            if (!ReadCharacters()) return traits_type::eof();
            setg(text_.data(), text_.data(), text_.data() + text_.size());
        }
        return traits_type::to_int_type(*gptr());
    }

private:
    // False at the end of the input, or when the read fails, as when a request to end the run
    // breaks it off.
    bool ReadCharacters() {
        std::wstring wide;
        do {
            std::wstring read(kLargestTransfer, L'\0');
            DWORD count = 0;
            if (!::ReadConsoleW(console_, read.data(), kLargestTransfer, &count, nullptr) ||
                count == 0) {
                return false;
            }
            read.resize(count);
            if (heldSurrogate_.empty() && read.front() == kEndOfInput) return false;
            wide = std::exchange(heldSurrogate_, std::wstring()) + read;
            // A character beyond the first 65,536 comes in two halves, which may come apart.
            if (IsHighSurrogate(wide.back())) {
                heldSurrogate_ = wide.back();
                wide.pop_back();
            }
        } while (wide.empty());
        text_ = Utf8Text(wide);
        return true;
    }

    HANDLE console_;
    std::wstring heldSurrogate_;
    std::string text_;
};

// A standard stream pointed at a console. It gets its own buffer back when the program ends,
// before the C++ library flushes the standard streams for the last time.
class ConsoleStream {
public:
    ConsoleStream(std::ios& stream, std::unique_ptr<std::streambuf> buffer)
        : stream_(stream), buffer_(std::move(buffer)), former_(stream.rdbuf(buffer_.get())) {}
    ~ConsoleStream() { stream_.rdbuf(former_); }
    ConsoleStream(const ConsoleStream&) = delete;
    ConsoleStream& operator=(const ConsoleStream&) = delete;

private:
    std::ios& stream_;
    std::unique_ptr<std::streambuf> buffer_;
    std::streambuf* former_;
};

void PointAtConsole(std::ios& stream, std::unique_ptr<std::streambuf> buffer) {
    static std::list<ConsoleStream> streams;
    streams.emplace_back(stream, std::move(buffer));
}

void WriteToConsoleIfOne(std::ostream& stream, DWORD standardHandle) {
    const HANDLE handle = ::GetStdHandle(standardHandle);
    if (IsConsole(handle)) PointAtConsole(stream, std::make_unique<ConsoleWriter>(handle));
}

// A program started from a console may be joined to it already, which the call refuses.
bool JoinParentConsole() {
    return ::AttachConsole(ATTACH_PARENT_PROCESS) != 0 || ::GetLastError() == ERROR_ACCESS_DENIED;
}

}  // namespace

void ReadAndWriteConsoleByCharacters() {
    const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    if (IsConsole(input)) PointAtConsole(std::cin, std::make_unique<ConsoleReader>(input));
    WriteToConsoleIfOne(std::cout, STD_OUTPUT_HANDLE);
    WriteToConsoleIfOne(std::cerr, STD_ERROR_HANDLE);
}

ReachedStreams ReachParentConsole() {
    const ReachedStreams given{IsGiven(::GetStdHandle(STD_OUTPUT_HANDLE)),
                               IsGiven(::GetStdHandle(STD_ERROR_HANDLE))};
    if ((given.output && given.error) || !JoinParentConsole()) return given;
    const HANDLE console =
        ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      nullptr, OPEN_EXISTING, 0, nullptr);
    if (console == INVALID_HANDLE_VALUE) return given;
    const std::shared_ptr<void> owner(console, ::CloseHandle);
    if (!given.output) PointAtConsole(std::cout, std::make_unique<ConsoleWriter>(console, owner));
    if (!given.error) PointAtConsole(std::cerr, std::make_unique<ConsoleWriter>(console, owner));
    return {true, true};
}

void ShowInBox(std::string_view text, BoxedText kind) {
    // A box ends where its text does, without the empty line of a last line break.
    if (text.ends_with('\n')) text.remove_suffix(1);
    const UINT icon = kind == BoxedText::Fault ? MB_ICONERROR : MB_ICONINFORMATION;
    ::MessageBoxW(nullptr, WideText(text).c_str(), L"Quillmaker", icon | MB_OK | MB_SETFOREGROUND);
}

}  // namespace qm
