#include "shell/qt/QtUi.h"

#include "shell/Dialog.h"
#include "shell/PathRules.h"
#include "shell/ShownDialog.h"
#include "shell/qt/MessageBoxWindow.h"
#include "shell/qt/QtDialogWindow.h"
#include "shell/qt/QtText.h"
#include "shell/qt/UserActionObserver.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QRegularExpression>

#include <utility>

namespace qm {

namespace {

// The colour dialog's custom colours start white and keep their changes for the whole run. Qt
// reads the ones kept from other programs' runs from their settings file when first asked.
void WhitenCustomColors() {
    for (int index = 0; index < QColorDialog::customCount(); ++index) {
        QColorDialog::setCustomColor(index, Qt::white);
    }
}

// Keeps the list of windows on screen, however a dialog's loop ends.
class OpenWindow {
public:
    OpenWindow(std::vector<std::pair<const Dialog*, QtDialogWindow*>>& open, const Dialog& dialog,
               QtDialogWindow& window)
        : open_(open) {
        open_.emplace_back(&dialog, &window);
    }
    ~OpenWindow() { open_.pop_back(); }
    OpenWindow(const OpenWindow&) = delete;
    OpenWindow& operator=(const OpenWindow&) = delete;

private:
    std::vector<std::pair<const Dialog*, QtDialogWindow*>>& open_;
};

// Tells the observer, if any, of a dialog's window for as long as it is on screen.
class ObservedWindow {
public:
    ObservedWindow(UserActionObserver* observer, const Dialog& dialog, QtDialogWindow& window)
        : observer_(observer), window_(window) {
        if (observer_ == nullptr) return;
        window_.SetObserver(observer_);
        observer_->DialogShown(dialog, window_);
    }
    ~ObservedWindow() {
        if (observer_ != nullptr) observer_->DialogEnded(window_);
    }
    ObservedWindow(const ObservedWindow&) = delete;
    ObservedWindow& operator=(const ObservedWindow&) = delete;

private:
    UserActionObserver* observer_;
    QtDialogWindow& window_;
};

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

QtUi::QtUi() = default;

int QtUi::RunModal(Dialog& dialog) {
    QtDialogWindow window(dialog, WindowOf(dialog.owner()));
    const OpenWindow open(openWindows_, dialog, window);
    const ShownDialog shown(dialog, window);
    const ObservedWindow observed(observer_, dialog, window);
    return RunWindow(dialog, window);
}

int QtUi::RunWindow(Dialog&, QtDialogWindow& window) { return window.exec(); }

QWidget* QtUi::WindowOf(const Dialog* dialog) const {
    for (const auto& [shown, window] : openWindows_) {
        if (shown == dialog) return window;
    }
    return nullptr;
}

int QtUi::MessageBox(std::string_view text, std::string_view caption, BoxIcon icon,
                     BoxButtons buttons) {
    MessageBoxWindow box(text, caption, icon, buttons);
    const int result = box.Ask();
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
    std::optional<std::string> path;
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        path = FromWidgetText(dialog.selectedFiles().front());
    }
    if (observer_ != nullptr) observer_->FileChosen(path);
    return path;
}

std::optional<Rgb> QtUi::ChooseColor() {
    // Not before a colour is chosen: a run that chooses none does not read the settings file.
    if (!std::exchange(customColorsWhitened_, true)) WhitenCustomColors();
    QColorDialog dialog;
    std::optional<Rgb> chosen;
    if (dialog.exec() == QDialog::Accepted) {
        const QColor color = dialog.selectedColor();
        chosen =
            Rgb{static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
                static_cast<std::uint8_t>(color.blue())};
    }
    if (observer_ != nullptr) observer_->ColorChosen(chosen);
    return chosen;
}

void QtUi::PostMessage(std::function<void()> message) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(message),
                              Qt::QueuedConnection);
}

int QtUi::RunMessageLoop() { return QCoreApplication::exec(); }

void QtUi::QuitMessageLoop(int exitCode) { QCoreApplication::exit(exitCode); }

}  // namespace qm
