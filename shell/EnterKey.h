#pragma once

#include "resources/DialogTemplate.h"

namespace qm {

class DialogWindow;

// What Enter does on a dialog, the same on every back end and in the player and the recorder.
struct EnterKeyEffect {
    enum class Kind {
        None,       // nothing happens
        Click,      // the button `controlId` is pressed
        LineBreak,  // the multi-line edit `controlId` takes the key as a line break
    };
    Kind kind = Kind::None;
    int controlId = -1;
};

// What is held down with Enter.
enum class EnterKeyWith { Nothing, Ctrl };

// Enter with the focus on `focusId` (-1: none): an enabled push or picture button that has the
// focus is pressed; a multi-line edit that wants Enter takes it as a line break, and with Ctrl
// held so does any multi-line edit; else the default button, when it is enabled.
EnterKeyEffect EnterKeyOn(const DialogTemplate& dialogTemplate, const DialogWindow& window,
                          int focusId, EnterKeyWith modifier = EnterKeyWith::Nothing);

}  // namespace qm
