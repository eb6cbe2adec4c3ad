// Both programs' command lines, run as the programs themselves where no display is set: each
// fault is told in one GNU-form message, with its status, before the toolkit is started. The
// same cases are run again with DISPLAY naming a display that no server serves: a program that
// got as far as the toolkit would say that it cannot reach it, and standard error, compared
// whole, would show it.

#include "OsTestSupport.h"
#include "support/UnservedDisplay.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace qm {
namespace {

enum class Program { Quillmaker, Player };
enum class User { Invoking, Ordinary };  // Ordinary: one whom file permissions stop

struct Outcome {
    int status = -1;  // -1: the program did not exit of itself in time
    std::string errors;
};

const char* PathOf(Program program) {
#ifdef QM_QUILLMAKER
    if (program == Program::Quillmaker) return QM_QUILLMAKER;
#endif
    return program == Program::Player ? QM_PLAYER : nullptr;
}

// A copy of the programs that an ordinary user can start: the checkout may lie in a folder that
// only its owner may enter (a home folder, or /root under a root login), from where such a user
// could not start them. Each program's folder lends the files that may be run or loaded from it,
// so that the programs find beside themselves what they find where they were built. Removed
// with the object.
class ReachablePrograms {
public:
    ReachablePrograms() {
        std::filesystem::permissions(folder_.path(), std::filesystem::perms(0755));
        for (const Program program : {Program::Quillmaker, Program::Player}) {
            if (const char* built = PathOf(program)) CopyRunnableFilesBeside(built);
        }
    }

    // The copy of the program built at `built`.
    std::string CopyOf(const std::filesystem::path& built) const {
        return folder_.Path(built.filename());
    }

private:
    void CopyRunnableFilesBeside(const std::filesystem::path& program) const {
        using std::filesystem::perms;
        for (const auto& entry : std::filesystem::directory_iterator(program.parent_path())) {
            const bool runnable = (entry.status().permissions() & perms::owner_exec) != perms::none;
            if (!entry.is_regular_file() || !runnable) continue;
            std::filesystem::copy_file(entry.path(), folder_.Path(entry.path().filename()),
                                       std::filesystem::copy_options::skip_existing);
        }
    }

