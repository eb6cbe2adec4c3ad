#include "shell/qt/KeyWatcher.h"

#include "shell/UserActionObserver.h"
#include "shell/qt/ArrowKeyFilter.h"
#include "shell/qt/QtDialogWindow.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace qm {

namespace {

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

KeyWatcher::KeyWatcher(UserActionObserver& observer) : observer_(observer) {
    QCoreApplication::instance()->installEventFilter(this);
}

KeyWatcher::~KeyWatcher() { QCoreApplication::instance()->removeEventFilter(this); }

bool KeyWatcher::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            KeyPressed(watched, static_cast<const QKeyEvent&>(*event));
            break;
        case QEvent::KeyRelease:
            keyInFlight_ = nullptr;
            observer_.KeyReleased();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            keyInFlight_ = nullptr;
            observer_.OtherInput();
            break;
        default:
            break;
    }
    return false;
}

void KeyWatcher::KeyPressed(QObject* watched, const QKeyEvent& key) {
    if (&key == keyInFlight_) return;
    keyInFlight_ = nullptr;
    auto* widget = qobject_cast<QWidget*>(watched);
    auto* window = widget == nullptr ? nullptr : dynamic_cast<QtDialogWindow*>(widget->window());
    const bool enter = IsEnter(key.key());
    const std::optional<ArrowKey> arrow = enter ? std::nullopt : ArrowKeyOf(key);
    if (window == nullptr || (!enter && !arrow)) {
        observer_.OtherInput();
        return;
    }
    if (observer_.KeyPressed(*window, arrow, window->Focus())) keyInFlight_ = &key;
}

}  // namespace qm
