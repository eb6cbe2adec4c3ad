#include "shell/qt/QtPlayedUi.h"

#include "shell/Dialog.h"
#include "shell/FileError.h"
#include "shell/posix/PosixFile.h"
#include "shell/qt/QtDialogWindow.h"
#include "shell/qt/QtText.h"
#include "shell/qt/UserActionObserver.h"
#include "shell/script/ScriptError.h"
#include "shell/script/ScriptPlayer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPixmap>

#include <span>

namespace qm {

QtPlayedUi::QtPlayedUi(ScriptPlayer& player, std::string screenshotDirectory, ScriptEnd scriptEnd,
                       QString scriptName)
    : player_(player),
      screenshotDirectory_(std::move(screenshotDirectory)),
      scriptEnd_(scriptEnd),
      scriptName_(std::move(scriptName)) {}

int QtPlayedUi::RunWindow(Dialog& dialog, QtDialogWindow& window) {
    // Asked first, so that a window handed over is the user's before it is on screen.
    if (Playing()) {
        // Modal from the start, so that it stays so if the user takes it over.
        window.setWindowModality(Qt::ApplicationModal);
        window.show();
        QCoreApplication::processEvents();
    }
    player_.DialogShown(dialog, window);
    SaveScreenshot(dialog, window);
    while (!window.hasEnded() && Playing()) {
        Play([&] {
            player_.PerformNext(dialog, window);
            window.RethrowFailure();
        });
        QCoreApplication::processEvents();
    }
    ThrowIfLoopFailed(&window);
    if (!window.hasEnded()) {
        if (observer() != nullptr) observer()->UserTakesOver(window);
        QtUi::RunWindow(dialog, window);
    }
    player_.DialogEnded(dialog, window.result());
    return window.result();
}

void QtPlayedUi::SaveScreenshot(const Dialog& dialog, QtDialogWindow& window) {
    if (screenshotDirectory_.empty()) return;
    ++dialogsShown_;
    const std::string name = QStringLiteral("%1-%2.png")
                                 .arg(dialogsShown_, 2, 10, QLatin1Char('0'))
                                 .arg(dialog.templateId())
                                 .toStdString();
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    window.grab().save(&png, "PNG");
    // The same safe replacement as a page's: a full disk leaves no cut picture, and the name is
    // the program's own, so a symbolic link planted there is replaced, never followed.
    const std::string hostPath = screenshotDirectory_ + '/' + name;
    try {
        const auto file = CreatePosixReplacement(hostPath, hostPath, AtALink::Replace);
        std::span<const char> rest(png.data().constData(), static_cast<std::size_t>(png.size()));
        // After a short write, the next one says why.
        while (!rest.empty()) {
            const std::size_t written = file->Write(rest);
            if (written == 0) throw FileError("The disk is full.");
            rest = rest.subspan(written);
        }
        file->Close();
    } catch (const FileError& error) {
        throw FileError("cannot save the screenshot '" + hostPath + "': " + error.reason());
    }
}

int QtPlayedUi::MessageBox(std::string_view text, std::string_view caption, BoxIcon icon,
                           BoxButtons buttons) {
    std::optional<int> result;
    if (Playing()) Play([&] { result = player_.AnswerBox(text, caption, icon, buttons); });
    return result ? *result : QtUi::MessageBox(text, caption, icon, buttons);
}

std::optional<std::string> QtPlayedUi::ChooseFile(const FileDialogRequest& request) {
    std::optional<std::optional<std::string>> chosen;
    if (Playing()) Play([&] { chosen = player_.AnswerFileDialog(request); });
    return chosen ? *chosen : QtUi::ChooseFile(request);
}

std::optional<Rgb> QtPlayedUi::ChooseColor() {
    std::optional<std::optional<Rgb>> chosen;
    if (Playing()) Play([&] { chosen = player_.AnswerColorDialog(); });
    return chosen ? *chosen : QtUi::ChooseColor();
}

bool QtPlayedUi::Playing() {
    if (handedOver_) return false;
    if (scriptEnd_ == ScriptEnd::Error) return true;
    bool actionLeft = false;
    Play([&] { actionLeft = !player_.AtEnd(); });
    if (!actionLeft) handedOver_ = true;
    return actionLeft;
}

template <class PlayLine>
void QtPlayedUi::Play(PlayLine&& playLine) {
    if (scriptEnd_ == ScriptEnd::Error) {
        playLine();
        return;
    }
    try {
        playLine();
    } catch (const ScriptError& error) {
        StopPlaying(error.line, player_.Explain(error));
    } catch (const ExpectationFailed& failure) {
        StopPlaying(failure.line, "expected " + failure.found);
    }
}

void QtPlayedUi::StopPlaying(std::int64_t line, const std::string& why) {
    handedOver_ = true;
    TellHandOver(QStringLiteral("Line %1 of %2 does not fit here: %3.\n\nPlaying stops "
                                "there; the rest is up to you.")
                     .arg(line)
                     .arg(scriptName_, ToWidgetText(why)));
}

void QtPlayedUi::HandOver(const std::string& why) {
    handedOver_ = true;
    TellHandOver(ToWidgetText(why));
}

void QtPlayedUi::TellHandOver(const QString& text) {
    // The program's own boxes are not this one: it is shown past the observer.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Quillmaker"), text, QMessageBox::Ok);
    ThrowIfLoopFailed();
    box.exec();
    ThrowIfLoopFailed();
}

}  // namespace qm
