// quillmaker-play as a process of its own, and what it leaves in a page's folder when a signal
// ends it in the middle of a run or when its screenshots cannot be written: the old files whole,
// nothing beside them, and a status that tells what happened.

#include "support/PlayerProcess.h"
#include "support/Utf16Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace qm {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::WriteFile;

// How long a run may take to get where a test waits for it; generous for the sanitizer build.
constexpr auto kPatience = std::chrono::seconds(60);

// A page folder "Web" with the files of an earlier run, and a folder "Pics" with the images to
// copy: the photo as large as `photoSize`.
class PageFolder {
public:
    explicit PageFolder(const fs::path& root, std::size_t photoSize = 4) : root_(root) {
        fs::create_directories(root_ / "Web");
        fs::create_directories(root_ / "Pics");
        for (const char* name : {"home.htm", "Me.gif", "Tile.GIF"}) {
            WriteFile(root_ / "Web" / name, std::string("the old ") + name);
        }
        WriteFile(root_ / "Pics/Tile.GIF", "tile");
        // Written in pieces, so that a large one never needs its size in memory.
        std::ofstream photo(root_ / "Pics/Me.gif", std::ios::binary);
        const std::string piece(1 << 20, 'p');
        for (std::size_t left = photoSize; left > 0; left -= std::min(left, piece.size())) {
            photo.write(piece.data(), static_cast<std::streamsize>(std::min(left, piece.size())));
        }
    }

    // A run that copies both images into Web and writes its page there.
    std::string Script() const {
        const std::string pics = (root_ / "Pics").string();
        return "click 1028\nclick 1028\ntype 1009 \"Interrupted\"\nclick 1028\nclick 1030\n"
               "click 1006\nchoose \"" +
               pics +
               "/Tile.GIF\"\nclick 1028\nclick 1006\n"
               "choose \"" +
               pics +
               "/Me.gif\"\nclick 1003\nclick 1028\nclick 1028\n"
               "click 1028\nclick 1028\nclick 1028\nclick 1005\nchoose \"" +
               (root_ / "Web/home.htm").string() +
               "\"\nclick 1012\nanswer yes\nanswer yes\n"
               "show\nclick 1\n";
    }

    // Every file in Web with its bytes, the hidden ones too.
    std::vector<std::string> Contents() const {
        std::vector<std::string> contents;
        for (const auto& entry : fs::directory_iterator(root_ / "Web")) {
            const std::string name = entry.path().filename().string();
            contents.push_back(name + ": " + ReadFile(entry.path()).substr(0, 40));
        }
        std::sort(contents.begin(), contents.end());
        return contents;
    }

    const std::vector<std::string> kUntouched{
        "Me.gif: the old Me.gif", "Tile.GIF: the old Tile.GIF", "home.htm: the old home.htm"};

    fs::path Path(const std::string& relative) const { return root_ / relative; }

private:
    fs::path root_;
};

// A scratch folder on a file system in memory where there is one, for the large copies.
fs::path MemoryFolder() {
    return fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
}

