#pragma once

#include "resources/DialogTemplate.h"
#include "shell/DialogWindow.h"

#include <optional>
#include <string>
#include <vector>

namespace qm {

// The in-memory model of a dialog's controls, built from its template: what the real controls
// hold where the program can see it (texts, checks, enabled state, focus, list items and
// selection). Texts are held as a control holds them (TextRules.h).
class ScriptWindow final : public DialogWindow {
public:
    explicit ScriptWindow(const DialogTemplate& dialogTemplate);

    // The code the dialog ended with, once it has.
    std::optional<int> result() const { return result_; }

    std::string Text(int controlId) const override;
    void SetText(int controlId, std::string_view text) override;
    int Check(int controlId) const override;
    void SetCheck(int controlId, int state) override;
    bool IsEnabled(int controlId) const override;
    void Enable(int controlId, bool enabled) override;
    int Focus() const override { return focus_; }
    void SetFocus(int controlId) override;
    void SelectAllText(int controlId) override;
    void Center() override;
    void LoadPictureButton(int controlId) override;
    int ListInsert(int controlId, int index, std::string_view text) override;
    void ListDelete(int controlId, int index) override;
    int ListCount(int controlId) const override;
    std::string ListText(int controlId, int index) const override;
    int ListSelection(int controlId) const override;
    void ListSelect(int controlId, int index) override;
    void End(int result) override;

private:
    struct Control {
        const ControlTemplate* layout;
        // The text given to the control since it was made; until then it holds its template's,
        // which is read in place rather than copied for every control of every dialog.
        std::optional<std::string> text;
        int checked = 0;
        bool enabled = true;
        std::vector<std::string> items;
        int selection = -1;
    };

    Control& At(int controlId);
    const Control& At(int controlId) const;

    const DialogTemplate& template_;
    std::vector<Control> controls_;
    int focus_ = -1;
    std::optional<int> result_;
};

}  // namespace qm
