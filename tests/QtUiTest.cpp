#include "shell/qt/QtUi.h"

#include "resources/ResourceIds.h"
#include "resources/ids/BackgroundIds.h"
#include "shell/Dialog.h"
#include "shell/qt/QtDialogWindow.h"
#include "support/MemoryOs.h"
#include "support/TestUser.h"

#include <QAbstractButton>

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace qm {
namespace {

struct FilterCase {
    const char* filter;
    const char* qtFilter;
};

// Patterns match either case: the program's filters are written for case-blind DOS names.
const FilterCase kFilterCases[] = {
    {"GIF images (*.GIF)|*.gif||", "GIF images (*.gif *.GIF)"},
    {"HTML Files (*.HTM)|*.htm||", "HTML Files (*.htm *.HTM)"},
    {"Text Files (*.TXT)|*.txt||", "Text Files (*.txt *.TXT)"},
    {"Pictures|*.gif;*.jpg|All files|*||", "Pictures (*.gif *.GIF *.jpg *.JPG);;All files (*)"},
    {"", ""},
};

TEST(QtUi, TurnsBarSeparatedFiltersIntoQtFilters) {
    for (const FilterCase& c : kFilterCases) {
        EXPECT_EQ(ToQtFilter(c.filter).toStdString(), c.qtFilter) << c.filter;
    }
}

TEST(QtUi, ANameTypedWithoutExtensionGetsALowerCaseSuffixOnThisSystem) {
    const QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    QString suffix;
    // The user types a bare name into the dialog and confirms it.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        suffix = dialog->defaultSuffix();
        dialog->setDirectory(directory.path());
        dialog->selectFile(QStringLiteral("homepage"));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QtUi ui;
    const std::optional<std::string> chosen = ui.ChooseFile(
        FileDialogRequest{FileDialogMode::Save, "*.HTM", "", kHideReadOnly | kOverwritePrompt,
                          "HTML Files (*.HTM)|*.htm||", nullptr});
    EXPECT_EQ(suffix, QStringLiteral("htm"));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, directory.filePath(QStringLiteral("homepage.htm")).toStdString());
}

// Custom colours are white at the first colour dialog, whatever another program kept; one made
// in the run is still there at the next.
TEST(QtUi, TheColourDialogsCustomColoursStartWhiteAndLastTheRun) {
    QColor firstShown;
    QColor secondShown;
    QColorDialog::setCustomColor(0, Qt::red);
    QtUi ui;
    QTimer::singleShot(0, [&] {
        firstShown = QColorDialog::customColor(0);
        QColorDialog::setCustomColor(0, Qt::blue);
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            QMetaObject::invokeMethod(dialog, "reject");
        }
    });
    EXPECT_FALSE(ui.ChooseColor().has_value());
    QTimer::singleShot(0, [&] {
        secondShown = QColorDialog::customColor(0);
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            QMetaObject::invokeMethod(dialog, "reject");
        }
    });
    EXPECT_FALSE(ui.ChooseColor().has_value());
    EXPECT_EQ(firstShown, QColor(Qt::white));
    EXPECT_EQ(secondShown, QColor(Qt::blue));
}

// A mouse click on a control as the window system brings it, to the control's window: the
// toolkit holds it back from a window that a modal dialog blocks.
void ClickThroughTheWindow(QWidget* top, int controlId) {
    const QWidget* control = test::ControlOf(top, controlId);
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {},
                      control->mapTo(top, control->rect().center()));
}

// While the colour dialog is open, the page behind it takes no click: a click on its Previous
// does nothing, then or once the colour dialog has closed; the same click once it has closed
// is the page's.
TEST(QtUi, TheColourDialogIsModalToThePage) {
    class ColourPage final : public Dialog {
    public:
        explicit ColourPage(Platform& platform) : Dialog(platform, IDD_BACKGROUND) {}
        std::vector<int> clicks;

    protected:
        bool OnCommand(int controlId, Notification notification) override {
            if (notification != Notification::Clicked) return true;
            clicks.push_back(controlId);
            if (controlId == ids::background::IDC_SELECT_COLOR) platform().ui.ChooseColor();
            return Dialog::OnCommand(controlId, notification);
        }
    };
    QtUi ui;
    test::MemoryOs os;
    Platform platform{ui, os};
    ColourPage page(platform);
    QWidget* pageWindow = nullptr;
    test::TestUser user({
        test::OnDialog(IDD_BACKGROUND,
                       [&](QWidget* top) {
                           pageWindow = top;
                           ClickThroughTheWindow(top, ids::background::IDC_SELECT_COLOR);
                       }),
        {"the colour dialog",
         [](QWidget* top) { return qobject_cast<QColorDialog*>(top) != nullptr; },
         [&](QWidget* top) {
             ClickThroughTheWindow(pageWindow, IDC_PREVIOUS);
             QMetaObject::invokeMethod(top, "reject");
         }},
        test::OnDialog(IDD_BACKGROUND,
                       [](QWidget* top) {
                           ClickThroughTheWindow(top, IDC_PREVIOUS);
                           static_cast<QtDialogWindow*>(top)->End(IDCANCEL);
                       }),
    });
    EXPECT_EQ(ui.RunModal(page), IDCANCEL);
    EXPECT_TRUE(user.finished());
    EXPECT_EQ(page.clicks, (std::vector<int>{ids::background::IDC_SELECT_COLOR, IDC_PREVIOUS}));
}

// What a page's handler throws while the toolkit dispatches a click is carried past the toolkit:
// the dialog's loop ends, and the exception goes on from where the dialog was run.
TEST(QtUi, AnExceptionOfAHandlerEndsItsDialogAndGoesOnFromRunModal) {
    struct Failing final : std::runtime_error {
        Failing() : std::runtime_error("the handler failed") {}
    };
    class ThrowingDialog final : public Dialog {
    public:
        explicit ThrowingDialog(Platform& platform) : Dialog(platform, IDD_BULLET_TEXT) {}
        bool OnCommand(int id, Notification) override {
            if (id == IDOK) throw Failing();
            return true;
        }
    };
    QtUi ui;
    test::MemoryOs os;
    Platform platform{ui, os};
    ThrowingDialog dialog(platform);
    bool clicked = false;
    QTimer::singleShot(0, [&] {
        auto* window = dynamic_cast<QtDialogWindow*>(QApplication::activeModalWidget());
        if (window == nullptr) return;
        clicked = true;
        window->Enable(IDOK, true);
        qobject_cast<QAbstractButton*>(window->Widget(IDOK))->click();
    });
    EXPECT_THROW(ui.RunModal(dialog), Failing);
    EXPECT_TRUE(clicked);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace qm
