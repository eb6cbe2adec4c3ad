// The dialogs on real widgets: built from their templates in dialog units, every text in its
// place, the tab order of the template, and the text rules at the widget boundary.

#include "resources/ResourceIds.h"
#include "resources/ids/BackgroundIds.h"
#include "resources/ids/BulletTextIds.h"
#include "resources/ids/BulletsIds.h"
#include "resources/ids/CompleteIds.h"
#include "resources/ids/LinksIds.h"
#include "resources/ids/ParagraphIds.h"
#include "resources/ids/SummaryIds.h"
#include "resources/ids/TitleIds.h"
#include "shell/DialogLayout.h"
#include "shell/ShownDialog.h"
#include "shell/qt/DialogFonts.h"
#include "shell/qt/ElidingLabel.h"
#include "shell/qt/QtDialogWindow.h"
#include "shell/script/ScriptWindow.h"
#include "shell/script/Transcript.h"
#include "support/BareDialog.h"
#include "support/FakeUi.h"
#include "support/MemoryOs.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::BareDialog;

class QtDialogWindowTest : public testing::Test {
protected:
    test::FakeUi ui;
    test::MemoryOs os;
    Platform platform{ui, os};
    DialogFonts fonts;
};

TEST_F(QtDialogWindowTest, EveryDialogHasItsTemplatesCaption) {
    for (const DialogTemplate& layout : DialogTemplates()) {
        BareDialog dialog(platform, layout.id);
        QtDialogWindow window(dialog, nullptr, fonts);
        EXPECT_EQ(window.windowTitle().toStdString(), std::string(layout.caption)) << layout.id;
    }
}

// In the templates' font the base units are 323/52 by 13 pixels (DialogFontTest): dialog units
// come out as these pixels, each edge rounded on its own, so that two controls of one size may
// differ by a pixel.
TEST_F(QtDialogWindowTest, InTheTemplatesFontDialogsAndControlsHaveTheirPixelSizes) {
    if (!QFile::exists(QString::fromLatin1(kTemplateFontFile))) {
        GTEST_SKIP() << kTemplateFontFile << " is missing: scripts/setup installs fonts-wine";
    }
    struct SizeCase {
        int templateId;
        QSize size;
    };
    const SizeCase dialogs[] = {
        {IDD_INTRO, {435, 377}},         // 280 by 232 units, as every page
        {IDD_BULLETS, {435, 377}},       // the same, with a list box
        {IDD_ADDRESS_TIPS, {435, 375}},  // 280 by 231
        {IDD_SUMMARY, {335, 327}},       // 216 by 201
        {IDD_BULLET_TEXT, {368, 154}},   // 237 by 95
    };
    for (const SizeCase& c : dialogs) {
        BareDialog dialog(platform, c.templateId);
        QtDialogWindow window(dialog, nullptr, fonts);
        EXPECT_EQ(window.size(), c.size)
            << c.templateId << " is " << window.width() << " by " << window.height();
    }
    struct PlaceCase {
        int templateId;
        int controlId;
        QRect place;
    };
    const PlaceCase controls[] = {
        {IDD_INTRO, IDC_NEXT, {252, 340, 76, 22}},         // 162, 209, 49 by 14 units
        {IDD_INTRO, IDC_PICTURE_PANEL, {2, 2, 178, 325}},  // the picture panel: 1, 1, 115 by 200
        {IDD_WELCOME, IDC_PICTURE_PANEL, {25, 13, 379, 306}},               // 16, 8, 244 by 188
        {IDD_LINKS, ids::links::IDC_LINK_TITLE1, {256, 80, 140, 19}},       // 165, 49, 90 by 12
        {IDD_LINKS, ids::links::IDC_LINK_URL1, {256, 104, 140, 20}},        // 165, 64, 90 by 12
        {IDD_BULLETS, ids::bullets::IDC_BULLET_LIST, {210, 195, 194, 81}},  // 135, 120, 125 by 50
        {IDD_BULLETS, ids::bullets::IDC_DELETE, {262, 284, 47, 23}},        // 169, 175, 30 by 14
    };
    for (const PlaceCase& c : controls) {
        BareDialog dialog(platform, c.templateId);
        QtDialogWindow window(dialog, nullptr, fonts);
        const QRect place = window.Widget(c.controlId)->geometry();
        EXPECT_EQ(place, c.place) << c.templateId << "/" << c.controlId << " is at " << place.x()
                                  << ", " << place.y() << ", " << place.width() << " by "
                                  << place.height();
    }
}

