// quillmaker-play's transcript as its readers meet it: a terminal that shows each line as it is
// written and the player's errors after the lines before them, a tool that drives the player
// line by line through a FIFO and reads each answer before it writes the next line, and a pipe
// whose reader is gone.

#include "support/PlayerProcess.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace qm {
namespace {

namespace fs = std::filesystem;

// How long the player may take to answer; generous for the sanitizer build.
constexpr auto kPatience = std::chrono::seconds(30);

// A descriptor closed when the test is done with it.
class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) : descriptor_(descriptor) {}
    ~Descriptor() { Close(); }
    Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return descriptor_; }
    void Close() {
        if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
    }

private:
    int descriptor_;
};

struct Pipe {
    Descriptor read;
    Descriptor write;
};

Pipe MakePipe() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    return {Descriptor(ends[0]), Descriptor(ends[1])};
}

// A pseudo-terminal in raw mode, so that what the player writes arrives byte for byte.
Pipe MakeTerminal() {
    int controller = -1;
    int terminal = -1;
    if (::openpty(&controller, &terminal, nullptr, nullptr, nullptr) != 0) {
        throw std::runtime_error("no pseudo-terminal");
    }
    termios mode{};
    ::tcgetattr(terminal, &mode);
    ::cfmakeraw(&mode);
    ::tcsetattr(terminal, TCSANOW, &mode);
    ::fcntl(controller, F_SETFD, FD_CLOEXEC);
    ::fcntl(terminal, F_SETFD, FD_CLOEXEC);
    return {Descriptor(controller), Descriptor(terminal)};
}

// The player started on the given descriptors for its standard streams, ended by its own PID
// if the test leaves it running.
class Player {
public:
    // `variables` ("NAME=value") are set for the player besides this test's own.
    Player(const std::vector<std::string>& arguments, int input, int output, int errors,
           bool ignoreBrokenPipes = false, const std::vector<std::string>& variables = {}) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, errors, STDERR_FILENO);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t signals;
        ::sigemptyset(&signals);
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaddset(&signals, signal);
        if (!ignoreBrokenPipes) ::sigaddset(&signals, SIGPIPE);
        // As a user's shell starts it, whatever this test was started with; an ignored signal
        // stays ignored in the program started.
        posix_spawnattr_setsigdefault(&attributes, &signals);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
        std::vector<char*> argv;
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        std::vector<char*> environment;
        for (char** variable = environ; *variable != nullptr; ++variable) {
            environment.push_back(*variable);
        }
        for (const std::string& variable : variables) {
            environment.push_back(const_cast<char*>(variable.c_str()));
        }
        environment.push_back(nullptr);
        const auto before = ::signal(SIGPIPE, ignoreBrokenPipes ? SIG_IGN : SIG_DFL);
        const int failure =
            ::posix_spawn(&pid_, argv[0], &actions, &attributes, argv.data(), environment.data());
        ::signal(SIGPIPE, before);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        if (failure != 0) throw std::runtime_error("cannot start the player");
    }
    ~Player() {
        if (!reaped_) {
            ::kill(pid_, SIGKILL);
            Reap();
        }
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Whether the player has ended; it is left unreaped, so that what it did can still be read.
    bool HasEnded() const {
        siginfo_t info{};
        return ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
               info.si_pid == pid_;
    }

    // How many writes the ended player made, as the system counted them.
    long WriteCalls() const {
        std::ifstream io("/proc/" + std::to_string(pid_) + "/io");
        for (std::string name; io >> name;) {
            long count = 0;
            io >> count;
            if (name == "syscw:") return count;
        }
        return -1;
    }

    int Reap() {
        ::waitpid(pid_, &status_, 0);
        reaped_ = true;
        return status_;
    }

private:
    pid_t pid_ = -1;
    bool reaped_ = false;
    int status_ = 0;
};

// Appends what `from` has to `text`, waiting up to `timeout` for something to come; false when
// nothing came, or the other end is closed.
bool ReadSome(int from, std::string& text, std::chrono::milliseconds timeout) {
    pollfd ready{from, POLLIN, 0};
    if (::poll(&ready, 1, static_cast<int>(timeout.count())) <= 0) return false;
    char buffer[4096];
    const ssize_t count = ::read(from, buffer, sizeof buffer);
    if (count <= 0) return false;
    text.append(buffer, static_cast<std::size_t>(count));
    return true;
}

// Reads what the player writes on `from` until it has ended.
std::string ReadUntilEnded(const Player& player, int from) {
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline) {
        if (ReadSome(from, text, std::chrono::milliseconds(50))) continue;
        if (player.HasEnded()) {
            while (ReadSome(from, text, std::chrono::milliseconds(0))) {
            }
            return text;
        }
    }
    ADD_FAILURE() << "the player did not end in time";
    return text;
}

