// GUI tests where the window system matters (focus and keys): they run on a real X server, an
// Xvfb started here on a display number that it picks itself, so parallel runs never collide.

#include <QApplication>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// An Xvfb server for the length of the run.
class VirtualDisplay {
public:
    // Starts the server; display() is empty when it could not be started.
    VirtualDisplay() {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return;
        const pid_t testProgram = getpid();
        server_ = fork();
        if (server_ == 0) {
            // The server ends with the test program, however that ends: one left behind by a
            // crash would keep the test's output open, and the test runner would wait on it.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (getppid() != testProgram) _exit(127);
            close(pipeEnds[0]);
            const std::string fd = std::to_string(pipeEnds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeEnds[1]);
        // Xvfb writes its display number and a line end once it is ready for clients; it stops
        // if it cannot write them all, so the pipe stays open until the line end has come.
        std::string number;
        char c = 0;
        while (::read(pipeEnds[0], &c, 1) == 1 && c != '\n') number += c;
        close(pipeEnds[0]);
        if (!number.empty() && c == '\n') display_ = ":" + number;
    }
    ~VirtualDisplay() {
        if (server_ <= 0) return;
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::string& display() const { return display_; }

private:
    pid_t server_ = -1;
    std::string display_;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const VirtualDisplay server;
    if (server.display().empty()) {
        std::fprintf(stderr, "Xvfb could not be started; scripts/setup installs it.\n");
        return 1;
    }
    setenv("DISPLAY", server.display().c_str(), 1);
    qputenv("QT_QPA_PLATFORM", "xcb");
    int result = 0;
    {
        QApplication application(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        result = RUN_ALL_TESTS();
    }
    return result;
}
