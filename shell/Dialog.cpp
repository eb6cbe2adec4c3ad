/*
 * Drives a modal dialog from its template to its result. Attach stores the window and lets
 * OnInitDialog fill the controls; Command then passes on notifications, of which OK reads the
 * controls back before ending the dialog and Cancel ends it without reading. Functions that use
 * the window work only between Attach and Detach.
 */
#include "shell/Dialog.h"

#include "resources/DialogTemplate.h"
#include "resources/ResourceIds.h"
#include "shell/DataExchange.h"
#include "shell/DialogWindow.h"
#include "shell/FileError.h"
#include "shell/ListBox.h"
#include "shell/Ui.h"

#include <cassert>
#include <new>
#include <stdexcept>
#include <string>

namespace qm {

namespace {
// Caption of the boxes the platform itself shows.
constexpr std::string_view kApplicationName = "Quillmaker";
}  // namespace

Dialog::Dialog(Platform& platform, int templateId, const Dialog* owner)
    : platform_(platform), templateId_(templateId), owner_(owner) {}

Dialog::~Dialog() = default;

int Dialog::DoModal() { return platform_.ui.RunModal(*this); }

const DialogTemplate& Dialog::dialogTemplate() const {
    const DialogTemplate* found = FindDialogTemplate(templateId_);
    if (found == nullptr) {
        throw std::logic_error("no dialog template " + std::to_string(templateId_));
    }
    return *found;
}

bool Dialog::Attach(DialogWindow& window) {
    window_ = &window;
    return OnInitDialog();
}

void Dialog::Command(int controlId, Notification notification) {
    // A file error or lack of memory is reported here and goes no further, so the dialog can carry
    // on; other exceptions pass through to the caller. Work the handler did before failing is not
    // undone.
    try {
        OnCommand(controlId, notification);
    } catch (const FileError& failure) {
        platform_.ui.MessageBox(failure.what(), kApplicationName, BoxIcon::Error, BoxButtons::Ok);
    } catch (const std::bad_alloc&) {
        platform_.ui.MessageBox("There is not enough memory to finish this command.",
                                kApplicationName, BoxIcon::Error, BoxButtons::Ok);
    }
}

void Dialog::Detach() {
    // The list boxes must let go before the window pointer is cleared; emptying the list lets a
    // later showing bind them afresh.
    for (ListBox* listBox : boundListBoxes_) listBox->Detach();
    boundListBoxes_.clear();
    window_ = nullptr;
}

bool Dialog::OnCommand(int controlId, Notification notification) {
    if (notification != Notification::Clicked) return false;
    if (controlId == IDOK) {
        OnOK();
        return true;
    }
    if (controlId == IDCANCEL) {
        OnCancel();
        return true;
    }
    return false;
}

void Dialog::DoDataExchange(DataExchange&) {}

bool Dialog::OnInitDialog() {
    UpdateData(Exchange::ToControls);
    return true;
}

void Dialog::OnOK() {
    // A refused entry keeps the dialog open. Fields read before it keep their new values, even if
    // the user then cancels.
    if (UpdateData(Exchange::ToFields)) EndDialog(IDOK);
}

void Dialog::OnCancel() { EndDialog(IDCANCEL); }

bool Dialog::UpdateData(Exchange direction) {
    // A new exchange is made for each call, but the list of bound list boxes belongs to the dialog
    // and outlives it.
    DataExchange exchange(platform_, dialogTemplate(), window(), direction, boundListBoxes_);
    try {
        DoDataExchange(exchange);
    } catch (const DataExchange::Refused&) {
        return false;
    }
    return true;
}

void Dialog::EndDialog(int result) { window().End(result); }

void Dialog::CenterWindow() { window().Center(); }

DialogWindow& Dialog::window() const {
    assert(window_ != nullptr && "the dialog is not on screen");
    return *window_;
}

}  // namespace qm
