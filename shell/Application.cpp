/*
 * Runs the program around one main window. Run enters the message loop only if StartUp returns
 * true, and ShutDown then supplies the exit code, 0 unless the loop gave another. Closing the main
 * window destroys it and ends the loop.
 */
#include "shell/Application.h"

#include "shell/Ui.h"

namespace qm {

FrameWindow::FrameWindow(Application& application) : application_(application) {}

FrameWindow::~FrameWindow() = default;

void FrameWindow::Create(std::string_view title) { title_ = title; }

void FrameWindow::PostClose() {
    // The posted call keeps a bare pointer, so the window must still exist when it runs.
    application_.platform().ui.PostMessage([this] { OnClose(); });
}

void FrameWindow::OnClose() { application_.DestroyWindow(*this); }

Application::Application(Platform& platform) : platform_(platform) {}

Application::~Application() = default;

int Application::Run() {
    if (StartUp()) loopExitCode_ = platform_.ui.RunMessageLoop();
    return ShutDown();
}

void Application::DestroyWindow(FrameWindow& window) {
    if (&window != mainWindow_.get()) return;
    // Nothing touches the window after this: it may be the one whose close handler runs.
    mainWindow_.reset();
    platform_.ui.QuitMessageLoop(0);
}

int Application::ShutDown() { return loopExitCode_; }

void Application::SetMainWindow(std::unique_ptr<FrameWindow> window) {
    mainWindow_ = std::move(window);
}

}  // namespace qm
