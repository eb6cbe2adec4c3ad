#pragma once

#include <QObject>

class QKeyEvent;

namespace qm {

class UserActionObserver;

// Tells an observer of the keys and mouse buttons pressed anywhere in the application, before
// any widget or dialog sees them: Enter and the arrow keys on their way to a dialog of the
// program, the end of such a key, and any other input.
class KeyWatcher final : public QObject {
public:
    explicit KeyWatcher(UserActionObserver& observer);
    ~KeyWatcher() override;
    KeyWatcher(const KeyWatcher&) = delete;
    KeyWatcher& operator=(const KeyWatcher&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void KeyPressed(QObject* watched, const QKeyEvent& key);

    UserActionObserver& observer_;
    // The press that the observer keeps until its end, which comes by again for each widget
    // that passes it on to its parent.
    const QEvent* keyInFlight_ = nullptr;
};

}  // namespace qm
