#pragma once

#include "shell/ArrowKeys.h"

#include <QObject>

#include <functional>
#include <optional>

class QKeyEvent;

namespace qm {

// The arrow key of a key press, on the main keys or the keypad, with no modifier held.
std::optional<ArrowKey> ArrowKeyOf(const QKeyEvent& event);

// Hands the arrow keys pressed on the widgets that it watches to the dialog manager's rule,
// before the widgets' own handling, which would follow the tab order or Qt's button groups.
class ArrowKeyFilter final : public QObject {
public:
    // Presses the key on the dialog; false when the focused control is to handle it itself.
    using Press = std::function<bool(ArrowKey)>;

    ArrowKeyFilter(Press press, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Press press_;
};

}  // namespace qm