class ScratchIn {
public:
    explicit ScratchIn(const fs::path& parent) {
        std::string pattern = (parent / "quillmaker-files-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~ScratchIn() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// A run of the player with its script on a pipe, so that the test decides when each line comes,
// and its transcript on another, read as it comes.
class PlayerRun {
public:
    PlayerRun(std::vector<std::string> arguments, const fs::path& directory,
              const std::function<void()>& inChild = {}) {
        int input[2];
        int output[2];
        if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0) {
            throw std::runtime_error("no pipes");
        }
        const fs::path errors = directory / ".errors";
        errorsPath_ = errors;
        pid_ = ::fork();
        if (pid_ == 0) {
            const int errorFile = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (errorFile < 0 || ::dup2(input[0], STDIN_FILENO) < 0 ||
                ::dup2(output[1], STDOUT_FILENO) < 0 || ::dup2(errorFile, STDERR_FILENO) < 0 ||
                ::chdir(directory.c_str()) != 0) {
                ::_exit(127);
            }
            // As a user's shell starts it, whatever this test was started with (nohup, a
            // background job).
            for (const int signal : {SIGTERM, SIGINT, SIGHUP}) ::signal(signal, SIG_DFL);
            if (inChild) inChild();
            std::vector<char*> argv;
            for (std::string& argument : arguments) argv.push_back(argument.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(input[0]);
        ::close(output[1]);
        input_ = input[1];
        output_ = output[0];
        ::fcntl(output_, F_SETFL, O_NONBLOCK);
    }
    ~PlayerRun() {
        if (pid_ > 0 && !status_) {
            ::kill(pid_, SIGKILL);
            Wait();
        }
        if (input_ >= 0) ::close(input_);
        ::close(output_);
    }
    PlayerRun(const PlayerRun&) = delete;
    PlayerRun& operator=(const PlayerRun&) = delete;

    pid_t pid() const { return pid_; }

    void Send(const std::string& lines) {
        ASSERT_EQ(::write(input_, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
    }
    void EndInput() { ::close(std::exchange(input_, -1)); }

    // Polls until `ready` holds, reading the transcript meanwhile; false when the run ended or
    // time ran out first.
    bool Await(const std::function<bool()>& ready) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            ReadTranscript();
            if (ready()) return true;
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                status_ = status;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return false;
    }
    bool AwaitTranscript(const std::string& part) {
        return Await([&] { return transcript_.find(part) != std::string::npos; });
    }

    // The wait status once the run has ended, or -1 when it has not ended in time; the run is
    // then killed.
    int AwaitEnd() {
        if (Await([] { return false; }) || !status_) {
            ::kill(pid_, SIGKILL);
            Wait();
            return -1;
        }
        return *status_;
    }

    // The wait status once the run has ended.
    int Wait() {
        if (!status_) {
            int status = 0;
            ::waitpid(pid_, &status, 0);
            status_ = status;
        }
        ReadTranscript();
        return *status_;
    }

    const std::string& transcript() const { return transcript_; }
    std::string errors() const { return ReadFile(errorsPath_); }

private:
    void ReadTranscript() {
        char buffer[4096];
        ssize_t count = 0;
        while ((count = ::read(output_, buffer, sizeof buffer)) > 0) {
            transcript_.append(buffer, static_cast<std::size_t>(count));
        }
    }

    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    fs::path errorsPath_;
    std::string transcript_;
    std::optional<int> status_;
};

// The files that a process has open, by where they lead.
std::vector<std::string> OpenFilesOf(pid_t pid) {
    std::vector<std::string> files;
    const fs::path descriptors = "/proc/" + std::to_string(pid) + "/fd";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(descriptors, error)) {
        const fs::path target = fs::read_symlink(entry.path(), error);
        if (!error) files.push_back(target.string());
    }
    return files;
}

bool KilledBy(int status, int signal) { return WIFSIGNALED(status) && WTERMSIG(status) == signal; }

std::string Describe(int status) {
    if (status == -1) return "did not end in time";
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    return "exit status " + std::to_string(WEXITSTATUS(status));
}

struct Program {
    const char* name;
    std::vector<std::string> options;
};

std::vector<Program> Programs() {
    std::vector<Program> programs{{"headless", {}}};
#ifdef QUILLMAKER_GUI
    programs.push_back({"on the real dialogs", {"--gui"}});
#endif
    return programs;
}

// A run that waits for its next line when the signal comes ends by that signal, and the page
// folder is as it was: the question before the copies is open, nothing is written yet.
TEST(PlayerInterruption, ASignalWhileTheRunWaitsEndsItByThatSignal) {
    for (const Program& program : Programs()) {
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            SCOPED_TRACE(std::string(program.name) + ", signal " + std::to_string(signal));
            const test::ScratchDirectory scratch;
            const PageFolder folder(scratch.path());
            std::vector<std::string> arguments{QUILLMAKER_PLAYER};
            arguments.insert(arguments.end(), program.options.begin(), program.options.end());
            arguments.push_back("-");
            PlayerRun run(arguments, scratch.path());
            const std::string script = folder.Script();
            run.Send(script.substr(0, script.find("answer yes")));
            ASSERT_TRUE(run.AwaitTranscript("box question yesno")) << run.errors();
            ::kill(run.pid(), signal);
            const int status = run.AwaitEnd();
            EXPECT_TRUE(KilledBy(status, signal)) << Describe(status) << "\n" << run.errors();
            EXPECT_EQ(folder.Contents(), folder.kUntouched);
        }
    }
}

// Where the copy is written: into an unnamed file, or, as on a file system that has none, into
// a hidden file beside the target, which only an orderly end removes.
struct FileSystemCase {
    const char* name;
    bool unnamedFiles;
};

void WithoutUnnamedFiles() {
    ::setenv("LD_PRELOAD", QM_NO_UNNAMED_FILES, 1);
    // The sanitizers' runtime would insist on being loaded first.
    ::setenv("ASAN_OPTIONS", "verify_asan_link_order=0", 1);
}

// Waits until the run is caught copying the photo of `folder`: the photo open to be read, and a
// new file in Web to be written.
bool AwaitCopy(PlayerRun& run, const PageFolder& folder) {
    const std::string photo = folder.Path("Pics/Me.gif").string();
    const std::string web = folder.Path("Web").string() + "/";
    return run.Await([&] {
        const std::vector<std::string> open = OpenFilesOf(run.pid());
        const auto has = [&](const std::function<bool(const std::string&)>& match) {
            return std::any_of(open.begin(), open.end(), match);
        };
        return has([&](const std::string& file) { return file == photo; }) &&
               has([&](const std::string& file) { return file.starts_with(web); });
    });
}

std::vector<std::string> PlayerCommand(const Program& program, const std::string& script) {
    std::vector<std::string> arguments{QUILLMAKER_PLAYER};
    arguments.insert(arguments.end(), program.options.begin(), program.options.end());
    arguments.push_back(script);
    return arguments;
}

// SIGTERM in the middle of copying a large image: the copy stops at once and is given up, the
// old image and the old page stay whole, and nothing is left beside them.
TEST(PlayerInterruption, ASignalDuringALargeCopyLeavesTheOldFilesAndNothingElse) {
    constexpr std::size_t kPhotoSize = 256u << 20;
    const FileSystemCase fileSystems[] = {{"unnamed files", true}, {"named files only", false}};
    for (const Program& program : Programs()) {
        for (const FileSystemCase& fileSystem : fileSystems) {
            SCOPED_TRACE(std::string(program.name) + ", " + fileSystem.name);
            const ScratchIn scratch(MemoryFolder());
            const PageFolder folder(scratch.path(), kPhotoSize);
            PlayerRun run(PlayerCommand(program, "-"), scratch.path(),
                          fileSystem.unnamedFiles ? std::function<void()>() : WithoutUnnamedFiles);
            run.Send(folder.Script());
            run.EndInput();
            ASSERT_TRUE(AwaitCopy(run, folder)) << "the copy was not seen: " << run.errors();
            ::kill(run.pid(), SIGTERM);
            const int status = run.AwaitEnd();
            EXPECT_TRUE(KilledBy(status, SIGTERM)) << Describe(status) << "\n" << run.errors();
            EXPECT_EQ(folder.Contents(), folder.kUntouched);
        }
    }
}

// A signal that comes while the run waits for nothing, in the middle of a large copy with the
// script read from a file, loses no line of the transcript: the reader has every line up to the
// question that asked for the copy.
TEST(PlayerInterruption, ASignalLosesNoLineWrittenBeforeIt) {
    constexpr std::size_t kPhotoSize = 256u << 20;
    for (const Program& program : Programs()) {
        SCOPED_TRACE(program.name);
        // The lines before the copy, from the same run with a small photo played to its end.
        std::string beforeTheCopy;
        {
            const ScratchIn scratch(MemoryFolder());
            const PageFolder folder(scratch.path());
            WriteFile(scratch.path() / "run.qms", folder.Script());
            PlayerRun run(PlayerCommand(program, "run.qms"), scratch.path());
            const int status = run.AwaitEnd();
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Describe(status);
            const std::string& whole = run.transcript();
            // The photo's question, the first, asks for the copy.
            const std::size_t question = whole.find("\nbox question yesno ");
            ASSERT_NE(question, std::string::npos) << whole;
            beforeTheCopy = whole.substr(0, whole.find('\n', question + 1) + 1);
        }
        const ScratchIn scratch(MemoryFolder());
        const PageFolder folder(scratch.path(), kPhotoSize);
        WriteFile(scratch.path() / "run.qms", folder.Script());
        PlayerRun run(PlayerCommand(program, "run.qms"), scratch.path());
        ASSERT_TRUE(AwaitCopy(run, folder)) << "the copy was not seen: " << run.errors();
        ::kill(run.pid(), SIGTERM);
        const int status = run.AwaitEnd();
        EXPECT_TRUE(KilledBy(status, SIGTERM)) << Describe(status) << "\n" << run.errors();
        EXPECT_EQ(run.transcript(), beforeTheCopy);
    }
}

// A script that is a pipe or a device is refused at once, before it is opened: opening the pipe
// would wait for a writer, and the device would be read as an endless script.
TEST(PlayerScripts, AScriptThatIsNotARegularFileIsRefusedAtOnce) {
    const test::ScratchDirectory scratch;
    ASSERT_EQ(::mkfifo((scratch.path() / "pipe.qms").c_str(), 0600), 0);
    std::vector<std::vector<std::string>> commands;
    for (const char* script : {"pipe.qms", "/dev/zero"}) {
        commands.push_back({QUILLMAKER_PLAYER, script});
#ifdef QUILLMAKER_GUI
        commands.push_back({QM_QUILLMAKER, "--resume", script});
#endif
    }
    for (const std::vector<std::string>& command : commands) {
        SCOPED_TRACE(command.back());
        PlayerRun run(command, scratch.path(), [] { ::setenv("QT_QPA_PLATFORM", "offscreen", 1); });
        const int status = run.AwaitEnd();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << Describe(status);
        EXPECT_NE(run.errors().find(": cannot read '" + command.back() + "': not a regular file\n"),
                  std::string::npos)
            << run.errors();
    }
}

// A recording that a text editor saved again plays as it did: with a UTF-8 byte-order mark, or
// as UTF-16 with its mark and CR LF line ends (Notepad's "Unicode"), from a file or from
// standard input.
TEST(PlayerScripts, ARecordingSavedByATextEditorPlaysToTheSameTranscript) {
    const std::string title =
        "J\xC3\xBCrgen's Zeug \xE2\x80\x93 \xC3\xB1"
        "and\xC3\xBA \xF0\x9F\x98\x80";
    const std::string script =
        "# Saved again\nenter\nenter\ntype 1009 \"" + title + "\"\nshow\nescape\n";
    std::string withCrLf;
    for (const char c : script) withCrLf += c == '\n' ? "\r\n" : std::string(1, c);
    const test::ScratchDirectory scratch;
    const fs::path saved = scratch.path() / "saved.qms";
    // `source` is the file's name, or "-" for standard input.
    const auto play = [&](const std::string& bytes, const std::string& source) {
        WriteFile(saved, bytes);
        return test::Play({QUILLMAKER_PLAYER, source}, scratch.path(),
                          source == "-" ? saved : fs::path());
    };
    const test::PlayResult twin = play(script, saved.string());
    ASSERT_EQ(twin.status, 0) << twin.errors;
    ASSERT_NE(twin.output.find("control 1009 edit text=\"" + title + "\""), std::string::npos)
        << twin.output;

    const std::pair<const char*, std::string> kSaved[] = {
        {"UTF-8 with a mark", "\xEF\xBB\xBF" + script},
        {"UTF-16 LE", test::Utf16File(test::Utf16Units(withCrLf), std::endian::little)},
        {"UTF-16 BE", test::Utf16File(test::Utf16Units(withCrLf), std::endian::big)},
    };
    for (const auto& [encoding, bytes] : kSaved) {
        for (const std::string& source : {saved.string(), std::string("-")}) {
            SCOPED_TRACE(std::string(encoding) + " from " + source);
            const test::PlayResult result = play(bytes, source);
            EXPECT_EQ(result.status, 0) << result.errors;
            EXPECT_EQ(result.output, twin.output);
        }
    }
}

#ifdef QUILLMAKER_GUI
// The screenshot files that a run played on the real dialogs writes into `directory`.
std::vector<std::string> PicturesIn(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Whether the process waits in its event loop for something to happen.
bool WaitsForEvents(pid_t pid) {
    const std::string wchan = ReadFile("/proc/" + std::to_string(pid) + "/wchan");
    return wchan.find("poll") != std::string::npos;
}

// The wizard on real dialogs, recording, with a modal loop of the toolkit open where the user
// took over: a signal ends that loop and the run in order. The recording so far stays in its
// partial file, and the user is told so; the last recording stays whole; nothing else is left
// (files are replaced through hidden files here, as on a file system without unnamed files, so
// that only an orderly end removes them); and the program ends by the signal.
TEST(DesktopInterruption, ASignalEndsAnOpenModalLoopAndTheRunInOrder) {
    struct LoopCase {
        const char* name;
        const char* resumed;  // the script played before the user takes over
        const char* lastRecorded;
    };
    const LoopCase cases[] = {
        {"a page", "click 1028\n", "click 1028"},
        {"the file dialog", "click 1028\nclick 1028\nclick 1028\nclick 1030\nclick 1006\n",
         "click 1030"},
    };
    for (const LoopCase& c : cases) {
        for (const int signal : {SIGTERM, SIGINT}) {
            SCOPED_TRACE(std::string(c.name) + ", signal " + std::to_string(signal));
            const test::ScratchDirectory scratch;
            WriteFile(scratch.path() / "resumed.qms", c.resumed);
            WriteFile(scratch.path() / "session.qms", "# last month's\n");
            PlayerRun run({QM_QUILLMAKER, "--record", "session.qms", "--resume", "resumed.qms"},
                          scratch.path(), [] {
                              ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
                              WithoutUnnamedFiles();
                          });
            const fs::path partial = scratch.path() / "session.qms.partial";
            const auto recordingSoFar = [&] {
                return fs::exists(partial) ? ReadFile(partial) : std::string();
            };
            ASSERT_TRUE(run.Await([&] {
                return recordingSoFar().find(c.lastRecorded) != std::string::npos &&
                       WaitsForEvents(run.pid());
            })) << run.errors();
            ::kill(run.pid(), signal);
            const int status = run.AwaitEnd();
            EXPECT_TRUE(KilledBy(status, signal)) << Describe(status) << "\n" << run.errors();
            EXPECT_EQ(ReadFile(scratch.path() / "session.qms"), "# last month's\n");
            EXPECT_NE(recordingSoFar().find(c.lastRecorded), std::string::npos);
            EXPECT_NE(run.errors().find("quillmaker: the run ended early; its recording is in " +
                                        partial.string()),
                      std::string::npos)
                << run.errors();
            std::vector<std::string> left;
            for (const auto& entry : fs::directory_iterator(scratch.path())) {
                left.push_back(entry.path().filename().string());
            }
            std::sort(left.begin(), left.end());
            // Besides the file in which the test keeps the program's standard error.
            EXPECT_EQ(left, (std::vector<std::string>{".errors", "resumed.qms", "session.qms",
                                                      "session.qms.partial"}));
        }
    }
}

constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";

// A short run on the real dialogs that takes a picture of each: the first page, then the second,
// where it is cancelled.
int PlayShortRun(const fs::path& directory, const std::function<void()>& inChild = {},
                 const std::string& folder = "shots") {
    PlayerRun run({QUILLMAKER_PLAYER, "--gui", "--screenshots", folder, "-"}, directory, inChild);
    run.Send("click 1028\nescape\n");
    run.EndInput();
    const int status = run.AwaitEnd();
    EXPECT_EQ(run.errors().find("internal error"), std::string::npos) << run.errors();
    return status;
}

// A screenshot is written whole or not at all: a file-size limit below a picture's size ends
// the run with the reason and a failing status, and leaves no part of a picture.
TEST(PlayerScreenshots, APictureThatCannotBeWrittenEndsTheRunAndLeavesNoPart) {
    const test::ScratchDirectory scratch;
    fs::create_directory(scratch.path() / "shots");
    constexpr rlim_t kLimit = 4096;
    // Unlimited, the pictures are there and larger than the limit.
    ASSERT_EQ(PlayShortRun(scratch.path()), 0);
    ASSERT_EQ(PicturesIn(scratch.path() / "shots"),
              (std::vector<std::string>{"01-202.png", "02-201.png"}));
    const std::string first = ReadFile(scratch.path() / "shots/01-202.png");
    EXPECT_TRUE(first.starts_with(kPngSignature));
    ASSERT_GT(first.size(), kLimit);
    fs::remove_all(scratch.path() / "shots");
    fs::create_directory(scratch.path() / "shots");

    PlayerRun run({QUILLMAKER_PLAYER, "--gui", "--screenshots", "shots", "-"}, scratch.path(), [] {
        ::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{kLimit, kLimit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    run.Send("click 1028\nescape\n");
    run.EndInput();
    const int status = run.AwaitEnd();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 4) << Describe(status);
    // After whatever the toolkit says of its environment; the folder as the command line
    // named it, found where the player started.
    EXPECT_TRUE(run.errors().ends_with("quillmaker-play: cannot save the screenshot '" +
                                       (scratch.path() / "shots/01-202.png").string() +
                                       "': File too large\n"))
        << run.errors();
    EXPECT_EQ(PicturesIn(scratch.path() / "shots"), std::vector<std::string>{});
}

// The pictures' names are the program's own: a symbolic link planted under one is replaced by
// the picture, and the file it leads to is left alone.
TEST(PlayerScreenshots, APlantedLinkIsReplacedAndNotFollowed) {
    const test::ScratchDirectory scratch;
    fs::create_directory(scratch.path() / "shots");
    WriteFile(scratch.path() / "elsewhere.txt", "not a picture");
    fs::create_symlink("../elsewhere.txt", scratch.path() / "shots/01-202.png");
    ASSERT_EQ(PlayShortRun(scratch.path()), 0);
    EXPECT_EQ(ReadFile(scratch.path() / "elsewhere.txt"), "not a picture");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(scratch.path() / "shots/01-202.png")));
    EXPECT_TRUE(ReadFile(scratch.path() / "shots/01-202.png").starts_with(kPngSignature));
}

// The folder's name is the bytes that the command line gave, whatever their encoding.
TEST(PlayerScreenshots, GoIntoTheFolderNamedByItsBytes) {
    const test::ScratchDirectory scratch;
    const std::string folder = "shots \xE9t\xE9";
    fs::create_directory(scratch.path() / folder);
    ASSERT_EQ(PlayShortRun(scratch.path(), {}, folder), 0);
    EXPECT_EQ(PicturesIn(scratch.path() / folder),
              (std::vector<std::string>{"01-202.png", "02-201.png"}));
}
#endif

}  // namespace
}  // namespace qm
