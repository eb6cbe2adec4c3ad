#pragma once

// A user interface for tests: it records every message box and answers it from a queue that the
// test fills; modal dialogs, file and colour choices are scripted the same way. A box or dialog
// that the test did not expect fails the test.

#include "shell/Dialog.h"
#include "shell/Ui.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qm::test {

struct ShownBox {
    std::string text;
    std::string caption;
    BoxIcon icon;
    BoxButtons buttons;
};

class FakeUi final : public Ui {
public:
    // Answers, taken from the front.
    std::deque<int> boxAnswers;
    std::deque<std::function<int(Dialog&)>> modalRuns;  // plays the user in a dialog
    std::deque<std::optional<std::string>> fileChoices;
    std::deque<std::optional<Rgb>> colorChoices;

    // What was shown.
    std::vector<ShownBox> boxes;
    std::vector<int> dialogsShown;  // template numbers
    std::vector<FileDialogRequest> fileRequests;
    int colorDialogsShown = 0;

    int RunModal(Dialog& dialog) override {
        dialogsShown.push_back(dialog.templateId());
        if (modalRuns.empty()) {
            ADD_FAILURE() << "unexpected dialog " << dialog.templateId();
            return 2;  // IDCANCEL
        }
        auto run = std::move(modalRuns.front());
        modalRuns.pop_front();
        return run(dialog);
    }

    int MessageBox(std::string_view text, std::string_view caption, BoxIcon icon,
                   BoxButtons buttons) override {
        boxes.push_back({std::string(text), std::string(caption), icon, buttons});
        if (boxAnswers.empty()) {
            ADD_FAILURE() << "unexpected message box \"" << text << "\"";
            return 2;  // IDCANCEL
        }
        const int answer = boxAnswers.front();
        boxAnswers.pop_front();
        return answer;
    }

    std::optional<std::string> ChooseFile(const FileDialogRequest& request) override {
        fileRequests.push_back(request);
        return TakeFront(fileChoices, "file dialog");
    }

    std::optional<Rgb> ChooseColor() override {
        ++colorDialogsShown;
        return TakeFront(colorChoices, "colour dialog");
    }

    // Posted messages run in order inside the message loop, until one of them quits it.
    void PostMessage(std::function<void()> message) override {
        posted_.push_back(std::move(message));
    }
    int RunMessageLoop() override {
        quit_ = false;
        while (!quit_ && !posted_.empty()) {
            auto message = std::move(posted_.front());
            posted_.pop_front();
            message();
        }
        return exitCode_;
    }
    void QuitMessageLoop(int exitCode) override {
        quit_ = true;
        exitCode_ = exitCode;
    }

private:
    template <class T>
    static std::optional<T> TakeFront(std::deque<std::optional<T>>& queue, const char* what) {
        if (queue.empty()) {
            ADD_FAILURE() << "unexpected " << what;
            return std::nullopt;
        }
        std::optional<T> choice = std::move(queue.front());
        queue.pop_front();
        return choice;
    }

    std::deque<std::function<void()>> posted_;
    bool quit_ = false;
    int exitCode_ = 0;
};

}  // namespace qm::test
