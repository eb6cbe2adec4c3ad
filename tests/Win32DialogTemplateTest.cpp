// The templates in the system's binary form, read back as the dialog manager reads them: every
// control in template order, with its ID, text, place in dialog units and the template's style
// bits, and the dialog in the templates' font.

#include "resources/DialogTemplate.h"
#include "shell/DialogLayout.h"
#include "shell/win32/DialogTemplateBuilder.h"
#include "shell/win32/WideText.h"
#include "shell/win32/WindowsApi.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace qm {
namespace {

// Reads a DLGTEMPLATEEX and its items word by word.
class TemplateReader {
public:
    explicit TemplateReader(const InMemoryDialogTemplate& memory)
        : words_(static_cast<const std::uint16_t*>(memory.data())),
          count_(memory.size() / sizeof(std::uint16_t)) {}

    std::uint16_t Word() {
        if (at_ >= count_) throw std::out_of_range("read past the template's end");
        return words_[at_++];
    }
    std::uint32_t Long() {
        const std::uint32_t low = Word();
        return low | (static_cast<std::uint32_t>(Word()) << 16);
    }
    int Short() { return static_cast<std::int16_t>(Word()); }
    std::string Text() {
        std::wstring wide;
        for (std::uint16_t unit = Word(); unit != 0; unit = Word()) {
            wide += static_cast<wchar_t>(unit);
        }
        return Utf8Text(wide);
    }
    // The window class of an item: an ordinal atom, which is all the program uses.
    std::uint16_t ClassAtom() {
        EXPECT_EQ(Word(), 0xFFFF) << "a class by name";
        return Word();
    }
    void AlignToLong() {
        if (at_ % 2 != 0) ++at_;
    }
    bool AtEnd() const { return at_ == count_; }

private:
    const std::uint16_t* words_;
    std::size_t count_;
    std::size_t at_ = 0;
};

struct ReadDialog {
    std::uint32_t style = 0;
    int controlCount = 0;
    int width = 0;
    int height = 0;
    std::string caption;
    int points = 0;
    std::string font;
};

struct ReadControl {
    std::uint32_t exStyle = 0;
    std::uint32_t style = 0;
    DialogRect rect;
    int id = 0;
    std::uint16_t classAtom = 0;
    std::string text;
};

ReadDialog ReadHeader(TemplateReader& reader) {
    ReadDialog dialog;
    EXPECT_EQ(reader.Word(), 1);       // the extended form
    EXPECT_EQ(reader.Word(), 0xFFFF);  // its signature
    reader.Long();                     // help ID
    reader.Long();                     // extended style
    dialog.style = reader.Long();
    dialog.controlCount = reader.Word();
    reader.Short();
    reader.Short();
    dialog.width = reader.Short();
    dialog.height = reader.Short();
    EXPECT_EQ(reader.Word(), 0);  // no menu
    EXPECT_EQ(reader.Word(), 0);  // the dialog manager's class
    dialog.caption = reader.Text();
    dialog.points = reader.Short();
    reader.Word();  // weight
    reader.Word();  // italic and character set
    dialog.font = reader.Text();
    return dialog;
}

ReadControl ReadItem(TemplateReader& reader) {
    ReadControl control;
    reader.AlignToLong();
    reader.Long();  // help ID
    control.exStyle = reader.Long();
    control.style = reader.Long();
    control.rect.x = reader.Short();
    control.rect.y = reader.Short();
    control.rect.width = reader.Short();
    control.rect.height = reader.Short();
    control.id = static_cast<int>(reader.Long());
    control.classAtom = reader.ClassAtom();
    control.text = reader.Text();
    EXPECT_EQ(reader.Word(), 0);  // no creation data
    return control;
}

std::vector<ReadControl> ReadItems(TemplateReader& reader, int count) {
    std::vector<ReadControl> controls;
    for (int index = 0; index < count; ++index) controls.push_back(ReadItem(reader));
    return controls;
}

bool HasStyle(std::uint32_t style, std::uint32_t bits) { return (style & bits) == bits; }

TEST(Win32DialogTemplate, EveryDialogIsAHiddenModalPopupInTheTemplatesFontAndSize) {
    for (const DialogTemplate& layout : DialogTemplates()) {
        const InMemoryDialogTemplate memory(layout);
        TemplateReader reader(memory);
        const ReadDialog dialog = ReadHeader(reader);
        ReadItems(reader, dialog.controlCount);
        EXPECT_TRUE(reader.AtEnd()) << layout.id << ": bytes past the last control";
        EXPECT_EQ(dialog.caption, layout.caption) << layout.id;
        EXPECT_EQ(dialog.controlCount, static_cast<int>(layout.controls.size())) << layout.id;
        EXPECT_EQ(dialog.width, layout.width) << layout.id;
        EXPECT_EQ(dialog.height, layout.height) << layout.id;
        EXPECT_EQ(dialog.font, "MS Sans Serif") << layout.id;
        EXPECT_EQ(dialog.points, 8) << layout.id;
        EXPECT_TRUE(
            HasStyle(dialog.style, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT))
            << layout.id;
        // Shown once it is initialised; never resized.
        EXPECT_FALSE(dialog.style & (WS_VISIBLE | WS_THICKFRAME)) << layout.id;
    }
}

TEST(Win32DialogTemplate, ControlsKeepTheirOrderIdsPlacesAndTexts) {
    for (const DialogTemplate& layout : DialogTemplates()) {
        const InMemoryDialogTemplate memory(layout);
        TemplateReader reader(memory);
        const std::vector<ReadControl> controls =
            ReadItems(reader, ReadHeader(reader).controlCount);
        ASSERT_EQ(controls.size(), layout.controls.size()) << layout.id;
        for (std::size_t index = 0; index < controls.size(); ++index) {
            const ControlTemplate& expected = layout.controls[index];
            const ReadControl& read = controls[index];
            const std::string where = std::to_string(layout.id) + " #" + std::to_string(index);
            EXPECT_EQ(read.id, expected.id) << where;
            EXPECT_EQ(read.rect.x, expected.rect.x) << where;
            EXPECT_EQ(read.rect.y, expected.rect.y) << where;
            EXPECT_EQ(read.rect.width, expected.rect.width) << where;
            EXPECT_EQ(read.rect.height, expected.rect.height) << where;
            // An icon takes its picture once it is made, not by the dialog manager's lookup.
            const std::string text =
                expected.kind == ControlKind::Icon ? std::string() : std::string(expected.text);
            EXPECT_EQ(read.text, text) << where;
            EXPECT_TRUE(HasStyle(read.style, WS_CHILD | WS_VISIBLE)) << where;
            // The template's bits as it gives them: the keyboard's groups and tab stops, and
            // the flat look's plain border.
            EXPECT_EQ((read.style & WS_GROUP) != 0, expected.Has(style::Group)) << where;
            EXPECT_EQ((read.style & WS_TABSTOP) != 0, expected.Has(style::TabStop)) << where;
            EXPECT_EQ((read.style & WS_DISABLED) != 0, expected.Has(style::Disabled)) << where;
            EXPECT_EQ((read.style & WS_BORDER) != 0, expected.Has(style::Border)) << where;
        }
    }
}

TEST(Win32DialogTemplate, OnlyTheDefaultButtonIsTheDefaultPushButton) {
    for (const DialogTemplate& layout : DialogTemplates()) {
        for (const ControlTemplate& control : layout.controls) {
            if (control.kind != ControlKind::PushButton) continue;
            const std::uint32_t type = ControlWindowStyleOf(control).style & BS_TYPEMASK;
            const bool isDefault = control.id == DefaultButton(layout);
            EXPECT_EQ(type, isDefault ? static_cast<std::uint32_t>(BS_DEFPUSHBUTTON)
                                      : static_cast<std::uint32_t>(BS_PUSHBUTTON))
                << layout.id << "/" << control.id;
        }
    }
}

TEST(Win32DialogTemplate, EditsAreMultiLineAndTakeEnterAsTheirTemplatesSay) {
    for (const DialogTemplate& layout : DialogTemplates()) {
        for (const ControlTemplate& control : layout.controls) {
            if (control.kind != ControlKind::Edit) continue;
            const std::uint32_t style = ControlWindowStyleOf(control).style;
            const std::string where = std::to_string(layout.id) + "/" + std::to_string(control.id);
            EXPECT_EQ((style & ES_MULTILINE) != 0, control.Has(style::MultiLine)) << where;
            EXPECT_EQ((style & ES_WANTRETURN) != 0, control.Has(style::WantReturn)) << where;
            EXPECT_EQ((style & ES_AUTOHSCROLL) != 0, control.Has(style::AutoHScroll)) << where;
            EXPECT_EQ((style & WS_VSCROLL) != 0, control.Has(style::VScroll)) << where;
        }
    }
}

TEST(Win32DialogTemplate, TextsOutsideAsciiAndStrayBytesGoInByTheTextRules) {
    const ControlTemplate controls[] = {
        {7, ControlKind::Text, {0, 0, 50, 20}, "caf\xC3\xA9 \xE9", style::Group},
    };
    const DialogTemplate layout{999, "\xE2\x82\xAC", 60, 30, "MS Sans Serif", 8, controls};
    const InMemoryDialogTemplate memory(layout);
    TemplateReader reader(memory);
    const ReadDialog dialog = ReadHeader(reader);
    EXPECT_EQ(dialog.caption, "\xE2\x82\xAC");
    // The stray byte is read as Windows-1252: é, which comes back as UTF-8.
    EXPECT_EQ(ReadItems(reader, dialog.controlCount).front().text, "caf\xC3\xA9 \xC3\xA9");
}

}  // namespace
}  // namespace qm
