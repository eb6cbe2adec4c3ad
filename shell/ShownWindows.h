#pragma once

#include "shell/UserActionObserver.h"

#include <utility>
#include <vector>

namespace qm {

class Dialog;

// The windows of the dialogs on screen, in the order they were shown (the topmost last), as a
// back end keeps them: to find a dialog's owner window, and to end every loop at once.
template <class Window>
class ShownWindows {
public:
    // Keeps a dialog's window in the list for as long as it lives, however its loop ends.
    class Entry {
    public:
        Entry(ShownWindows& shown, const Dialog& dialog, Window& window) : shown_(shown) {
            shown_.windows_.emplace_back(&dialog, &window);
        }
        ~Entry() { shown_.windows_.pop_back(); }
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;

    private:
        ShownWindows& shown_;
    };

    // The window of `dialog`, or null when it is not on screen.
    Window* Find(const Dialog* dialog) const {
        for (const auto& [shown, window] : windows_) {
            if (shown == dialog) return window;
        }
        return nullptr;
    }

    // The window of the dialog on top, or null when none is on screen.
    Window* Top() const { return windows_.empty() ? nullptr : windows_.back().second; }

    auto begin() const { return windows_.begin(); }
    auto end() const { return windows_.end(); }

private:
    std::vector<std::pair<const Dialog*, Window*>> windows_;
};

// Tells the observer, if any, of a dialog's window for as long as it is on screen, and the
// window of the observer.
template <class Window>
class ObservedWindow {
public:
    ObservedWindow(UserActionObserver* observer, const Dialog& dialog, Window& window)
        : observer_(observer), window_(window) {
        if (observer_ == nullptr) return;
        window_.SetObserver(observer_);
        observer_->DialogShown(dialog, window_);
    }
    ~ObservedWindow() {
        if (observer_ != nullptr) observer_->DialogEnded(window_);
    }
    ObservedWindow(const ObservedWindow&) = delete;
    ObservedWindow& operator=(const ObservedWindow&) = delete;

private:
    UserActionObserver* observer_;
    Window& window_;
};

}  // namespace qm
