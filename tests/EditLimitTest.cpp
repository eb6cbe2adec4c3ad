// What an edit can hold, and what a recording can therefore hold: the longest line the recorder
// can write for any edit stays far inside the line limit of the player.

#include "pages/TextImport.h"
#include "resources/DialogTemplate.h"
#include "shell/EditLimit.h"
#include "shell/script/Script.h"
#include "support/MemoryOs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace qm {
namespace {

// A text of `count` copies of `character`.
std::string Repeated(std::string_view character, std::size_t count) {
    std::string text;
    for (std::size_t at = 0; at < count; ++at) text += character;
    return text;
}

// The longest texts an edit can come to hold: typed or pasted, of the characters that take the
// most bytes for each character counted against the limit, or put in by an import of the largest
// file, every byte of it a line break that the edit makes CR LF.
std::vector<std::string> LongestTexts(const ControlTemplate& edit) {
    std::vector<std::string> texts;
    for (const std::string_view widest : {"\xEF\xBF\xBD", "\xF0\x9F\x98\x80"}) {
        texts.push_back(TypedText(edit, Repeated(widest, 2 * kEditTextLimit)));
    }
    static const std::string imported = [] {
        test::MemoryOs os;
        os.files["import.txt"] = std::string(1024 * 1024, '\n');
        return ImportTextFile(os, "import.txt");
    }();
    texts.push_back(TextHeldBy(edit, imported));
    return texts;
}

// `type ID "TEXT"` with every byte of the text in its widest escape, \xHH.
std::string WidestTypeLine(int controlId, const std::string& text) {
    std::string line = "type " + std::to_string(controlId) + " \"";
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        char escape[5];
        std::snprintf(escape, sizeof escape, "\\x%02X", byte);
        line += escape;
    }
    return line + "\"";
}

TEST(EditLimit, TheLongestLineARecordingCanHoldIsFarInsideThePlayersLimit) {
    std::size_t longest = 0;
    for (const DialogTemplate& dialog : DialogTemplates()) {
        for (const ControlTemplate& control : dialog.controls) {
            if (control.kind != ControlKind::Edit) continue;
            for (const std::string& text : LongestTexts(control)) {
                const std::string line = WidestTypeLine(control.id, text);
                longest = std::max(longest, line.size());
                // And the player reads it back as it was.
                std::istringstream input(line + "\n");
                Script script(input);
                const std::optional<ScriptLine> read = script.Next();
                ASSERT_TRUE(read.has_value());
                ASSERT_EQ(read->words.size(), 2u);
                EXPECT_TRUE(read->words[1] == text) << dialog.id << "/" << control.id;
            }
        }
    }
    EXPECT_GT(longest, 4 * kEditTextLimit);
    EXPECT_LT(2 * longest, Script::kLongestLine) << longest;
}

// A typed text is cut at the limit in every edit; a text the program sets is cut only in a
// single-line edit.
TEST(EditLimit, TypingIsLimitedInEveryEditAndSettingOnlyInSingleLineOnes) {
    const ControlTemplate* line = FindDialogTemplate(203)->Find(1009);
    const ControlTemplate* paragraph = nullptr;
    for (const DialogTemplate& dialog : DialogTemplates()) {
        for (const ControlTemplate& control : dialog.controls) {
            if (control.kind == ControlKind::Edit && control.Has(style::MultiLine)) {
                paragraph = &control;
            }
        }
    }
    ASSERT_NE(line, nullptr);
    ASSERT_NE(paragraph, nullptr);
    const std::string longer(kEditTextLimit + 10, 'x');
    const std::string limit(kEditTextLimit, 'x');
    // Compared whole, but not printed: the texts are long.
    EXPECT_TRUE(TypedText(*line, longer) == limit);
    EXPECT_TRUE(TextHeldBy(*line, longer) == limit);
    EXPECT_TRUE(TypedText(*paragraph, longer) == limit);
    EXPECT_TRUE(TextHeldBy(*paragraph, longer) == longer);
    // A line break counts as two, CR and LF, and is never cut in half.
    EXPECT_TRUE(TypedText(*paragraph, std::string(kEditTextLimit, '\n')) ==
                Repeated("\r\n", kEditTextLimit / 2));
}

}  // namespace
}  // namespace qm
