/*
 * Turns plain arrow key presses into calls of press_, whose answer decides whether the watched
 * widget still sees the event.
 */
#include "shell/qt/ArrowKeyFilter.h"

#include <QKeyEvent>

#include <optional>

namespace qm {

std::optional<ArrowKey> ArrowKeyOf(const QKeyEvent& event) {
    // Keypad arrows carry KeypadModifier, so it is masked out; Shift, Ctrl or Alt still
    // disqualifies the press.
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return std::nullopt;
    switch (event.key()) {
        case Qt::Key_Up:
            return ArrowKey::Up;
        case Qt::Key_Down:
            return ArrowKey::Down;
        case Qt::Key_Left:
            return ArrowKey::Left;
        case Qt::Key_Right:
            return ArrowKey::Right;
        default:
            return std::nullopt;
    }
}

ArrowKeyFilter::ArrowKeyFilter(Press press, QObject* parent)
    : QObject(parent), press_(std::move(press)) {}

bool ArrowKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const std::optional<ArrowKey> key = ArrowKeyOf(*static_cast<QKeyEvent*>(event));
    // True ends the event here; any other key, or a refusal by press_, passes it on to the widget.
    return key && press_(*key);
}

}  // namespace qm