std::size_t LinesIn(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// A script of the bullet dialog shown `bullets` times, ending in a line the player does not
// know.
std::string BulletsThenAnError(int bullets) {
    std::string script = "click 1028\nclick 1028\nclick 1028\nclick 1028\nclick 1028\nclick 1028\n";
    for (int bullet = 0; bullet < bullets; ++bullet) {
        script += "click 1022\ntype 1023 \"item " + std::to_string(bullet) + "\"\nclick 1\n";
    }
    return script + "bogus\n";
}

enum class Reader { Terminal, Pipe };

struct DeliveryCase {
    const char* what;
    Reader reader;
};

// Standard output and standard error on one terminal, or one pipe: the player's error comes
// after every line of the transcript before it; on the terminal each line is a write of its
// own, the moment it is written, while a pipe gets the whole transcript in a few writes.
TEST(TranscriptDelivery, ErrorsComeAfterTheLinesBeforeThemAndATerminalGetsEachLineAtOnce) {
    const test::ScratchDirectory scratch;
    const fs::path script = scratch.path() / "bullets.qms";
    constexpr int kBullets = 40;
    test::WriteFile(script, BulletsThenAnError(kBullets));
    const std::string error = "quillmaker-play: " + script.string() + ":" +
                              std::to_string(6 + 3 * kBullets + 1) +
                              ": unknown action \"bogus\", in the line 'bogus'\n";

    // The transcript alone, with the error elsewhere.
    Pipe alone = MakePipe();
    const Descriptor nowhere(::open("/dev/null", O_RDWR | O_CLOEXEC));
    std::string transcript;
    {
        Player player({QUILLMAKER_PLAYER, script.string()}, nowhere.get(), alone.write.get(),
                      nowhere.get());
        alone.write.Close();
        transcript = ReadUntilEnded(player, alone.read.get());
        EXPECT_EQ(WEXITSTATUS(player.Reap()), 2);
    }
    ASSERT_GT(LinesIn(transcript), std::size_t{2 * kBullets});

    const DeliveryCase cases[] = {{"a terminal", Reader::Terminal}, {"a pipe", Reader::Pipe}};
    long writes[2] = {};
    for (const DeliveryCase& c : cases) {
        SCOPED_TRACE(c.what);
        Pipe reader = c.reader == Reader::Terminal ? MakeTerminal() : MakePipe();
        Player player({QUILLMAKER_PLAYER, script.string()}, nowhere.get(), reader.write.get(),
                      reader.write.get());
        reader.write.Close();
        const std::string seen = ReadUntilEnded(player, reader.read.get());
        writes[static_cast<int>(c.reader)] = player.WriteCalls();
        EXPECT_EQ(WEXITSTATUS(player.Reap()), 2);
        EXPECT_EQ(seen, transcript + error);
    }
    // The same run, but for the transcript's writes: the terminal's take about one more a line.
    // (Counted against each other, for the sanitizers' runtime makes writes of its own.)
    const long lines = static_cast<long>(LinesIn(transcript));
    const long terminal = writes[static_cast<int>(Reader::Terminal)];
    const long pipe = writes[static_cast<int>(Reader::Pipe)];
    EXPECT_GE(terminal - pipe, lines * 3 / 4) << terminal << " writes against " << pipe;
}

#ifdef QUILLMAKER_GUI
// The lines of `output` that are the player's own, the transcript's and its error, each after
// the number of other lines (the toolkit's messages) before it.
std::vector<std::string> PlayersLinesAmongOthers(const std::string& output) {
    std::vector<std::string> lines;
    int others = 0;
    std::istringstream input(output);
    for (std::string line; std::getline(input, line);) {
        const bool players = line.starts_with("dialog ") || line.starts_with("end ") ||
                             line.starts_with("quillmaker-play: ");
        if (!players) {
            ++others;
            continue;
        }
        lines.push_back(std::to_string(others) + " | " + line);
        others = 0;
    }
    return lines;
}

// The desktop player with the toolkit's debugging messages of each dialog's controls on: on a
// pipe, where the transcript is held, the messages come between the lines just where they come
// on a terminal, where each line is written at once.
TEST(TranscriptDelivery, TheToolkitsMessagesComeAfterTheLinesBeforeThem) {
    const test::ScratchDirectory scratch;
    const fs::path script = scratch.path() / "pages.qms";
    test::WriteFile(script, "click 1028\nclick 1028\nclick 1028\nbogus\n");
    const Descriptor nothing(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    std::vector<std::vector<std::string>> seen;
    for (const Reader reader : {Reader::Terminal, Reader::Pipe}) {
        Pipe output = reader == Reader::Terminal ? MakeTerminal() : MakePipe();
        Player player({QUILLMAKER_PLAYER, "--gui", script.string()}, nothing.get(),
                      output.write.get(), output.write.get(), false,
                      {"QT_LOGGING_RULES=qt.accessibility.cache.debug=true"});
        output.write.Close();
        seen.push_back(PlayersLinesAmongOthers(ReadUntilEnded(player, output.read.get())));
        EXPECT_EQ(WEXITSTATUS(player.Reap()), 2);
    }
    // The messages come as each dialog's controls are made, between the transcript's lines.
    ASSERT_GE(seen[0].size(), 3u);
    EXPECT_TRUE(std::any_of(seen[0].begin() + 1, seen[0].end(), [](const std::string& line) {
        return !line.starts_with("0 | ");
    })) << testing::PrintToString(seen[0]);
    EXPECT_EQ(seen[1], seen[0]);
}
#endif

// A tool that drives the player through a FIFO sees what each line did before it writes the
// next, though the transcript goes to a pipe, where lines are otherwise held.
TEST(TranscriptDelivery, AReaderDrivingThePlayerThroughAFifoSeesEachLineBeforeTheNext) {
    const test::ScratchDirectory scratch;
    const fs::path fifo = scratch.path() / "script.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The reading end first, which a FIFO without a writer lets open at once.
    Descriptor scriptIn(::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    Descriptor scriptOut(::open(fifo.c_str(), O_WRONLY | O_CLOEXEC));
    ASSERT_GE(scriptIn.get(), 0);
    ASSERT_GE(scriptOut.get(), 0);
    ::fcntl(scriptIn.get(), F_SETFL, 0);
    Pipe transcript = MakePipe();
    const Descriptor nowhere(::open("/dev/null", O_WRONLY | O_CLOEXEC));
    Player player({QUILLMAKER_PLAYER, "-"}, scriptIn.get(), transcript.write.get(), nowhere.get());
    scriptIn.Close();
    transcript.write.Close();

    struct Step {
        std::string line;
        std::string answer;  // the transcript line that the script line brings
    };
    const Step steps[] = {
        {"click 1028", "dialog 201 \"Welcome\" focus=1028\n"},
        {"click 1028", "dialog 203 \"Select a Title for your WEB page\" focus=1009\n"},
        {"click 1028", "dialog 214 \"Specify a background color or bitmap\" focus=1031\n"},
        {"click 1032", "end 214 100\ndialog 203 \"Select a Title for your WEB page\" focus=1009\n"},
        {"escape", "end 203 2\n"},
    };
    std::string seen;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.line);
        const std::string line = step.line + "\n";
        ASSERT_EQ(::write(scriptOut.get(), line.data(), line.size()),
                  static_cast<ssize_t>(line.size()));
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!seen.ends_with(step.answer) && std::chrono::steady_clock::now() < deadline) {
            ReadSome(transcript.read.get(), seen, std::chrono::milliseconds(100));
        }
        ASSERT_TRUE(seen.ends_with(step.answer)) << "seen so far:\n" << seen;
    }
    scriptOut.Close();
    ReadUntilEnded(player, transcript.read.get());
    EXPECT_EQ(WEXITSTATUS(player.Reap()), 0);
}

