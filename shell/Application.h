#pragma once

#include "shell/Platform.h"

#include <memory>
#include <string>
#include <string_view>

namespace qm {

class Application;

// A top-level window of the application. The program's only one, its main window, has nothing
// to show: it exists to own the run and to end the application when it closes.
class FrameWindow {
public:
    explicit FrameWindow(Application& application);
    virtual ~FrameWindow();
    FrameWindow(const FrameWindow&) = delete;
    FrameWindow& operator=(const FrameWindow&) = delete;

    // Creates the window with a title. It is never shown.
    void Create(std::string_view title);
    const std::string& title() const { return title_; }

    // Posts a close message to the window; it is handled once the message loop runs.
    void PostClose();

protected:
    // The default close: destroys the window; the main window's destruction ends the loop.
    virtual void OnClose();

    Application& application() const { return application_; }

private:
    Application& application_;
    std::string title_;
};

// The application object: start-up, then the message loop, then shutdown.
class Application {
public:
    explicit Application(Platform& platform);
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the program and returns its exit code.
    int Run();

    Platform& platform() const { return platform_; }
    FrameWindow* mainWindow() const { return mainWindow_.get(); }

    // Destroys a window; destroying the main window ends the message loop.
    void DestroyWindow(FrameWindow& window);

protected:
    virtual bool StartUp() = 0;
    // Returns the exit code with which the message loop ended.
    virtual int ShutDown();

    void SetMainWindow(std::unique_ptr<FrameWindow> window);

private:
    Platform& platform_;
    std::unique_ptr<FrameWindow> mainWindow_;
    int loopExitCode_ = 0;
};

}  // namespace qm
