#include "shell/qt/QtPlayedUi.h"

#include "shell/qt/MessageBoxWindow.h"
#include "shell/qt/QtDialogWindow.h"

#include <QApplication>
#include <QBuffer>
#include <QPixmap>

namespace qm {

namespace {

// Holds back the painting of a window while it is played, from the moment it is shown: the
// script's lines go by faster than anyone sees them, and painting every window that comes and goes
// after every line cost more than the lines do. The played run paints it at most once a frame
// (QtPlayedUi::PaintIfAFrameHasPassed), and whole when the user takes over; its screenshot is
// drawn apart from the screen, so it is the same either way.
class HeldPaints final : public QObject {
public:
    explicit HeldPaints(QWidget& window) : QObject(&window) {
        window.setUpdatesEnabled(false);
        window.installEventFilter(this);
    }

    // Paints the window as it is now, and paints as asked from then on.
    void Release() {
        window().removeEventFilter(this);
        window().setUpdatesEnabled(true);
        window().repaint();
        deleteLater();
    }

    // Paints the window as it is now, and holds its paints again.
    void PaintOnce() {
        passing_ = true;
        window().setUpdatesEnabled(true);
        window().repaint();
        window().setUpdatesEnabled(false);
        passing_ = false;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        return !passing_ && event->type() == QEvent::UpdateRequest;
    }

private:
    QWidget& window() const { return *static_cast<QWidget*>(parent()); }

    bool passing_ = false;
};

// The painting held for `window`, or null where it paints as asked.
HeldPaints* HeldPaintsOf(const QWidget& window) {
    for (QObject* child : window.children()) {
        if (auto* held = dynamic_cast<HeldPaints*>(child)) return held;
    }
    return nullptr;
}

// The time a screen shows one picture for: a played window is painted no more often.
constexpr qint64 kFrameMilliseconds = 16;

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
        if (HeldPaints* held = HeldPaintsOf(*widget)) held->Release();
    }
}

}  // namespace

// A dialog's window as the played run sees it: shown, and painted as the lines go by no more than
// once a frame, until the user takes it over (HeldPaints).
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
        ui_.PaintIfAFrameHasPassed(window_);
    }
    bool HasEnded() const override { return window_.hasEnded(); }
    int Result() const override { return window_.result(); }
    void RethrowFailure() override { window_.RethrowFailure(); }
    void LetEventsRun() override {
        QCoreApplication::processEvents();
        ui_.PaintIfAFrameHasPassed(window_);
    }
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

QtPlayedUi::QtPlayedUi(HostFiles& hostFiles, ScriptPlayer& player, std::string screenshotDirectory,
                       ScriptEnd scriptEnd, std::string scriptName)
    : run_(hostFiles, player, std::move(screenshotDirectory), scriptEnd, std::move(scriptName),
           [this](const std::string& text) { TellHandOver(text); }) {}

void QtPlayedUi::PaintIfAFrameHasPassed(QWidget& window) {
    if (sincePainted_.isValid() && sincePainted_.elapsed() < kFrameMilliseconds) return;
    HeldPaints* held = HeldPaintsOf(window);
    if (held == nullptr) return;
    held->PaintOnce();
    sincePainted_.start();
}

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

void QtPlayedUi::TellHandOver(const std::string& text) {
    // The program's own boxes are not this one: it is shown past the observer.
    MessageBoxWindow box(text, "Quillmaker", BoxIcon::Warning, BoxButtons::Ok);
    LetPlayedWindowsPaint();
    ThrowIfLoopFailed();
    box.Ask();
    ThrowIfLoopFailed();
}

}  // namespace qm