    const TemporaryDirectory folder_;
};

// `text` with every @DIR@ in it replaced by `directory`.
std::string WithDirectory(std::string text, const std::string& directory) {
    for (std::size_t at = text.find("@DIR@"); at != std::string::npos;
         at = text.find("@DIR@", at + directory.size())) {
        text.replace(at, 5, directory);
    }
    return text;
}

// Runs `arguments` (the program first) in `directory`, with standard input from /dev/null,
// standard output to `output` and no display but `display` (none when empty). A program that
// does not end within half a minute is killed and the outcome says so.
Outcome RunProgram(const std::vector<std::string>& arguments, const std::string& directory,
                   const std::string& display, const std::string& output, User user) {
    const std::string errorsPath = directory + "/.errors";
    const pid_t child = ::fork();
    if (child == 0) {
        const int input = ::open("/dev/null", O_RDONLY);
        const int out = ::open(output.c_str(), O_WRONLY);
        const int errors = ::open(errorsPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (input < 0 || out < 0 || errors < 0 || ::dup2(input, STDIN_FILENO) < 0 ||
            ::dup2(out, STDOUT_FILENO) < 0 || ::dup2(errors, STDERR_FILENO) < 0 ||
            ::chdir(directory.c_str()) != 0) {
            ::_exit(126);
        }
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            ::unsetenv(variable);
        }
        if (!display.empty()) ::setenv("DISPLAY", display.c_str(), 1);
        if (user == User::Ordinary && !BecomeOrdinaryUser()) ::_exit(126);
        std::vector<char*> argv;
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    Outcome outcome;
    int waitStatus = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (::waitpid(child, &waitStatus, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &waitStatus, 0);
            return outcome;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFEXITED(waitStatus)) outcome.status = WEXITSTATUS(waitStatus);
    std::ifstream file(errorsPath, std::ios::binary);
    outcome.errors.assign(std::istreambuf_iterator<char>(file), {});
    std::filesystem::remove(errorsPath);
    return outcome;
}

struct Case {
    const char* what;
    Program program;
    std::vector<std::string> arguments;  // @DIR@ stands for the scratch directory
    int status;
    std::string errors;  // standard error, whole
    std::string output = "/dev/null";
    User user = User::Invoking;
};

std::string UsageFault(const std::string& program, const std::string& message) {
    return program + ": " + message + "\nTry '" + program + " --help' for more information.\n";
}

const std::string kQuillmaker = "quillmaker";
const std::string kPlayer = "quillmaker-play";
const std::string kFull = "/dev/full";

// The scratch directory holds `script` (a script that ends the program at once), `failing` and
// `expecting` (a line played, then an unknown line or an expectation that fails), `long` (the
// same failing script after more transcript than the player holds before it writes), `folder`,
// the FIFO `fifo`, and for the cases run as an ordinary user `locked.qms`, which no one but root
// may read, and `read-only`, a folder no one but root may write in.
const Case kCases[] = {
    {"unknown option",
     Program::Quillmaker,
     {"--bogus"},
     2,
     UsageFault(kQuillmaker, "unrecognized option '--bogus'")},
    {"unknown option",
     Program::Player,
     {"--bogus", "script"},
     2,
     UsageFault(kPlayer, "unrecognized option '--bogus'")},
    {"unknown option beside a toolkit option that would work",
     Program::Quillmaker,
     {"-platform", "offscreen", "--bogus"},
     2,
     UsageFault(kQuillmaker, "unrecognized option '--bogus'")},
    {"-reverse is not offered",
     Program::Quillmaker,
     {"-reverse"},
     2,
     UsageFault(kQuillmaker, "unrecognized option '-reverse'")},
    {"unknown letter",
     Program::Player,
     {"-x", "script"},
     2,
     UsageFault(kPlayer, "invalid option -- 'x'")},
    {"empty value",
     Program::Quillmaker,
     {"--record="},
     2,
     UsageFault(kQuillmaker, "option '--record' requires a non-empty argument")},
    {"empty value as the next word",
     Program::Quillmaker,
     {"--record", ""},
     2,
     UsageFault(kQuillmaker, "option '--record' requires a non-empty argument")},
    {"empty value",
     Program::Player,
     {"--cwd=", "script"},
     2,
     UsageFault(kPlayer, "option '--cwd' requires a non-empty argument")},
    {"missing value",
     Program::Quillmaker,
     {"--record"},
     2,
     UsageFault(kQuillmaker, "option '--record' requires an argument")},
    {"missing value of a toolkit option",
     Program::Quillmaker,
     {"-platform"},
     2,
     UsageFault(kQuillmaker, "option '-platform' requires an argument")},
    {"missing value",
     Program::Player,
     {"script", "--screenshots"},
     2,
     UsageFault(kPlayer, "option '--screenshots' requires an argument")},
    {"value for an option that takes none",
     Program::Quillmaker,
     {"--help=foo"},
     2,
     UsageFault(kQuillmaker, "option '--help' doesn't allow an argument")},
    {"value for an option that takes none",
     Program::Player,
     {"--help=foo"},
     2,
     UsageFault(kPlayer, "option '--help' doesn't allow an argument")},
    {"ambiguous abbreviation",
     Program::Quillmaker,
     {"--re=x"},
     2,
     UsageFault(kQuillmaker, "option '--re=x' is ambiguous; possibilities: '--record' '--resume'")},
    {"ambiguous abbreviation",
     Program::Player,
     {"--d", "script"},
     2,
     UsageFault(kPlayer, "option '--d' is ambiguous; possibilities: '--drive' '--display'")},
    {"an operand",
     Program::Quillmaker,
     {"page.htm"},
     2,
     UsageFault(kQuillmaker, "extra operand 'page.htm'")},
    {"script to resume that is not there",
     Program::Quillmaker,
     {"--resume=missing.qms"},
     2,
     "quillmaker: cannot read 'missing.qms': No such file or directory\n"},
    {"script that is not there",
     Program::Player,
     {"missing.qms"},
     2,
     "quillmaker-play: cannot read 'missing.qms': No such file or directory\n"},
    {"script to resume that is a folder",
     Program::Quillmaker,
     {"--resume", "@DIR@/folder"},
     2,
     "quillmaker: cannot read '@DIR@/folder': Is a directory\n"},
    {"script that is a folder",
     Program::Player,
     {"folder"},
     2,
     "quillmaker-play: cannot read 'folder': Is a directory\n"},
    {"script to resume that may not be read",
     Program::Quillmaker,
     {"--resume=locked.qms"},
     2,
     "quillmaker: cannot read 'locked.qms': Permission denied\n",
     "/dev/null",
     User::Ordinary},
    {"script that may not be read",
     Program::Player,
     {"locked.qms"},
     2,
     "quillmaker-play: cannot read 'locked.qms': Permission denied\n",
     "/dev/null",
     User::Ordinary},
    {"recording in a folder that is not there",
     Program::Quillmaker,
     {"--record=gone/r.qms"},
     2,
     "quillmaker: cannot record to 'gone/r.qms': No such file or directory\n"},
    {"recording in a folder that may not be written",
     Program::Quillmaker,
     {"--record", "read-only/r.qms"},
     2,
     "quillmaker: cannot record to 'read-only/r.qms': Permission denied\n",
     "/dev/null",
     User::Ordinary},
    {"script to resume that is a FIFO, which is never opened",
     Program::Quillmaker,
     {"--resume=fifo"},
     2,
     "quillmaker: cannot read 'fifo': not a regular file\n"},
    {"script that is a FIFO, which is never opened",
     Program::Player,
     {"fifo"},
     2,
     "quillmaker-play: cannot read 'fifo': not a regular file\n"},
    {"screenshots folder that is not there",
     Program::Player,
     {"--gui", "--screenshots=missing", "script"},
     2,
     "quillmaker-play: cannot save screenshots in 'missing': No such file or directory\n"},
    {"screenshots folder that may not be written",
     Program::Player,
     {"--gui", "--screenshots", "read-only", "script"},
     2,
     "quillmaker-play: cannot save screenshots in 'read-only': Permission denied\n",
     "/dev/null",
     User::Ordinary},
    {"transcript on a full disk",
     Program::Player,
     {"--drive=C=@DIR@", "script"},
     4,
     "quillmaker-play: write error: No space left on device\n",
     kFull},
    {"transcript on a full disk, the script failing after its lines",
     Program::Player,
     {"--drive=C=@DIR@", "failing"},
     4,
     "quillmaker-play: write error: No space left on device\n",
     kFull},
    {"transcript on a full disk, an expectation failing",
     Program::Player,
     {"--drive=C=@DIR@", "expecting"},
     4,
     "quillmaker-play: write error: No space left on device\n",
     kFull},
    {"transcript on a full disk, more of it than is held at once, the script failing after it",
     Program::Player,
     {"--drive=C=@DIR@", "long"},
     4,
     "quillmaker-play: write error: No space left on device\n",
     kFull},
    {"help on a full disk",
     Program::Player,
     {"--help"},
     4,
     "quillmaker-play: write error: No space left on device\n",
     kFull},
    {"help on a full disk",
     Program::Quillmaker,
     {"--help"},
     1,
     "quillmaker: write error: No space left on device\n",
     kFull},
    {"version on a full disk",
     Program::Quillmaker,
     {"--version"},
     1,
     "quillmaker: write error: No space left on device\n",
     kFull},
};

class CommandLine : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::permissions(directory_.path(), std::filesystem::perms(0755));
        directory_.WriteFile("script", "escape\n");
        directory_.WriteFile("failing", "click 1028\nbogus\n");
        directory_.WriteFile("expecting", "click 1028\nexpect enabled 1028 0\n");
        std::string bullets = "click 1028\nclick 1028\nclick 1028\nclick 1028\nclick 1028\n";
        for (int bullet = 0; bullet < 2000; ++bullet) bullets += "click 1028\nclick 1032\n";
        directory_.WriteFile("long", bullets + "bogus\n");
        directory_.MakeDirectory("folder");
        directory_.WriteFile("locked.qms", "escape\n");
        ::chmod(directory_.Path("locked.qms").c_str(), 0);
        directory_.MakeDirectory("read-only");
        ::chmod(directory_.Path("read-only").c_str(), 0555);
        ASSERT_EQ(::mkfifo(directory_.Path("fifo").c_str(), 0644), 0);
    }

