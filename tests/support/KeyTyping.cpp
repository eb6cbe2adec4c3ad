#include "support/KeyTyping.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace qm::test {

namespace {

constexpr int kKeyWaitMilliseconds = 5000;

QString XKeyName(Qt::Key key) {
    switch (key) {
        case Qt::Key_Up:
            return QStringLiteral("Up");
        case Qt::Key_Down:
            return QStringLiteral("Down");
        case Qt::Key_Left:
            return QStringLiteral("Left");
        case Qt::Key_Right:
            return QStringLiteral("Right");
        case Qt::Key_Tab:
            return QStringLiteral("Tab");
        case Qt::Key_Return:
            return QStringLiteral("Return");
        case Qt::Key_Escape:
            return QStringLiteral("Escape");
        case Qt::Key_P:
            return QStringLiteral("p");
        default:
            break;
    }
    ADD_FAILURE() << "no X name for key " << key;
    return {};
}

// Notes when the release of a key reaches the application.
class ReleaseWatch final : public QObject {
public:
    explicit ReleaseWatch(Qt::Key key) : key_(key) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~ReleaseWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool released() const { return released_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == key_) {
            released_ = true;
        }
        return false;
    }

private:
    Qt::Key key_;
    bool released_ = false;
};

void TypeThroughTheServer(Qt::Key key) {
    const ReleaseWatch watch(key);
    const int status =
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), XKeyName(key)});
    ASSERT_EQ(status, 0) << "xdotool could not type the key";
    const QDeadlineTimer deadline(kKeyWaitMilliseconds);
    while (!watch.released() && !deadline.hasExpired()) QTest::qWait(5);
    ASSERT_TRUE(watch.released()) << "the key never reached the window";
}

}  // namespace

bool ActivateWindow(QWidget& window) {
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

void TypeKey(QWidget& window, Qt::Key key) {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        TypeThroughTheServer(key);
        return;
    }
    QWidget* focused = window.focusWidget();
    QTest::keyClick(focused != nullptr ? focused : &window, key);
}

}  // namespace qm::test
