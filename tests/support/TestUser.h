#pragma once

// A user at the keyboard and the mouse of the real dialogs, for tests on Qt's offscreen platform:
// a list of steps, each done with QTest events on the modal dialog on top once it is the one the
// step is meant for. The steps run from timers inside the dialogs' own modal loops. A step that
// waits too long fails the test, and the dialogs are then escaped from until the run ends; a
// message box that no step is left for fails it at once and is closed.

#include "shell/qt/QtDialogWindow.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace qm::test {

struct Step {
    std::string what;                         // for messages
    std::function<bool(QWidget* top)> isFor;  // whether the dialog on top is the step's
    std::function<void(QWidget* top)> act;
};

// The widget of a control of the page on top.
inline QWidget* ControlOf(QWidget* top, int controlId) {
    QWidget* widget = static_cast<QtDialogWindow*>(top)->Widget(controlId);
    EXPECT_NE(widget, nullptr) << "no control " << controlId;
    return widget;
}

// Where mouse clicks on a widget land: a scroll area's viewport.
inline QWidget* ClickTarget(QWidget* widget) {
    auto* area = qobject_cast<QAbstractScrollArea*>(widget);
    return area != nullptr ? area->viewport() : widget;
}

inline void ClickControl(QWidget* top, int controlId) {
    QTest::mouseClick(ClickTarget(ControlOf(top, controlId)), Qt::LeftButton);
}

// Clicks into an edit, selects all of it and types `text` over it; a line break is Enter.
inline void TypeInto(QWidget* top, int controlId, const QString& text) {
    QWidget* edit = ControlOf(top, controlId);
    QTest::mouseClick(ClickTarget(edit), Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype index = 0; index < lines.size(); ++index) {
        if (index > 0) QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClicks(edit, lines[index]);
    }
}

// A key as the user presses it: to the widget that has the focus.
inline void PressKey(QWidget* top, Qt::Key key) {
    QWidget* focused = top->focusWidget();
    QTest::keyClick(focused != nullptr ? focused : top, key);
}

inline void ClickListItem(QWidget* top, int controlId, int row) {
    auto* list = static_cast<QListWidget*>(ControlOf(top, controlId));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

// A step on the page or dialog of that template.
inline Step OnDialog(int templateId, std::function<void(QWidget* top)> act) {
    return Step{"dialog " + std::to_string(templateId),
                [templateId](QWidget* top) {
                    auto* window = dynamic_cast<QtDialogWindow*>(top);
                    return window != nullptr && window->templateId() == templateId;
                },
                std::move(act)};
}

// Presses the button of the message box on top; `text` must be part of its text.
inline Step AnswerBox(QMessageBox::StandardButton button, QString text = {}) {
    return Step{"a message box",
                [](QWidget* top) { return qobject_cast<QMessageBox*>(top) != nullptr; },
                [button, text](QWidget* top) {
                    auto* box = static_cast<QMessageBox*>(top);
                    EXPECT_TRUE(box->text().contains(text)) << box->text().toStdString();
                    QTest::mouseClick(box->button(button), Qt::LeftButton);
                }};
}

// Puts a path into the file dialog's name field and presses Enter.
inline Step ChooseFile(QString path) {
    return Step{"a file dialog",
                [](QWidget* top) { return qobject_cast<QFileDialog*>(top) != nullptr; },
                [path](QWidget* top) {
                    auto* name = top->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                    ASSERT_NE(name, nullptr);
                    // Pasted whole: typed, the name field would wander off with its completer.
                    name->setText(path);
                    QTest::keyClick(name, Qt::Key_Return);
                }};
}

// Types the colour in the colour dialog's HTML field and presses Enter.
inline Step ChooseColor(QString html) {
    return Step{"the colour dialog",
                [](QWidget* top) { return qobject_cast<QColorDialog*>(top) != nullptr; },
                [html](QWidget* top) {
                    QLineEdit* field = nullptr;
                    for (QLineEdit* edit : top->findChildren<QLineEdit*>()) {
                        if (qobject_cast<QAbstractSpinBox*>(edit->parentWidget()) == nullptr)
                            field = edit;
                    }
                    ASSERT_NE(field, nullptr);
                    QTest::mouseClick(field, Qt::LeftButton);
                    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClicks(field, html);
                    QTest::keyClick(field, Qt::Key_Return);
                }};
}

// Escape on whatever is on top.
inline Step EscapeFrom(std::string what, std::function<bool(QWidget*)> isFor) {
    return Step{std::move(what), std::move(isFor),
                [](QWidget* top) { PressKey(top, Qt::Key_Escape); }};
}

class TestUser {
public:
    explicit TestUser(std::vector<Step> steps) : steps_(steps.begin(), steps.end()) {
        waiting_.start();
        Schedule();
    }
    ~TestUser() { *alive_ = false; }
    TestUser(const TestUser&) = delete;
    TestUser& operator=(const TestUser&) = delete;

    // Whether every step was done.
    bool finished() const { return steps_.empty() && !gaveUp_; }

private:
    static constexpr int kTickMilliseconds = 5;
    static constexpr int kPatienceMilliseconds = 10000;

    void Schedule() {
        QTimer::singleShot(kTickMilliseconds, [this, alive = alive_] {
            if (*alive) Tick();
        });
    }

    void Tick() {
        Schedule();
        QWidget* top = QApplication::activeModalWidget();
        // A dialog that a step is still acting on is not the step's to go on with: its loop is
        // below this one.
        if (top == nullptr || std::find(acting_.begin(), acting_.end(), top) != acting_.end())
            return;
        const bool nothingLeftToDo = gaveUp_ || steps_.empty();
        if (auto* box = qobject_cast<QMessageBox*>(top); box != nullptr && nothingLeftToDo) {
            // No step will answer it, and a box without Cancel ignores Escape: it would wait
            // for ever. It fails the test at once with what it says.
            ADD_FAILURE() << "nobody answers the box \"" << box->windowTitle().toStdString()
                          << "\": " << box->text().toStdString();
            box->reject();
            return;
        }
        if (gaveUp_) {
            PressKey(top, Qt::Key_Escape);
            return;
        }
        if (steps_.empty()) return;
        if (!steps_.front().isFor(top)) {
            if (waiting_.elapsed() < kPatienceMilliseconds) return;
            ADD_FAILURE() << "waited in vain for " << steps_.front().what << "; on top: \""
                          << top->windowTitle().toStdString() << "\"";
            gaveUp_ = true;
            return;
        }
        const Step step = std::move(steps_.front());
        steps_.pop_front();
        acting_.push_back(top);
        step.act(top);
        acting_.pop_back();
        waiting_.restart();
    }

    std::deque<Step> steps_;
    std::vector<QWidget*> acting_;
    QElapsedTimer waiting_;
    bool gaveUp_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qm::test
