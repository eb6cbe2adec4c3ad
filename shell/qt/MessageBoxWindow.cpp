#include "shell/qt/MessageBoxWindow.h"

#include "resources/ResourceIds.h"
#include "shell/qt/QtText.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>

namespace qm {

namespace {

QMessageBox::Icon ToQtIcon(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::Warning:
            return QMessageBox::Warning;
        case BoxIcon::Question:
            return QMessageBox::Question;
        case BoxIcon::Error:
            break;
    }
    return QMessageBox::Critical;
}

QMessageBox::StandardButtons ToQtButtons(BoxButtons buttons) {
    switch (buttons) {
        case BoxButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case BoxButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case BoxButtons::Ok:
            break;
    }
    return QMessageBox::Ok;
}

int FromQtButton(int button) {
    switch (button) {
        case QMessageBox::Yes:
            return IDYES;
        case QMessageBox::No:
            return IDNO;
        case QMessageBox::Ok:
            return IDOK;
        default:
            return IDCANCEL;
    }
}

bool NobodyCanAnswer() {
    return QGuiApplication::platformName() == QLatin1String("offscreen") &&
           !qEnvironmentVariableIsEmpty("QUILLMAKER_UNATTENDED");
}

}  // namespace

UnansweredBox::UnansweredBox(std::string_view caption, std::string_view text)
    : message_("nobody is there to answer the box \"" + std::string(caption) +
               "\": " + std::string(text)) {}

MessageBoxWindow::MessageBoxWindow(std::string_view text, std::string_view caption, BoxIcon icon,
                                   BoxButtons buttons)
    : QMessageBox(ToQtIcon(icon), ToWidgetText(caption), ToWidgetText(text), ToQtButtons(buttons)),
      hasEscapeAnswer_(buttons != BoxButtons::YesNo) {
    switch (buttons) {
        case BoxButtons::Ok:
            setEscapeButton(QMessageBox::Ok);
            break;
        case BoxButtons::YesNoCancel:
            setEscapeButton(QMessageBox::Cancel);
            break;
        case BoxButtons::YesNo:
            // Qt would make No the Escape answer; here the user has to choose.
            setWindowFlag(Qt::WindowCloseButtonHint, false);
            break;
    }
}

int MessageBoxWindow::Ask() {
    if (NobodyCanAnswer())
        throw UnansweredBox(FromWidgetText(windowTitle()), FromWidgetText(text()));
    return FromQtButton(exec());
}

void MessageBoxWindow::keyPressEvent(QKeyEvent* event) {
    if (!hasEscapeAnswer_ && event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

void MessageBoxWindow::closeEvent(QCloseEvent* event) {
    if (!hasEscapeAnswer_) {
        event->ignore();
        return;
    }
    QMessageBox::closeEvent(event);
}

}  // namespace qm