TEST_F(QtDialogWindowTest, EveryTextFitsInsideItsDialogWithoutBeingCut) {
    for (const DialogTemplate& layout : DialogTemplates()) {
        BareDialog dialog(platform, layout.id);
        QtDialogWindow window(dialog, nullptr, fonts);
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            if (label->text().isEmpty()) continue;
            EXPECT_TRUE(window.rect().contains(label->geometry()))
                << layout.id << ": " << label->text().toStdString();
            EXPECT_LE(label->heightForWidth(label->width()), label->height() + 1)
                << layout.id << ": " << label->text().toStdString();
        }
        for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            EXPECT_TRUE(window.rect().contains(button->geometry()))
                << layout.id << ": " << button->text().toStdString();
        }
    }
}

TEST_F(QtDialogWindowTest, TabOrderIsTheTemplateOrder) {
    BareDialog dialog(platform, IDD_BACKGROUND);
    QtDialogWindow window(dialog, nullptr, fonts);
    std::vector<int> expected;
    for (const ControlTemplate& control : dialog.dialogTemplate().controls) {
        if (control.Has(style::TabStop)) expected.push_back(control.id);
    }
    std::vector<int> chain;
    QWidget* widget = window.Widget(expected.front());
    for (std::size_t step = 0; step < expected.size(); ++step) {
        for (const ControlTemplate& control : dialog.dialogTemplate().controls) {
            if (control.id != -1 && window.Widget(control.id) == widget)
                chain.push_back(control.id);
        }
        do {
            widget = widget->nextInFocusChain();
        } while (widget->focusPolicy() != Qt::StrongFocus);
    }
    EXPECT_EQ(chain, expected);
}

TEST_F(QtDialogWindowTest, EditsAndListsAreNamedByTheirLabels) {
    struct LabelCase {
        int templateId;
        int controlId;
        const char* name;
    };
    const LabelCase cases[] = {
        {IDD_TITLE, ids::title::IDC_TITLE, "Title (and document heading)"},
        {IDD_TITLE, ids::title::IDC_SUBHEADING, "Subheading (optional)"},
        {IDD_BACKGROUND, ids::background::IDC_RED, "Red"},
        {IDD_BACKGROUND, ids::background::IDC_IMAGE, "Background image location"},
        {IDD_LINKS, ids::links::IDC_LINK_TITLE1, "Link 1 title"},
        {IDD_LINKS, ids::links::IDC_LINK_URL2, "Link 2 URL"},
        {IDD_PARAGRAPH, ids::paragraph::IDC_PARAGRAPH_TEXT, "Paragraph"},
        {IDD_BULLETS, ids::bullets::IDC_BULLET_LIST, "Bullet items"},
        {IDD_COMPLETE, ids::complete::IDC_OUTPUT_FILE, "File name"},
        {IDD_BULLETS, ids::bullets::IDC_LIST_TITLE, "Optional title for your list"},
    };
    for (const LabelCase& c : cases) {
        BareDialog dialog(platform, c.templateId);
        QtDialogWindow window(dialog, nullptr, fonts);
        EXPECT_EQ(window.Widget(c.controlId)->accessibleName().toStdString(), c.name)
            << c.templateId << "/" << c.controlId;
    }
}

TEST_F(QtDialogWindowTest, TextsCrossTheWidgetBoundaryByTheTextRules) {
    BareDialog dialog(platform, IDD_PARAGRAPH);
    QtDialogWindow window(dialog, nullptr, fonts);
    constexpr int kParagraph = ids::paragraph::IDC_PARAGRAPH_TEXT;
    auto* edit = qobject_cast<QPlainTextEdit*>(window.Widget(kParagraph));
    // The widget shows a Windows-1252 byte as its letter, next to UTF-8 read as UTF-8; the control
    // gives back the bytes it was given; line breaks are CR LF in a multi-line edit.
    window.SetText(kParagraph, "caf\xC3\xA9 \xE9t\xE9\nnext");
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("caf\u00E9 \u00E9t\u00E9\nnext"));
    EXPECT_EQ(window.Text(kParagraph), "caf\xC3\xA9 \xE9t\xE9\r\nnext");
    // What the user types is UTF-8; the letters the edit left alone keep their bytes.
    edit->setPlainText(QStringLiteral("caf\u00E9 \u00E9t\u00E9s\nnext"));
    EXPECT_EQ(window.Text(kParagraph), "caf\xC3\xA9 \xE9t\xE9s\r\nnext");
}

