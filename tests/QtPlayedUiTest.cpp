// A dialog played from a script on the real dialogs: painted as it is shown and then no more than
// once a frame, whatever the lines change in it, and painted as it now is once the user takes it
// over.

#include "shell/HostSystem.h"
#include "shell/qt/QtPlayedUi.h"

#include "resources/ResourceIds.h"
#include "resources/ids/BulletTextIds.h"
#include "shell/Platform.h"
#include "shell/qt/QtDialogWindow.h"
#include "shell/script/Script.h"
#include "shell/script/ScriptPlayer.h"
#include "shell/script/Transcript.h"
#include "support/BareDialog.h"
#include "support/MemoryOs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>

namespace qm {
namespace {

// Counts the paints of the played dialog's default button: a painting of the whole window paints
// it once or twice.
class DialogPaints final : public QObject {
public:
    DialogPaints() { qApp->installEventFilter(this); }
    ~DialogPaints() override { qApp->removeEventFilter(this); }

    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* button = qobject_cast<QPushButton*>(watched);
        if (event->type() == QEvent::Paint && button != nullptr && button->isDefault() &&
            dynamic_cast<QtDialogWindow*>(button->window()) != nullptr) {
            ++count;
        }
        return false;
    }
};

// The bullet text dialog played from `lines` on the Qt back end.
class PlayedDialog {
public:
    PlayedDialog(const std::string& lines, ScriptEnd scriptEnd, std::string screenshots = {})
        : input_(lines),
          ui(*hostFiles_, player_, std::move(screenshots), scriptEnd, "played.qms") {}

    int Run() {
        test::BareDialog dialog(platform_, IDD_BULLET_TEXT);
        return dialog.DoModal();
    }

private:
    std::istringstream input_;
    Script script_{input_};
    std::ostringstream output_;
    Transcript transcript_{output_};
    ScriptPlayer player_{script_, transcript_};
    const std::unique_ptr<HostFiles> hostFiles_ = MakeHostFiles();

public:
    QtPlayedUi ui;

private:
    test::MemoryOs os_;
    Platform platform_{ui, os_};
};

QtDialogWindow* ShownDialogWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = dynamic_cast<QtDialogWindow*>(widget);
        if (window != nullptr && window->isVisible()) return window;
    }
    return nullptr;
}

// What the screen shows of the window, against the window as it now is.
bool ScreenShowsWindowAsItIs(QWidget& window) {
    const QImage onScreen = window.screen()->grabWindow(window.winId()).toImage();
    const QImage asItIs = window.grab().toImage();
    return onScreen.convertToFormat(QImage::Format_RGB32) ==
           asItIs.convertToFormat(QImage::Format_RGB32);
}

// How often the dialog is painted while `lines` are played on it, and in how many frames.
struct PlayedPaints {
    int paints = 0;
    qint64 frames = 0;

    // The most paints of the default button that one painting a frame gives.
    qint64 MostForFrames() const { return 2 * (1 + frames); }
};

PlayedPaints PaintsWhilePlaying(const std::string& lines) {
    constexpr qint64 kFrameMilliseconds = 16;
    const DialogPaints paints;
    PlayedDialog played(lines, ScriptEnd::Error);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(played.Run(), IDCANCEL);
    return {paints.count, clock.elapsed() / kFrameMilliseconds};
}

std::string TypedLines(int count) {
    std::string lines;
    for (int line = 0; line < count; ++line)
        lines += "type 1023 \"line " + std::to_string(line) + "\"\n";
    return lines + "escape\n";
}

// Painted as it is shown, then at most once for each frame the lines took: not after every line.
TEST(QtPlayedUi, PaintsAPlayedDialogAsItIsShownAndThenAtMostOnceAFrame) {
    for (const std::string& lines : {std::string("escape\n"), TypedLines(40)}) {
        const PlayedPaints played = PaintsWhilePlaying(lines);
        EXPECT_GE(played.paints, 1) << lines;
        EXPECT_LE(played.paints, played.MostForFrames()) << lines;
    }
}

// A dialog that a long script keeps on screen for frames is painted as the lines go by, so that
// someone watching sees the run move.
TEST(QtPlayedUi, PaintsADialogThatIsPlayedForFramesAsTheLinesGoBy) {
    PlayedPaints played;
    for (int count = 1000; played.frames < 4 && count <= 64000; count *= 2) {
        played = PaintsWhilePlaying(TypedLines(count));
    }
    ASSERT_GE(played.frames, 4);
    // More than the painting as it was shown can give.
    EXPECT_GE(played.paints, 3);
    EXPECT_LE(played.paints, played.MostForFrames());
}

TEST(QtPlayedUi, PaintsWhatTheScriptChangedWhenTheUserTakesTheDialogOver) {
    const DialogPaints paints;
    PlayedDialog played("type 1023 \"held back\"\n", ScriptEnd::HandOver);
    bool checked = false;
    bool screenUpToDate = false;
    std::string text;
    // In the user's modal loop: what the screen shows, then the user cancels.
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        QtDialogWindow* window = ShownDialogWindow();
        if (!played.ui.run().handedOver() || window == nullptr || checked) return;
        checked = true;
        screenUpToDate = ScreenShowsWindowAsItIs(*window);
        text = window->Text(ids::bullet_text::IDC_BULLET_TEXT);
        static_cast<QDialog*>(window)->reject();  // Escape, as the user presses it
    });
    user.start(10);
    EXPECT_EQ(played.Run(), IDCANCEL);
    ASSERT_TRUE(checked);
    EXPECT_EQ(text, "held back");
    EXPECT_TRUE(screenUpToDate);
    EXPECT_GT(paints.count, 0);
}

// A picture held back from the screen is still drawn whole: the toolkit draws nothing of a
// window whose painting is held unless it is let paint for the picture.
TEST(QtPlayedUi, TheScreenshotOfAPlayedDialogShowsItsControls) {
    QTemporaryDir shots;
    ASSERT_TRUE(shots.isValid());
    PlayedDialog played("escape\n", ScriptEnd::Error, shots.path().toStdString());
    EXPECT_EQ(played.Run(), IDCANCEL);
    const QImage picture(shots.filePath(QStringLiteral("01-%1.png").arg(IDD_BULLET_TEXT)));
    ASSERT_FALSE(picture.isNull());
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) colours.insert(picture.pixel(x, y));
    }
    // Text, frames and the face of the buttons, not one fill.
    EXPECT_GT(colours.size(), 3);
}

}  // namespace
}  // namespace qm