// A reader that is gone before the transcript reaches it: the player ends by SIGPIPE as a
// shell's programs do, or, where that signal is ignored, with a write error; never as if the
// run had been read.
TEST(TranscriptDelivery, APipeWhoseReaderIsGoneEndsTheRunAsAWriteError) {
    const test::ScratchDirectory scratch;
    const fs::path script = scratch.path() / "short.qms";
    test::WriteFile(script, "click 1028\nescape\n");
    struct Case {
        const char* what;
        bool ignoreBrokenPipes;
    };
    for (const Case c :
         {Case{"SIGPIPE as a shell leaves it", false}, Case{"SIGPIPE ignored", true}}) {
        SCOPED_TRACE(c.what);
        Pipe transcript = MakePipe();
        transcript.read.Close();
        Pipe errors = MakePipe();
        const Descriptor nothing(::open("/dev/null", O_RDONLY | O_CLOEXEC));
        Player player({QUILLMAKER_PLAYER, script.string()}, nothing.get(), transcript.write.get(),
                      errors.write.get(), c.ignoreBrokenPipes);
        transcript.write.Close();
        errors.write.Close();
        const std::string told = ReadUntilEnded(player, errors.read.get());
        const int status = player.Reap();
        if (c.ignoreBrokenPipes) {
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), 4);
            EXPECT_EQ(told, "quillmaker-play: write error: Broken pipe\n");
        } else {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE) << status;
            EXPECT_EQ(told, "");
        }
    }
}

}  // namespace
}  // namespace qm
