#include "shell/DialogCore.h"

#include "resources/DialogTemplate.h"
#include "resources/ResourceIds.h"
#include "shell/Dialog.h"
#include "shell/UserActionObserver.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace qm {

DialogCore::DialogCore(Dialog& dialog) : dialog_(dialog), template_(dialog.dialogTemplate()) {}

int DialogCore::templateId() const { return template_.id; }

void DialogCore::RethrowFailure() {
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void DialogCore::End(int result) {
    ending_ = true;
    result_ = result;
    EndLoop(result);
}

std::size_t DialogCore::IndexOf(int controlId) const {
    for (std::size_t index = 0; index < template_.controls.size(); ++index) {
        if (controlId != -1 && template_.controls[index].id == controlId) return index;
    }
    throw std::logic_error("dialog " + std::to_string(template_.id) + " has no control " +
                           std::to_string(controlId));
}

void DialogCore::Notify(int controlId, Notification notification) {
    if (programChanges_ != 0) return;
    Perform(UserAction{UserAction::Kind::Control, controlId, notification});
}

void DialogCore::Perform(const UserAction& action) {
    if (ending_) return;
    Shielded([&] { PerformObserved(dialog_, *this, observer_, action); });
}

EnterKeyEffect DialogCore::PressEnter(int focusId, EnterKeyWith modifier) {
    EnterKeyEffect effect;
    if (ending_) return effect;
    Shielded([&] { effect = EnterKeyOn(template_, *this, focusId, modifier); });
    return effect;
}

bool DialogCore::PressArrow(ArrowKey key, const Reachable& reachable) {
    bool pressed = false;
    if (ending_) return pressed;
    Shielded([&] { pressed = PressArrowKey(dialog_, *this, key, reachable); });
    return pressed;
}

void DialogCore::Shielded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        if (!failure_) failure_ = std::current_exception();
        End(IDCANCEL);
    }
}

void DialogCore::AsProgram(const std::function<void()>& change) {
    ++programChanges_;
    try {
        change();
    } catch (...) {
        --programChanges_;
        throw;
    }
    --programChanges_;
}

}  // namespace qm
