#include "shell/qt/QtUi.h"

#include "resources/ResourceIds.h"
#include "shell/Dialog.h"
#include "shell/Interruption.h"
#include "shell/PathRules.h"
#include "shell/ShownDialog.h"
#include "shell/posix/ProcessSignals.h"
#include "shell/qt/KeyWatcher.h"
#include "shell/qt/MessageBoxWindow.h"
#include "shell/qt/QtDialogWindow.h"
#include "shell/qt/QtText.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QRegularExpression>
#include <QSettings>
#include <QSocketNotifier>

#include <unistd.h>

#include <utility>

namespace qm {

namespace {

// The colour dialog's custom colours start white and keep their changes for the whole run.
void WhitenCustomColors() {
    for (int index = 0; index < QColorDialog::customCount(); ++index) {
        QColorDialog::setCustomColor(index, Qt::white);
    }
}

// The program keeps no settings, yet the toolkit's file dialog would keep the folders it visited
// and its colour dialog the custom colours, for later runs of any program, in the user's
// configuration folder (QtProject.conf). Their settings are sent to a folder that can never be
// made, below a file that is no folder: nothing is read from there, and nothing written.
void KeepNoSettings() {
    static const bool kept = [] {
        const QString nowhere = QStringLiteral("/dev/null/no-settings");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nowhere);
        return true;
    }();
    (void)kept;
}

// Empties the pipe that tells of a request to end the run.
void DrainInterruptions(int descriptor) {
    char bytes[64];
    while (::read(descriptor, bytes, sizeof bytes) > 0) {
    }
}

}  // namespace

QString ToQtFilter(std::string_view filter) {
    const QStringList parts = ToWidgetText(filter).split(QLatin1Char('|'));
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    QStringList entries;
    for (qsizetype at = 0; at + 1 < parts.size(); at += 2) {
        if (parts[at].isEmpty()) break;
        QString description = parts[at];
        description.remove(trailingPatterns);
        QStringList patterns;
        for (const QString& pattern : parts[at + 1].split(QLatin1Char(';'))) {
            patterns << pattern.toLower();
            if (pattern.toUpper() != pattern.toLower()) patterns << pattern.toUpper();
        }
        entries << QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' ')));
    }
    return entries.join(QStringLiteral(";;"));
}

QtUi::QtUi() : messageTarget_(std::make_unique<QObject>()) {
    // Before any dialog reads them.
    KeepNoSettings();
    const int interruptions = InterruptionDescriptor();
    if (interruptions < 0) return;
    interruptionNotifier_ = std::make_unique<QSocketNotifier>(interruptions, QSocketNotifier::Read);
    QObject::connect(interruptionNotifier_.get(), &QSocketNotifier::activated,
                     [this, interruptions] {
                         DrainInterruptions(interruptions);
                         EndAllLoops();
                     });
}

QtUi::~QtUi() = default;

void QtUi::SetObserver(UserActionObserver* observer) {
    observer_ = observer;
    keyWatcher_ = observer == nullptr ? nullptr : std::make_unique<KeyWatcher>(*observer);
}

void QtUi::EndAllLoops() {
    // Ended with done(), not through a dialog's own Cancel, which would ask the user.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(widget);
        if (dialog == nullptr || !dialog->isVisible()) continue;
        if (auto* window = dynamic_cast<QtDialogWindow*>(dialog)) {
            window->End(IDCANCEL);
        } else {
            dialog->done(QDialog::Rejected);
        }
    }
    if (inMessageLoop_) QCoreApplication::exit(0);
}

void QtUi::ThrowIfLoopFailed(QtDialogWindow* window) {
    if (window != nullptr) window->RethrowFailure();
    if (messageFailure_) std::rethrow_exception(std::exchange(messageFailure_, nullptr));
    ThrowIfInterrupted();
}

int QtUi::RunModal(Dialog& dialog) {
    QtDialogWindow window(dialog, WindowOf(dialog.owner()), dialogFonts_);
    const ShownWindows<QtDialogWindow>::Entry open(openWindows_, dialog, window);
    const ShownDialog shown(dialog, window);
    const ObservedWindow<QtDialogWindow> observed(observer_, dialog, window);
    return RunWindow(dialog, window);
}

int QtUi::RunWindow(Dialog&, QtDialogWindow& window) {
    ThrowIfLoopFailed();
    const int result = window.exec();
    ThrowIfLoopFailed(&window);
    return result;
}

QWidget* QtUi::WindowOf(const Dialog* dialog) const { return openWindows_.Find(dialog); }

int QtUi::MessageBox(std::string_view text, std::string_view caption, BoxIcon icon,
                     BoxButtons buttons) {
    ThrowIfLoopFailed();
    MessageBoxWindow box(text, caption, icon, buttons);
    const int result = box.Ask();
    ThrowIfLoopFailed();
    if (observer_ != nullptr) observer_->BoxAnswered(result);
    return result;
}

std::optional<std::string> QtUi::ChooseFile(const FileDialogRequest& request) {
    const bool saving = request.mode == FileDialogMode::Save;
    QFileDialog dialog(WindowOf(request.owner),
                       saving ? QStringLiteral("Save As") : QStringLiteral("Open"));
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A name that does not exist yet may be typed in either mode; the program decides.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(ToQtFilter(request.filter));
    // The dialog lists this system's own files, so a typed name is completed by its rules.
    dialog.setDefaultSuffix(
        ToWidgetText(PathRules::Posix().DefaultSuffix(request.defaultExtension)));
    if (!saving || !(request.flags & kOverwritePrompt)) {
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    }
    if (!request.initialName.empty()) dialog.selectFile(ToWidgetText(request.initialName));
    ThrowIfLoopFailed();
    std::optional<std::string> path;
    const int result = dialog.exec();
    ThrowIfLoopFailed();
    if (result == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        path = FromWidgetText(dialog.selectedFiles().front());
    }
    if (observer_ != nullptr) observer_->FileChosen(path);
    return path;
}

std::optional<Rgb> QtUi::ChooseColor() {
    // Once, at the first colour dialog: what the run changes there is kept to its end.
    if (!std::exchange(customColorsWhitened_, true)) WhitenCustomColors();
    QColorDialog dialog;
    std::optional<Rgb> chosen;
    ThrowIfLoopFailed();
    const int result = dialog.exec();
    ThrowIfLoopFailed();
    if (result == QDialog::Accepted) {
        const QColor color = dialog.selectedColor();
        chosen =
            Rgb{static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
                static_cast<std::uint8_t>(color.blue())};
    }
    if (observer_ != nullptr) observer_->ColorChosen(chosen);
    return chosen;
}

void QtUi::PostMessage(std::function<void()> message) {
    QMetaObject::invokeMethod(
        messageTarget_.get(),
        [this, message = std::move(message)] {
            try {
                message();
            } catch (...) {
                messageFailure_ = std::current_exception();
                EndAllLoops();
            }
        },
        Qt::QueuedConnection);
}

int QtUi::RunMessageLoop() {
    ThrowIfLoopFailed();
    inMessageLoop_ = true;
    const int exitCode = QCoreApplication::exec();
    inMessageLoop_ = false;
    ThrowIfLoopFailed();
    return exitCode;
}

void QtUi::QuitMessageLoop(int exitCode) { QCoreApplication::exit(exitCode); }

}  // namespace qm
