#include "shell/qt/QtPlayedUi.h"

#include "shell/qt/QtDialogWindow.h"
#include "shell/qt/QtText.h"

#include <QApplication>
#include <QBuffer>
#include <QMessageBox>
#include <QPixmap>

namespace qm {

namespace {

// Holds back the painting of a window while it is played, from the moment it is shown: the
// script's lines go by faster than anyone sees them, and painting every window that comes and goes
// cost more than the lines do. A window is painted whole when the user takes over; its screenshot
// is drawn apart from the screen, so it is the same either way.
class HeldPaints final : public QObject {
public:
    explicit HeldPaints(QWidget& window) : QObject(&window) {
        window.setUpdatesEnabled(false);
        window.installEventFilter(this);
    }

    // Paints the window as it is now, and paints as asked from then on.
    void Release() {
        auto* window = static_cast<QWidget*>(parent());
        window->removeEventFilter(this);
        // Enabling updates asks for the whole window to be painted.
        window->setUpdatesEnabled(true);
        deleteLater();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        return event->type() == QEvent::UpdateRequest;
    }
};

// The window drawn as it is, apart from the screen. The toolkit draws nothing of a window whose
// updates are off, as a held window's are, so they are on while it is drawn.
QPixmap Drawn(QWidget& window) {
    const bool held = !window.updatesEnabled();
    window.setUpdatesEnabled(true);
    QPixmap drawn = window.grab();
    if (held) window.setUpdatesEnabled(false);
    return drawn;
}

// The played windows paint what changed in them: once the user takes over, they are the user's,
// and a box of the toolkit's own may lie over them.
void LetPlayedWindowsPaint() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        for (QObject* child : widget->children()) {
            if (auto* held = dynamic_cast<HeldPaints*>(child)) held->Release();
        }
    }
}

}  // namespace

// A dialog's window as the played run sees it: shown, but not painted until the user takes over
// (HeldPaints).
class QtPlayedUi::Shown final : public PlayedWindow {
public:
    Shown(QtPlayedUi& ui, Dialog& dialog, QtDialogWindow& window)
        : ui_(ui), dialog_(dialog), window_(window) {}

    DialogWindow& controls() override { return window_; }
    void Show() override {
        new HeldPaints(window_);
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
        Drawn(window_).save(&png, "PNG");
        return png.data().toStdString();
    }
    void RunForUser() override {
        LetPlayedWindowsPaint();
        ui_.QtUi::RunWindow(dialog_, window_);
    }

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
    if (result) return *result;
    LetPlayedWindowsPaint();
    return QtUi::MessageBox(text, caption, icon, buttons);
}

std::optional<std::string> QtPlayedUi::ChooseFile(const FileDialogRequest& request) {
    const std::optional<std::optional<std::string>> chosen = run_.AnswerFileDialog(request);
    if (chosen) return *chosen;
    LetPlayedWindowsPaint();
    return QtUi::ChooseFile(request);
}

std::optional<Rgb> QtPlayedUi::ChooseColor() {
    const std::optional<std::optional<Rgb>> chosen = run_.AnswerColorDialog();
    if (chosen) return *chosen;
    LetPlayedWindowsPaint();
    return QtUi::ChooseColor();
}

void QtPlayedUi::TellHandOver(const QString& text) {
    // The program's own boxes are not this one: it is shown past the observer.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Quillmaker"), text, QMessageBox::Ok);
    LetPlayedWindowsPaint();
    ThrowIfLoopFailed();
    box.exec();
    ThrowIfLoopFailed();
}

}  // namespace qm
