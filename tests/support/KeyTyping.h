#pragma once

// Keys as a user types them. On an X server (the xcb platform) a key goes through the server
// itself, typed with xdotool's XTEST, so the window system's focus decides which widget gets
// it; elsewhere it is sent to the widget with the focus.

#include <Qt>

class QWidget;

namespace qm::test {

// Makes the window the active one and waits until it is; false when it never becomes active.
bool ActivateWindow(QWidget& window);
// Presses and releases a key on the active window, and waits until the window has had it.
void TypeKey(QWidget& window, Qt::Key key);

}  // namespace qm::test