TEST_F(QtDialogWindowTest, ListItemsKeepTheirBytes) {
    BareDialog dialog(platform, IDD_BULLETS);
    QtDialogWindow window(dialog, nullptr, fonts);
    constexpr int kItems = ids::bullets::IDC_BULLET_LIST;
    window.ListInsert(kItems, -1, "\xE9t\xE9\x81");
    EXPECT_EQ(window.ListText(kItems, 0), "\xE9t\xE9\x81");
    EXPECT_EQ(qobject_cast<QListWidget*>(window.Widget(kItems))->item(0)->text(),
              QStringLiteral("\u00E9t\u00E9\u0081"));
}

TEST_F(QtDialogWindowTest, EditsHoldTheirTextsAsTheInMemoryDialogsDo) {
    const std::string awkward[] = {
        "a\xC2\xA0"
        "b",
        "a\rb\r",
        "a\r\r\nb",
        "\n\r\n\r",
        "a\xE2\x80\xA8"
        "b",
        "a\tb",
        std::string(40000, 'x'),
        std::string(32766, 'x') + "\xF0\x9F\x98\x80",
    };
    struct Edit {
        int templateId;
        int controlId;
    };
    for (const Edit edit : {Edit{IDD_TITLE, ids::title::IDC_TITLE},
                            Edit{IDD_PARAGRAPH, ids::paragraph::IDC_PARAGRAPH_TEXT}}) {
        BareDialog dialog(platform, edit.templateId);
        QtDialogWindow real(dialog, nullptr, fonts);
        ScriptWindow modelled(dialog.dialogTemplate());
        for (const std::string& text : awkward) {
            real.SetText(edit.controlId, text);
            modelled.SetText(edit.controlId, text);
            EXPECT_TRUE(real.Text(edit.controlId) == modelled.Text(edit.controlId))
                << edit.controlId << ": " << Quote(text.substr(0, 20)) << " of " << text.size();
        }
    }
}

