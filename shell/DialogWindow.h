#pragma once

#include <string>
#include <string_view>

namespace qm {

// The window of a dialog while it is on screen: the small control interface that the dialog
// base and data exchange are written against. Controls are addressed by ID; every back end
// implements it, the script back end with an in-memory model of the template's controls.
//
// Texts cross this interface as the program's byte strings. A back end that stores text in
// another form converts at its own boundary (see TextRules.h).
class DialogWindow {
public:
    virtual ~DialogWindow() = default;

    virtual std::string Text(int controlId) const = 0;
    virtual void SetText(int controlId, std::string_view text) = 0;

    // Check boxes and radio buttons: 0 clear, 1 checked.
    virtual int Check(int controlId) const = 0;
    virtual void SetCheck(int controlId, int state) = 0;

    virtual bool IsEnabled(int controlId) const = 0;
    virtual void Enable(int controlId, bool enabled) = 0;

    // The control with the keyboard focus, or -1.
    virtual int Focus() const = 0;
    virtual void SetFocus(int controlId) = 0;
    // Selects the whole text of an edit, as after a refused entry.
    virtual void SelectAllText(int controlId) = 0;

    // Centres the dialog on its owner, else on the screen, and keeps it inside the screen.
    virtual void Center() = 0;
    // Attaches the bitmaps named by a picture button's text and sizes it to them.
    virtual void LoadPictureButton(int controlId) = 0;

    // List boxes. Indexes count from 0; -1 means the end of the list or no selection.
    virtual int ListInsert(int controlId, int index, std::string_view text) = 0;
    virtual void ListDelete(int controlId, int index) = 0;
    virtual int ListCount(int controlId) const = 0;
    virtual std::string ListText(int controlId, int index) const = 0;
    virtual int ListSelection(int controlId) const = 0;
    virtual void ListSelect(int controlId, int index) = 0;

    // Ends the modal loop; the modal call returns `result`.
    virtual void End(int result) = 0;
};

}  // namespace qm
