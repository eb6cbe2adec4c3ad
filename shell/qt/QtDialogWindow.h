#pragma once

#include "resources/DialogTemplate.h"
#include "shell/Dialog.h"
#include "shell/DialogWindow.h"

#include <QDialog>

#include <exception>
#include <functional>
#include <vector>

class QAbstractButton;
class QButtonGroup;

namespace qm {

class Dialog;
class DialogFonts;
class UserActionObserver;
struct UserAction;

// A dialog on real widgets, built from its template in dialog units. Clicks and typed text
// reach the program as the dialog's control notifications; what the program sets through this
// interface notifies nothing, as with the controls of old.
class QtDialogWindow final : public QDialog, public DialogWindow {
public:
    // The window takes its font, and the font's base units, from `fonts`.
    QtDialogWindow(Dialog& dialog, QWidget* owner, DialogFonts& fonts);

    // The widget of a control, or null.
    QWidget* Widget(int controlId) const;
    int templateId() const { return template_.id; }
    // Whether the dialog has ended; its result is then result().
    bool hasEnded() const { return ending_; }
    // Tells `observer` (null: nobody) of what the user does here from now on.
    void SetObserver(UserActionObserver* observer) { observer_ = observer; }
    // Throws, once, what the dialog threw while it handled what the user did. Such an exception
    // is never let through the toolkit's event dispatch: the window ends instead, and whoever
    // runs it calls this when its loop has returned.
    void RethrowFailure();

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
    void End(int result) override;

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
    // Enter goes to PressEnter before any control sees it.
    void RouteEnterKey();
    // Presses Enter with the focus on `focusId`; false when that edit takes the key itself.
    bool PressEnter(int focusId);
    void Notify(int controlId, Notification notification);
    // Hands what the user did to the dialog, telling the observer before and after.
    void Perform(const UserAction& action);
    // Runs a handler of the dialog from within the toolkit's event dispatch: what it throws ends
    // the window and is kept for RethrowFailure.
    void Shielded(const std::function<void()>& handler);
    const Control& At(int controlId) const;
    Control& At(int controlId);

    Dialog& dialog_;
    const DialogTemplate& template_;
    std::vector<Control> controls_;
    bool ending_ = false;
    bool settingText_ = false;  // the program, not the user, is changing a text
    std::exception_ptr failure_;
    UserActionObserver* observer_ = nullptr;
};

}  // namespace qm