    const TemporaryDirectory directory_;
};

TEST_F(CommandLine, EachFaultIsToldAloneBeforeTheToolkitStarts) {
    const std::string unserved = test::UnservedDisplay();
    const ReachablePrograms reachable;
    for (const Case& c : kCases) {
        const char* built = PathOf(c.program);
        if (built == nullptr) continue;  // built without the desktop program
        const std::string program = c.user == User::Ordinary ? reachable.CopyOf(built) : built;
        std::vector<std::string> arguments{program};
        for (const std::string& argument : c.arguments) {
            arguments.push_back(WithDirectory(argument, directory_.path()));
        }
        for (const std::string& display : {std::string(), unserved}) {
            const Outcome outcome =
                RunProgram(arguments, directory_.path(), display, c.output, c.user);
            const std::string where = std::string(program) + ": " + c.what +
                                      (display.empty() ? "" : ", DISPLAY=" + display);
            EXPECT_EQ(outcome.status, c.status) << where;
            EXPECT_EQ(outcome.errors, WithDirectory(c.errors, directory_.path())) << where;
        }
    }
}

TEST_F(CommandLine, FileNamesAreTakenAsTheirBytes) {
    // Not valid UTF-8: a conversion to text would turn the 0xFE into U+FFFD's three bytes.
    const std::string folder = "d\xfe";
    directory_.MakeDirectory(folder);
    const Outcome played = RunProgram({QM_PLAYER, "--cwd", folder, "script"}, directory_.path(), "",
                                      "/dev/null", User::Invoking);
    EXPECT_EQ(played.status, 0) << played.errors;
    EXPECT_EQ(played.errors, "");

#ifdef QM_QUILLMAKER
    // The wizard on the toolkit's offscreen platform, handed on from the command line: the
    // script to resume runs to the page and the end, and the recording is written under the very
    // name given, which may end in a dot here as no name may on Windows.
    const std::string resume = "run\xfe.qms";
    const std::string record =
        "rec\xfe"
        "2.qms.";
    const std::string toThePage = "type 1001 \"page.htm\"\nclick 1012\nanswer yes\nenter\n";
    std::string lines;
    for (int page = 0; page < 9; ++page) lines += "click 1028\n";
    directory_.WriteFile(resume, lines + toThePage);
    directory_.MakeDirectory("runtime");
    ::chmod(directory_.Path("runtime").c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", directory_.Path("runtime").c_str(), 1);
    const Outcome recorded = RunProgram(
        {QM_QUILLMAKER, "-platform", "offscreen", "--resume", resume, "--record", record},
        directory_.path(), "", "/dev/null", User::Invoking);
    ::unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(recorded.status, 0) << recorded.errors;
    EXPECT_EQ(recorded.errors, "");
    EXPECT_TRUE(directory_.ReadFile(record).ends_with(toThePage)) << directory_.ReadFile(record);
    for (const std::string& name : EntriesOf(directory_.path())) {
        EXPECT_FALSE(Contains(name, "\xef\xbf\xbd")) << name;
    }
#endif
}

#ifdef QM_QUILLMAKER
// Run as root in a folder of an ordinary user: a recording to that user's link to a file of
// root's is refused by the link's name, before the wizard starts, and the file stays.
TEST_F(CommandLine, ARecordingThroughAnotherUsersLinkIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root runs with links of another user";
    std::filesystem::permissions(directory_.path(), std::filesystem::perms(0755));
    directory_.WriteFile("secret", "root's own");
    ::chmod(directory_.Path("secret").c_str(), 0600);
    directory_.MakeDirectory("home");
    ASSERT_EQ(::chown(directory_.Path("home").c_str(), kOrdinaryUser, kOrdinaryGroup), 0);
    const int planted = RunInChild([&] {
        const bool linked = BecomeOrdinaryUser() &&
                            ::symlink("../secret", directory_.Path("home/rec.qms").c_str()) == 0;
        return linked ? 0 : 1;
    });
    ASSERT_EQ(planted, 0) << "the ordinary user could not plant the link";
    directory_.MakeDirectory("runtime");
    ::chmod(directory_.Path("runtime").c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", directory_.Path("runtime").c_str(), 1);
    const Outcome outcome =
        RunProgram({QM_QUILLMAKER, "-platform", "offscreen", "--record", "home/rec.qms"},
                   directory_.path(), "", "/dev/null", User::Invoking);
    ::unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_TRUE(outcome.errors.starts_with("quillmaker: cannot record to '")) << outcome.errors;
    EXPECT_PRED2(Contains, outcome.errors, "home/rec.qms\" belongs to another user\n");
    EXPECT_EQ(directory_.ReadFile("secret"), "root's own");
}

TEST_F(CommandLine, TheDesktopPlayersTranscriptOnAFullDiskEndsTheRun) {
    directory_.MakeDirectory("runtime");
    ::chmod(directory_.Path("runtime").c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", directory_.Path("runtime").c_str(), 1);
    const Outcome outcome =
        RunProgram({QM_PLAYER, "--gui", "--drive=C=" + directory_.path(), "script"},
                   directory_.path(), "", kFull, User::Invoking);
    ::unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(outcome.status, 4);
    EXPECT_EQ(outcome.errors, "quillmaker-play: write error: No space left on device\n");
}
#endif

}  // namespace
}  // namespace qm
