#include "shell/qt/QtPlayedUi.h"

#include "shell/qt/QtDialogWindow.h"
#include "shell/qt/QtText.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPixmap>

namespace qm {

// A dialog's window as the played run sees it.
class QtPlayedUi::Shown final : public PlayedWindow {
public:
    Shown(QtPlayedUi& ui, Dialog& dialog, QtDialogWindow& window)
        : ui_(ui), dialog_(dialog), window_(window) {}

    DialogWindow& controls() override { return window_; }
    void Show() override {
        window_.setWindowModality(Qt::ApplicationModal);
        window_.show();
        QCoreApplication::processEvents();
    }
    bool HasEnded() const override { return window_.hasEnded(); }
    int Result() const override { return window_.result(); }
    void RethrowFailure() override { window_.RethrowFailure(); }
    void LetEventsRun() override { QCoreApplication::processEvents(); }
    void ThrowIfFailed() override { ui_.ThrowIfLoopFailed(&window_); }
    std::string Picture() override {
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        window_.grab().save(&png, "PNG");
        return png.data().toStdString();
    }
    void RunForUser() override { ui_.QtUi::RunWindow(dialog_, window_); }

private:
    QtPlayedUi& ui_;
    Dialog& dialog_;
    QtDialogWindow& window_;
};

QtPlayedUi::QtPlayedUi(ScriptPlayer& player, std::string screenshotDirectory, ScriptEnd scriptEnd,
                       std::string scriptName)
    : run_(player, std::move(screenshotDirectory), scriptEnd, std::move(scriptName),
           [this](const std::string& text) { TellHandOver(ToWidgetText(text)); }) {}

int QtPlayedUi::RunWindow(Dialog& dialog, QtDialogWindow& window) {
    Shown shown(*this, dialog, window);
    return run_.RunWindow(dialog, shown, observer());
}

int QtPlayedUi::MessageBox(std::string_view text, std::string_view caption, BoxIcon icon,
                           BoxButtons buttons) {
    const std::optional<int> result = run_.AnswerBox(text, caption, icon, buttons);
    return result ? *result : QtUi::MessageBox(text, caption, icon, buttons);
}

std::optional<std::string> QtPlayedUi::ChooseFile(const FileDialogRequest& request) {
    const std::optional<std::optional<std::string>> chosen = run_.AnswerFileDialog(request);
    return chosen ? *chosen : QtUi::ChooseFile(request);
}

std::optional<Rgb> QtPlayedUi::ChooseColor() {
    const std::optional<std::optional<Rgb>> chosen = run_.AnswerColorDialog();
    return chosen ? *chosen : QtUi::ChooseColor();
}

void QtPlayedUi::TellHandOver(const QString& text) {
    // The program's own boxes are not this one: it is shown past the observer.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Quillmaker"), text, QMessageBox::Ok);
    ThrowIfLoopFailed();
    box.exec();
    ThrowIfLoopFailed();
}

}  // namespace qm