TEST_F(QtDialogWindowTest, ShiftEnterInAParagraphIsALineBreak) {
    BareDialog dialog(platform, IDD_PARAGRAPH);
    QtDialogWindow window(dialog, nullptr, fonts);
    constexpr int kParagraph = ids::paragraph::IDC_PARAGRAPH_TEXT;
    window.SetText(kParagraph, "first");
    auto* edit = qobject_cast<QPlainTextEdit*>(window.Widget(kParagraph));
    edit->moveCursor(QTextCursor::End);
    QTest::keyClick(edit, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(edit, QStringLiteral("second"));
    EXPECT_EQ(window.Text(kParagraph), "first\r\nsecond");
}

// The bullet's edit leaves Enter to OK; Ctrl+Enter breaks its line, as in any multi-line edit.
TEST_F(QtDialogWindowTest, CtrlEnterBreaksTheLineOfAnEditThatLeavesEnterToTheDefaultButton) {
    BareDialog dialog(platform, IDD_BULLET_TEXT);
    QtDialogWindow window(dialog, nullptr, fonts);
    const ShownDialog shown(dialog, window);
    constexpr int kBullet = ids::bullet_text::IDC_BULLET_TEXT;
    window.SetText(kBullet, "first");
    auto* edit = qobject_cast<QPlainTextEdit*>(window.Widget(kBullet));
    edit->moveCursor(QTextCursor::End);
    QTest::keyClick(edit, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(window.Text(kBullet), "first\r\n");
    EXPECT_FALSE(window.hasEnded());
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(window.Text(kBullet), "first\r\n");
    EXPECT_TRUE(window.hasEnded());
    EXPECT_EQ(window.result(), IDOK);
}

// What the user pastes into a multi-line edit is cut at the limit, counted as the program holds
// the text: a line break is CR LF, two characters, and a character beyond the Basic
// Multilingual Plane, two, never cut in half.
TEST_F(QtDialogWindowTest, APasteIntoAParagraphIsCutAtTheEditLimit) {
    constexpr int kParagraph = ids::paragraph::IDC_PARAGRAPH_TEXT;
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const struct {
        const char* what;
        std::string before;
        QString pasted;
        std::string held;
    } cases[] = {
        {"a long line", "", QString(40000, QLatin1Char('p')), std::string(32767, 'p')},
        {"lines", "", QString(20000, QLatin1Char('\n')),
         [] {
             std::string lines;
             for (int at = 0; at < 16383; ++at) lines += "\r\n";
             return lines;
         }()},
        {"after text of its own", std::string(32765, 'a'), QStringLiteral("bcdef"),
         std::string(32765, 'a') + "bc"},
        {"a pair that no longer fits", std::string(32766, 'a'), emoji, std::string(32766, 'a')},
        {"a pair that just fits", std::string(32765, 'a'), emoji + emoji,
         std::string(32765, 'a') + "\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BareDialog dialog(platform, IDD_PARAGRAPH);
        QtDialogWindow window(dialog, nullptr, fonts);
        window.SetText(kParagraph, c.before);
        auto* edit = qobject_cast<QPlainTextEdit*>(window.Widget(kParagraph));
        edit->moveCursor(QTextCursor::End);
        QGuiApplication::clipboard()->setText(c.pasted);
        edit->paste();
        EXPECT_TRUE(window.Text(kParagraph) == c.held) << window.Text(kParagraph).size();
    }
}

// A text the program puts in is held whole, however long (an import): the user can take from
// it, but add nothing while it is over the limit.
TEST_F(QtDialogWindowTest, AParagraphOverTheLimitTakesDeletingButNoTyping) {
    constexpr int kParagraph = ids::paragraph::IDC_PARAGRAPH_TEXT;
    int changes = 0;
    class CountingDialog final : public Dialog {
    public:
        CountingDialog(Platform& platform, int& count)
            : Dialog(platform, IDD_PARAGRAPH), count_(count) {}
        bool OnCommand(int id, Notification notification) override {
            if (id == kParagraph && notification == Notification::Changed) ++count_;
            return true;
        }

    private:
        int& count_;
    };
    CountingDialog dialog(platform, changes);
    QtDialogWindow window(dialog, nullptr, fonts);
    const std::string imported(40000, 'i');
    window.SetText(kParagraph, imported);
    EXPECT_EQ(window.Text(kParagraph), imported);
    auto* edit = qobject_cast<QPlainTextEdit*>(window.Widget(kParagraph));
    edit->moveCursor(QTextCursor::End);
    QTest::keyClicks(edit, QStringLiteral("xy"));
    QTest::keyClick(edit, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(window.Text(kParagraph), imported);
    EXPECT_EQ(changes, 0) << "a refused key told of a change";
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(window.Text(kParagraph), std::string(39999, 'i'));
    EXPECT_EQ(changes, 1);
}

TEST_F(QtDialogWindowTest, WhatTheProgramSetsNotifiesNothing) {
    // Texts and checks set by the program reach no handler; a refused exchange would recurse.
    int notifications = 0;
    class CountingDialog final : public Dialog {
    public:
        CountingDialog(Platform& platform, int& count)
            : Dialog(platform, IDD_BULLET_TEXT), count_(count) {}
        bool OnCommand(int, Notification) override { return ++count_ > 0; }

    private:
        int& count_;
    };
    CountingDialog dialog(platform, notifications);
    QtDialogWindow window(dialog, nullptr, fonts);
    window.SetText(ids::bullet_text::IDC_BULLET_TEXT, "typed by the program");
    window.Enable(IDOK, true);
    EXPECT_EQ(notifications, 0);
    qobject_cast<QAbstractButton*>(window.Widget(IDOK))->click();
    EXPECT_EQ(notifications, 1);
}

TEST_F(QtDialogWindowTest, ASummaryPathThatDoesNotFitKeepsItsFileNameInView) {
    BareDialog dialog(platform, IDD_SUMMARY);
    QtDialogWindow window(dialog, nullptr, fonts);
    constexpr int kHtmlLocation = ids::summary::IDC_HTML_LOCATION;
    auto* label = qobject_cast<ElidingLabel*>(window.Widget(kHtmlLocation));
    ASSERT_NE(label, nullptr);

    const std::string longPath =
        "/home/someone/Documents/Websites/Personal/Drafts/Nineteen ninety-six/homepage.htm";
    window.SetText(kHtmlLocation, longPath);
    const QString shown = label->ShownText();
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("/home/"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("homepage.htm"))) << shown.toStdString();
    EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->contentsRect().width());
    EXPECT_EQ(label->toolTip().toStdString(), longPath);
    EXPECT_EQ(label->accessibleDescription().toStdString(), longPath);
    EXPECT_EQ(window.Text(kHtmlLocation), longPath);

    window.SetText(kHtmlLocation, "/web/homepage.htm");
    EXPECT_EQ(label->ShownText(), QStringLiteral("/web/homepage.htm"));
    EXPECT_TRUE(label->toolTip().isEmpty());
    EXPECT_TRUE(label->accessibleDescription().isEmpty());
}

}  // namespace
}  // namespace qm
