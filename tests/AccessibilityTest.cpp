// Assistive technology on every dialog: each control that can take the focus has a name of its
// own that says what it is, edits and lists are named by their labels, and the picture panels
// by what they show, with their pictures' names kept apart.

#include "resources/ResourceIds.h"
#include "resources/ids/BackgroundIds.h"
#include "resources/ids/BulletTextIds.h"
#include "resources/ids/BulletsIds.h"
#include "resources/ids/CompleteIds.h"
#include "resources/ids/LinksIds.h"
#include "resources/ids/TitleIds.h"
#include "shell/qt/DialogFonts.h"
#include "shell/qt/PictureButtonWidget.h"
#include "shell/qt/QtDialogWindow.h"
#include "support/BareDialog.h"
#include "support/FakeUi.h"
#include "support/MemoryOs.h"

#include <QAccessible>
#include <QLabel>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>

namespace qm {
namespace {

using test::BareDialog;

class AccessibilityTest : public testing::Test {
protected:
    test::FakeUi ui;
    test::MemoryOs os;
    Platform platform{ui, os};
    DialogFonts fonts;
};

QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible == nullptr ? QString() : accessible->text(QAccessible::Name);
}

// The names of the pictures, which say nothing to a listener.
std::set<QString> PictureNames() {
    std::set<QString> names;
    for (const DialogTemplate& dialogTemplate : DialogTemplates()) {
        for (const ControlTemplate& control : dialogTemplate.controls) {
            if (control.kind == ControlKind::PictureButton) {
                names.insert(QString::fromUtf8(control.text.data(),
                                               static_cast<qsizetype>(control.text.size())));
            }
        }
    }
    return names;
}

// A name that says something: a word and not a lone letter, not a picture's name, no mnemonic
// mark.
bool IsMeaningful(const QString& name) {
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    return name.contains(word) && PictureNames().count(name) == 0 && !name.contains('&');
}

TEST_F(AccessibilityTest, EveryFocusableControlHasAUniqueMeaningfulName) {
    for (const DialogTemplate& layout : DialogTemplates()) {
        BareDialog dialog(platform, layout.id);
        QtDialogWindow window(dialog, nullptr, fonts);
        std::set<QString> names;
        for (const ControlTemplate& control : layout.controls) {
            QWidget* widget = window.Widget(control.id);
            if (widget == nullptr || widget->focusPolicy() == Qt::NoFocus) continue;
            const QString name = AccessibleName(widget);
            EXPECT_TRUE(IsMeaningful(name))
                << layout.id << "/" << control.id << ": \"" << name.toStdString() << "\"";
            EXPECT_TRUE(names.insert(name).second) << layout.id << "/" << control.id << ": \""
                                                   << name.toStdString() << "\" names two controls";
        }
    }
}

TEST_F(AccessibilityTest, EachLabelIsTheBuddyOfTheControlItNames) {
    struct BuddyCase {
        int templateId;
        int controlId;
        const char* label;
    };
    const BuddyCase cases[] = {
        {IDD_TITLE, ids::title::IDC_TITLE, "Title (and document heading):"},
        {IDD_LINKS, ids::links::IDC_LINK_TITLE1, "Title:"},
        {IDD_LINKS, ids::links::IDC_LINK_URL4, "URL:"},
        {IDD_BACKGROUND, ids::background::IDC_BLUE, "B"},
        {IDD_COMPLETE, ids::complete::IDC_OUTPUT_FILE, "File name:"},
        {IDD_BULLETS, ids::bullets::IDC_LIST_TITLE, "Optional title for your list:"},
        {IDD_BULLET_TEXT, ids::bullet_text::IDC_BULLET_TEXT, "Enter your bullet item text below:"},
    };
    for (const BuddyCase& c : cases) {
        BareDialog dialog(platform, c.templateId);
        QtDialogWindow window(dialog, nullptr, fonts);
        std::vector<std::string> buddies;
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            if (label->buddy() == window.Widget(c.controlId)) {
                buddies.push_back(label->text().toStdString());
            }
        }
        EXPECT_EQ(buddies, std::vector<std::string>{c.label}) << c.templateId << "/" << c.controlId;
    }
}

TEST_F(AccessibilityTest, PicturePanelsAreNamedForWhatTheyShow) {
    BareDialog dialog(platform, IDD_INTRO);
    QtDialogWindow window(dialog, nullptr, fonts);
    auto* panel = qobject_cast<PictureButtonWidget*>(window.Widget(IDC_PICTURE_PANEL));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(AccessibleName(panel), QStringLiteral("Quillmaker picture: a page and a quill"));
    EXPECT_EQ(panel->property("pictureName").toString(), QStringLiteral("INTRO"));
    // The program still reads the panel's text as the template gives it.
    EXPECT_EQ(window.Text(IDC_PICTURE_PANEL), "INTRO");
}

}  // namespace
}  // namespace qm
