#pragma once

#include "resources/DialogTemplate.h"
#include "shell/DialogCore.h"

#include <QDialog>

#include <vector>

class QAbstractButton;
class QButtonGroup;

namespace qm {

class Dialog;
class DialogFonts;

// A dialog on real widgets, built from its template in dialog units. Clicks and typed text
// reach the program as the dialog's control notifications; what the program sets through this
// interface notifies nothing, so that a handler never runs for a change it made itself.
class QtDialogWindow final : public QDialog, public DialogCore {
public:
    // The window takes its font, and the font's base units, from `fonts`.
    QtDialogWindow(Dialog& dialog, QWidget* owner, DialogFonts& fonts);

    // The dialog's result, as the toolkit's is.
    using DialogCore::result;
    // The widget of a control, or null.
    QWidget* Widget(int controlId) const;

    std::string Text(int controlId) const override;
    void SetText(int controlId, std::string_view text) override;
    int Check(int controlId) const override;
    void SetCheck(int controlId, int state) override;
    bool IsEnabled(int controlId) const override;
    void Enable(int controlId, bool enabled) override;
    int Focus() const override;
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

protected:
    // Escape and the window's Close go to the dialog's Cancel, which decides.
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    // Enter does what the dialog manager's rule says (EnterKeyOn), on a control or on the
    // dialog itself, before any widget's own handling of the key.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Control {
        const ControlTemplate* layout;
        QWidget* widget;
        std::string held;  // the bytes the program last gave it, which the widget shows
    };

    // The makers of each kind of control's widget (QtDialogWindow.cpp).
    struct WidgetMakers;

    void Build(DialogFonts& fonts);
    QWidget* MakeWidget(const ControlTemplate& layout);
    // Tells the dialog of each click on `button`, the widget of control `controlId`.
    void NotifyClicks(QAbstractButton* button, int controlId);
    void GroupRadioButtons();
    void ChainTabOrder();
    // Accessible names, and each label as the buddy of the control it labels.
    void NameControls();
    // Arrow keys move within a group of controls, as the dialog manager moves them.
    void RouteArrowKeys();
    // Enter goes to TakeEnter before any control sees it.
    void RouteEnterKey();
    // Presses `key`, an Enter, with the focus on `focusId`; false when that edit takes the key
    // itself.
    bool TakeEnter(int focusId, const QKeyEvent& key);
    void EndLoop(int result) override;
    const Control& At(int controlId) const { return controls_.at(IndexOf(controlId)); }
    Control& At(int controlId) { return controls_.at(IndexOf(controlId)); }

    std::vector<Control> controls_;  // in template order
};

}  // namespace qm
