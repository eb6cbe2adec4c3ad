#include "shell/qt/QtPlayedUi.h"

#include "shell/Dialog.h"
#include "shell/qt/QtDialogWindow.h"
#include "shell/script/ScriptPlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>

namespace qm {

QtPlayedUi::QtPlayedUi(ScriptPlayer& player, QString screenshotDirectory)
    : player_(player), screenshotDirectory_(std::move(screenshotDirectory)) {}

int QtPlayedUi::RunWindow(Dialog& dialog, QtDialogWindow& window) {
    window.show();
    QCoreApplication::processEvents();
    player_.DialogShown(dialog, window);
    SaveScreenshot(dialog, window);
    while (!window.hasEnded()) {
        player_.PerformNext(dialog, window);
        QCoreApplication::processEvents();
    }
    player_.DialogEnded(dialog, window.result());
    return window.result();
}

void QtPlayedUi::SaveScreenshot(const Dialog& dialog, QtDialogWindow& window) {
    if (screenshotDirectory_.isEmpty()) return;
    ++dialogsShown_;
    const QString name = QStringLiteral("%1-%2.png")
                             .arg(dialogsShown_, 2, 10, QLatin1Char('0'))
                             .arg(dialog.templateId());
    window.grab().save(QDir(screenshotDirectory_).filePath(name));
}

int QtPlayedUi::MessageBox(std::string_view text, std::string_view caption, BoxIcon icon,
                           BoxButtons buttons) {
    return player_.AnswerBox(text, caption, icon, buttons);
}

std::optional<std::string> QtPlayedUi::ChooseFile(const FileDialogRequest& request) {
    return player_.AnswerFileDialog(request);
}

std::optional<Rgb> QtPlayedUi::ChooseColor() { return player_.AnswerColorDialog(); }

}  // namespace qm
