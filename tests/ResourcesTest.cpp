/*
 * Holds the program's built-in texts and dialog layouts to the rules that the code using them
 * relies on, reading them as plain data without opening a window. The first half looks strings up
 * by number and checks their length, form and agreement with one another. The second half looks
 * dialogs up by number and walks their controls, checking geometry, styles, order and wording. One
 * table of expected dialogs drives the tests that cover each listed template; the others pick
 * single pages by number. The tests only read the resources and share no changing state, so they
 * can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "resources/DialogTemplate.h"
#include "resources/ResourceIds.h"
#include "resources/StringTable.h"
#include "resources/ids/BackgroundIds.h"
#include "resources/ids/BulletTextIds.h"
#include "resources/ids/BulletsIds.h"
#include "resources/ids/CompleteIds.h"
#include "resources/ids/LinksIds.h"
#include "resources/ids/ParagraphIds.h"
#include "resources/ids/TitleIds.h"

namespace qm {
namespace {

// ---- String table ----------------------------------------------------------------------------

// The longest text a string load hands back; a longer string would be cut on screen.
constexpr std::size_t kLongestLoadableString = 254;
// Length of a whole line of the comment box, markup included: 2 characters for "<!", 51 of filling
// and 1 for ">" make 54.
constexpr std::size_t kCommentBoxWidth = 54;

// Strings 8 to 43; the table has no string 40.
std::vector<int> TableStringIds() {
    // Number 40 has to be left out here because another test demands that it gives an empty text,
    // while the users of this list demand a text for each number.
    constexpr int kUnusedId = 40;
    std::vector<int> ids;
    // Walks the numbers themselves, so the string ids must stay consecutive between these two
    // names. From 8 to 43 that is 36 numbers, and 35 remain without the gap.
    for (int id = IDS_GIF_FILTER; id <= IDS_COPY_BACKGROUND; ++id) {
        if (id != kUnusedId) ids.push_back(id);
    }
    return ids;
}

// std::count returns a signed difference; the cast lets callers compare the result with 1u or 3u
// without mixing signed and unsigned.
std::size_t CountOf(std::string_view text, char wanted) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), wanted));
}

// The limit is inclusive and counted in bytes: 254 passes, 255 fails. The checks do not stop the
// loop, so one run reports each string that breaks a rule.
TEST(StringTableTest, EveryStringIsPresentAndFitsTheLoadLimit) {
    for (int id : TableStringIds()) {
        const std::string_view text = StringResource(id);
        EXPECT_FALSE(text.empty()) << "string " << id;
        EXPECT_LE(text.size(), kLongestLoadableString) << "string " << id;
        // A backslash would mean an escape was typed twice: the program's texts hold none.
        EXPECT_EQ(text.find('\\'), std::string_view::npos) << "string " << id;
    }
}

// 7 and 44 lie directly outside the two ends of the table and 40 is the gap within it; the rest
// lie further off. The lookup has to answer with an empty text for these and not fail.
TEST(StringTableTest, NumbersOutsideTheTableGiveAnEmptyText) {
    for (int id : {-1, 0, 7, 40, 44, 201}) {
        EXPECT_TRUE(StringResource(id).empty()) << "string " << id;
    }
}

// Equal lengths keep the right edge of the box straight. Each line has to be a complete "<!...>"
// declaration of its own, so its only ">" is the last character: an earlier one would close the
// declaration there and leave the rest as page text.
TEST(StringTableTest, CommentBoxLinesFormARectangleOfDeclarations) {
    for (int id = IDS_BOX_RULE; id <= IDS_BOX_ADDRESS; ++id) {
        const std::string_view line = StringResource(id);
        EXPECT_EQ(line.size(), kCommentBoxWidth) << "string " << id;
        EXPECT_TRUE(line.starts_with("<!")) << "string " << id;
        EXPECT_FALSE(line.starts_with("<!--")) << "string " << id;
        EXPECT_TRUE(line.ends_with(">")) << "string " << id;
        EXPECT_EQ(CountOf(line, '>'), 1u) << "string " << id;
    }
    // Pins the rule line exactly, which also ties the expected width to a real string: 2 + 51 + 1
    // = 54.
    EXPECT_EQ(StringResource(IDS_BOX_RULE), "<!" + std::string(51, '=') + ">");
}

// The same address is kept in two strings, in the link row after its bar and in the box line.
// Changing one without the other fails here, and so does a changed address whose padding was not
// adjusted, through the width check of the box lines.
TEST(StringTableTest, CommentBoxNamesTheAddressOfTheFooterLink) {
    const std::string_view row = StringResource(IDS_LINK_VERSION);
    const std::string_view address = row.substr(row.find('|') + 1);
    const std::string prefix = "<! at: " + std::string(address) + " ";
    const std::string_view line = StringResource(IDS_BOX_ADDRESS);
    // Has to stop the test on failure: the next step cuts the line at the length of this prefix,
    // which is only meaningful once the line is known to begin with it.
    ASSERT_TRUE(line.starts_with(prefix)) << line;
    // What lies between the prefix and the closing ">". With an address of 20 characters the
    // prefix is 7 + 20 + 1 = 28 long, so a line of 54 leaves 54 - 28 - 1 = 25 characters, all of
    // which must be blanks.
    const std::string_view padding = line.substr(prefix.size(), line.size() - prefix.size() - 1);
    EXPECT_EQ(padding.find_first_not_of(' '), std::string_view::npos) << line;
}

struct LinkRow {
    int id;
    std::string_view title;
};

// The rows are named by literal numbers, so renumbering or reordering the link strings shows up
// here even if the named constants move along with them.
TEST(StringTableTest, EveryLinkRowIsItsTitleABarAndAnAddress) {
    const LinkRow rows[] = {
        {11, "Quillmaker Homepage"},
        {12, "Yahoo"},
        {13, "Quillmaker Version 1.2"},
        {14, "Dilbert"},
        {15, "PC Magazine"},
        {16, "The Whitehouse"},
        {17, "Stock Market Quotes"},
        {18, "Cool Site of the Day"},
        {19, "NCSA What's New"},
        {20, "WEB Crawler"},
        {21, "A Day At CES"},
        {22, "Traveling Software (<i>LapLink for Windows</i>)"},
        {23, "Guide to Writing HTML"},
    };
    for (const LinkRow& row : rows) {
        const std::string_view text = StringResource(row.id);
        // Exactly one bar makes the split unambiguous. The test stops here otherwise, since the
        // title and address below are cut at that position.
        ASSERT_EQ(CountOf(text, '|'), 1u) << "row " << row.id << ": " << text;
        const std::size_t bar = text.find('|');
        EXPECT_EQ(text.substr(0, bar), row.title) << "row " << row.id;
        const std::string_view address = text.substr(bar + 1);
        EXPECT_TRUE(address.starts_with("http://") || address.starts_with("https://"))
            << "row " << row.id << ": " << address;
        // A blank, a double quote or an angle bracket would end the address early where it is
        // written into HTML markup.
        EXPECT_EQ(address.find_first_of(" \"<>"), std::string_view::npos)
            << "row " << row.id << ": " << address;
    }
}

TEST(StringTableTest, FiltersAreDescriptionPatternAndAClosingBar) {
    for (int id : {IDS_GIF_FILTER, IDS_HTML_FILTER, IDS_TEXT_FILTER}) {
        const std::string_view filter = StringResource(id);
        EXPECT_EQ(CountOf(filter, '|'), 3u) << filter;
        EXPECT_TRUE(filter.ends_with("||")) << filter;
        // The first double bar must also be the closing one. A filter such as "Text|||" has three
        // bars and ends in two, but its first pair starts at size - 3, which reveals the empty
        // pattern.
        EXPECT_EQ(filter.find("||"), filter.size() - 2) << filter;
    }
}

// The path slot is two characters long and is taken off before the length is compared, so the
// whole format has 113 characters. The quotes around the slot belong to the 111. Rewording the
// question changes this number, and whatever is sized from it has to follow.
TEST(StringTableTest, LocationQuestionIsAFormatWithOnePathSlot) {
    const std::string_view question = StringResource(IDS_CONFIRM_LOCATION);
    // Any other percent sign would be read as a conversion when the question is formatted.
    EXPECT_EQ(CountOf(question, '%'), 1u);
    EXPECT_NE(question.find("\"%s\""), std::string_view::npos);
    // The message buffer is sized from this: 111 characters besides the path.
    EXPECT_EQ(question.size() - 2, 111u);
}

// Without the final blank the link would stand directly against the colon.
TEST(StringTableTest, EmailSentenceEndsInTheBlankBeforeTheLink) {
    EXPECT_TRUE(StringResource(IDS_EMAIL_SENTENCE).ends_with(": "));
}

// ---- Dialog templates ------------------------------------------------------------------------

struct TemplateCase {
    int id;
    std::string_view caption;
    int width;
    int height;
    // The one control expected to carry the default style; a template with none or with two fails
    // the comparison.
    int defaultButton;
};

// Drives the tests of size, geometry and styles. A dialog without a row here is not covered by
// them, so a new template needs one.
const TemplateCase kTemplateCases[] = {
    {IDD_INTRO, "Welcome", 280, 232, IDC_NEXT},
    {IDD_WELCOME, "Quillmaker", 280, 232, IDC_NEXT},
    {IDD_TITLE, "Select a Title for your WEB page", 280, 232, IDC_NEXT},
    {IDD_PICTURE, "Select a picture to include on your page", 280, 232, IDC_NEXT},
    {IDD_PARAGRAPH, "Add some text to your WEB page", 280, 232, IDC_NEXT},
    {IDD_LINKS, "Add links to your favorite locations on the WEB", 280, 232, IDC_NEXT},
    {IDD_COMPLETE, "Interview complete", 280, 232, ids::complete::IDC_DONE},
    {IDD_SUMMARY, "Quillmaker Summary", 216, 201, IDOK},
    {IDD_EMAIL, "Provide users with a way to send you e-mail", 280, 232, IDC_NEXT},
    {IDD_ADDRESS_TIPS, "E-Mail Address Tips", 280, 231, IDOK},
    {IDD_BULLETS, "Add a bullet list to your homepage", 280, 232, IDC_NEXT},
    {IDD_BULLET_TEXT, "Enter bullet text", 237, 95, IDOK},
    {IDD_BACKGROUND, "Specify a background color or bitmap", 280, 232, IDC_NEXT},
};

// Throws instead of returning null, so callers can use the reference directly. GoogleTest's fatal
// assertions cannot be used in a function that returns a value; the exception fails the calling
// test instead.
const DialogTemplate& TemplateOf(int id) {
    const DialogTemplate* found = FindDialogTemplate(id);
    if (found == nullptr) throw std::runtime_error("no template " + std::to_string(id));
    return *found;
}

TEST(DialogTemplateTest, EveryTemplateHasItsCaptionSizeAndFont) {
    for (const TemplateCase& c : kTemplateCases) {
        const DialogTemplate* dialog = FindDialogTemplate(c.id);
        ASSERT_NE(dialog, nullptr) << "template " << c.id;
        EXPECT_EQ(dialog->id, c.id);
        EXPECT_EQ(dialog->caption, c.caption) << "template " << c.id;
        EXPECT_EQ(dialog->width, c.width) << "template " << c.id;
        EXPECT_EQ(dialog->height, c.height) << "template " << c.id;
        EXPECT_EQ(dialog->fontName, "MS Sans Serif") << "template " << c.id;
        EXPECT_EQ(dialog->fontPoints, 8) << "template " << c.id;
        EXPECT_FALSE(dialog->controls.empty()) << "template " << c.id;
    }
}

// Strings and dialogs are numbered separately: the number of a string must not find a dialog.
TEST(DialogTemplateTest, NumbersWithoutADialogFindNothing) {
    // 211 is an icon of the address tips, not a dialog.
    for (int id : {0, 200, 211, 215, IDS_GIF_FILTER}) {
        EXPECT_EQ(FindDialogTemplate(id), nullptr) << "template " << id;
    }
}

TEST(DialogTemplateTest, ControlsLieInsideTheirDialogAndNamedOnesAreUnique) {
    for (const TemplateCase& c : kTemplateCases) {
        const DialogTemplate& dialog = TemplateOf(c.id);
        std::set<int> ids;
        // Taken by reference on purpose, because the address of the element itself is compared
        // with the result of Find below.
        for (const ControlTemplate& control : dialog.controls) {
            const DialogRect& r = control.rect;
            const std::string where =
                "template " + std::to_string(c.id) + ", control " + std::to_string(control.id);
            EXPECT_GE(r.x, 0) << where;
            EXPECT_GE(r.y, 0) << where;
            EXPECT_GT(r.width, 0) << where;
            EXPECT_GT(r.height, 0) << where;
            // The far edge may touch the border: in a dialog 280 wide, a control at x = 200 may be
            // 80 wide but not 81.
            EXPECT_LE(r.x + r.width, dialog.width) << where;
            EXPECT_LE(r.y + r.height, dialog.height) << where;
            // -1 marks a control that no code looks up by number, such as the separators, so it
            // may occur repeatedly. Any other number must be unique within its dialog, or Find
            // could not tell two controls apart.
            if (control.id != -1) {
                EXPECT_TRUE(ids.insert(control.id).second) << where << " appears twice";
                EXPECT_EQ(dialog.Find(control.id), &control) << where;
            }
            EXPECT_EQ(std::string_view(control.text).find('\\'), std::string_view::npos) << where;
        }
        EXPECT_EQ(dialog.Find(4242), nullptr);
    }
}

// Gives the expected tab stop from the kind of control alone, with one exception by page. The
// switch has no default, so a compiler that warns about unhandled enumerators points here when a
// kind is added.
bool ExpectsTabStop(int templateId, const ControlTemplate& control) {
    switch (control.kind) {
        case ControlKind::PushButton:
        case ControlKind::CheckBox:
        case ControlKind::Edit:
        case ControlKind::ListBox:
            return true;
        // For example, the picture panel of IDD_WELCOME expects no stop, while the same panel on
        // IDD_PICTURE expects one.
        case ControlKind::PictureButton:
            // The first pages show their picture without letting Tab stop on it.
            return !(control.id == IDC_PICTURE_PANEL &&
                     (templateId == IDD_WELCOME || templateId == IDD_TITLE));
        case ControlKind::RadioButton:
        case ControlKind::Text:
        case ControlKind::GroupBox:
        case ControlKind::Separator:
        case ControlKind::Icon:
            return false;
    }
    // Reached only by a value that matches none of the cases above.
    return false;
}

TEST(DialogTemplateTest, TabStopsGroupsAndStatesFollowTheControlKinds) {
    for (const TemplateCase& c : kTemplateCases) {
        const DialogTemplate& dialog = TemplateOf(c.id);
        std::vector<int> defaultButtons;
        for (const ControlTemplate& control : dialog.controls) {
            const std::string where =
                "template " + std::to_string(c.id) + ", control " + std::to_string(control.id);
            EXPECT_EQ(control.Has(style::TabStop), ExpectsTabStop(c.id, control)) << where;
            const bool startsRadioGroup =
                c.id == IDD_BACKGROUND && control.id == ids::background::IDC_DEFAULT_BACKGROUND;
            // A group runs from one control with this style up to the next. Only the first radio
            // button may carry it: on a later one it would split the choices into two groups that
            // no longer exclude each other.
            EXPECT_EQ(control.Has(style::Group),
                      control.kind == ControlKind::Text || startsRadioGroup)
                << where;
            const bool disabled = c.id == IDD_COMPLETE && control.id == IDC_NEXT;
            EXPECT_EQ(control.Has(style::Disabled), disabled) << where;
            if (control.Has(style::Default)) {
                EXPECT_EQ(control.kind, ControlKind::PushButton) << where;
                defaultButtons.push_back(control.id);
            }
        }
        // Comparing the whole list catches a missing default button, a second one and a wrong one
        // alike.
        EXPECT_EQ(defaultButtons, std::vector<int>{c.defaultButton}) << "template " << c.id;
    }
}

// Since each text control starts a group too, this also requires that no text stands before the
// first radio button in the template.
TEST(DialogTemplateTest, BackgroundRadioGroupRunsFromDefaultToTheFirstLongText) {
    const std::span<const ControlTemplate> controls = TemplateOf(IDD_BACKGROUND).controls;
    const auto first = std::find_if(controls.begin(), controls.end(),
                                    [](const ControlTemplate& c) { return c.Has(style::Group); });
    ASSERT_NE(first, controls.end());
    EXPECT_EQ(first->id, ids::background::IDC_DEFAULT_BACKGROUND);
    // The search starts one past the first hit, which would otherwise find itself again. That step
    // is valid only because the assertion above ruled out the end.
    const auto next = std::find_if(first + 1, controls.end(),
                                   [](const ControlTemplate& c) { return c.Has(style::Group); });
    ASSERT_NE(next, controls.end());
    EXPECT_EQ(next->kind, ControlKind::Text);
    EXPECT_TRUE(next->text.starts_with("Background images and colors")) << next->text;

    // Counting the radio buttons of the group in template order gives the background mode.
    std::vector<int> radios;
    // The end is left out, so the text that starts the next group is not part of this one.
    // Controls of other kinds between the radio buttons are passed over and do not disturb the
    // count.
    for (auto control = first; control != next; ++control) {
        if (control->kind == ControlKind::RadioButton) radios.push_back(control->id);
    }
    // The order matters as much as the members: swapping two radio buttons in the template would
    // change the mode each one stands for.
    EXPECT_EQ(radios,
              (std::vector<int>{ids::background::IDC_DEFAULT_BACKGROUND,
                                ids::background::IDC_COLOR_CYCLING, ids::background::IDC_RGB_COLOR,
                                ids::background::IDC_IMAGE_CHOICE}));
}

// The caption here is the text of the picture panel, not of the dialog: IDD_WELCOME is titled
// "Quillmaker", but its panel says "WELCOME".
struct PanelCase {
    int templateId;
    std::string_view caption;
};

TEST(DialogTemplateTest, EveryPageHasItsPanelAndTheSeparatorAboveTheButtons) {
    const PanelCase panels[] = {
        {IDD_INTRO, "INTRO"},           {IDD_WELCOME, "WELCOME"}, {IDD_TITLE, "TITLE"},
        {IDD_BACKGROUND, "BACKGROUND"}, {IDD_PICTURE, "PICTURE"}, {IDD_PARAGRAPH, "PARAGRAPH"},
        {IDD_BULLETS, "BULLETS"},       {IDD_LINKS, "LINKS"},     {IDD_EMAIL, "EMAIL"},
        {IDD_COMPLETE, "COMPLETE"},
    };
    for (const PanelCase& c : panels) {
        const DialogTemplate& page = TemplateOf(c.templateId);
        const ControlTemplate* panel = page.Find(IDC_PICTURE_PANEL);
        ASSERT_NE(panel, nullptr) << "template " << c.templateId;
        EXPECT_EQ(panel->kind, ControlKind::PictureButton) << "template " << c.templateId;
        EXPECT_EQ(panel->text, c.caption) << "template " << c.templateId;

        // Counts only separators that match in each field, so one moved by a single unit gives 0
        // and a duplicate gives 2. At y = 202 and one unit high, the line leaves 29 of the page's
        // 232 units below it for the buttons.
        const auto separators =
            std::count_if(page.controls.begin(), page.controls.end(), [](const ControlTemplate& s) {
                return s.kind == ControlKind::Separator && s.id == -1 && s.text.empty() &&
                       s.rect.x == 0 && s.rect.y == 202 && s.rect.width == 279 &&
                       s.rect.height == 1;
            });
        EXPECT_EQ(separators, 1) << "template " << c.templateId;
    }
}

struct EditCase {
    int templateId;
    int editId;
    ControlStyles styles;  // besides the tab stop
};

// Styles are compared for equality, so a superfluous flag fails just as a missing one does.
TEST(DialogTemplateTest, EditsScrollAndTakeEnterAsTheirPagesNeed) {
    const ControlStyles lineEdit = style::Border | style::AutoHScroll;
    const EditCase edits[] = {
        {IDD_TITLE, ids::title::IDC_TITLE, lineEdit},
        {IDD_BACKGROUND, ids::background::IDC_RED, lineEdit},
        {IDD_LINKS, ids::links::IDC_LINK_URL4, lineEdit},
        {IDD_COMPLETE, ids::complete::IDC_OUTPUT_FILE, lineEdit},
        // The paragraph takes Enter as a line break; the bullet text leaves it to OK.
        {IDD_PARAGRAPH, ids::paragraph::IDC_PARAGRAPH_TEXT,
         style::MultiLine | style::Border | style::VScroll | style::AutoVScroll |
             style::WantReturn},
        {IDD_BULLET_TEXT, ids::bullet_text::IDC_BULLET_TEXT,
         style::MultiLine | style::Border | style::AutoVScroll},
    };
    for (const EditCase& c : edits) {
        const ControlTemplate* edit = TemplateOf(c.templateId).Find(c.editId);
        ASSERT_NE(edit, nullptr) << "template " << c.templateId << ", edit " << c.editId;
        EXPECT_EQ(edit->kind, ControlKind::Edit);
        EXPECT_EQ(edit->styles, c.styles | style::TabStop)
            << "template " << c.templateId << ", edit " << c.editId;
    }
    const ControlTemplate* list = TemplateOf(IDD_BULLETS).Find(ids::bullets::IDC_BULLET_LIST);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->styles, style::TabStop | style::Border | style::VScroll);
}

// Each text of this dialog must contain the lead, and all that follows it counts as the sample.
// Allowing no blank or line break in the sample ensures that nothing comes after the address.
TEST(DialogTemplateTest, AddressTipsEndInAnIndentedSampleAddress) {
    const DialogTemplate& tips = TemplateOf(IDD_ADDRESS_TIPS);
    const std::string_view lead = " as in:\n\n        ";
    int tipCount = 0;
    for (const ControlTemplate& control : tips.controls) {
        if (control.kind != ControlKind::Text) continue;
        ++tipCount;
        const std::size_t at = control.text.find(lead);
        ASSERT_NE(at, std::string_view::npos) << control.text;
        const std::string_view sample = control.text.substr(at + lead.size());
        EXPECT_EQ(CountOf(sample, '@'), 1u) << sample;
        EXPECT_EQ(sample.find_first_of(" \n"), std::string_view::npos) << sample;
        // The sentence names the domain of its sample in double quotes.
        const std::string_view domain = sample.substr(sample.find('@') + 1);
        // The parentheses matter: with braces this would be a string of two characters, the first
        // with code 1. A sample ending in "@abc" then requires "abc" in double quotes somewhere in
        // the same text.
        std::string quotedDomain(1, '"');
        quotedDomain.append(domain).push_back('"');
        EXPECT_NE(control.text.find(quotedDomain), std::string_view::npos) << control.text;
    }
    EXPECT_EQ(tipCount, 3);

    std::vector<std::string_view> icons;
    for (const ControlTemplate& control : tips.controls) {
        if (control.kind == ControlKind::Icon) icons.push_back(control.text);
    }
    // An icon control carries the number of its picture as decimal text, and the comparison fixes
    // the order as well.
    EXPECT_EQ(icons, (std::vector<std::string_view>{"211", "212", "213"}));
}

// Looks at the first centred control only. One line feed makes the two lines, and a carriage
// return must not accompany it.
TEST(DialogTemplateTest, IntroGreetingIsTwoCentredLines) {
    const DialogTemplate& intro = TemplateOf(IDD_INTRO);
    const auto centred =
        std::find_if(intro.controls.begin(), intro.controls.end(),
                     [](const ControlTemplate& c) { return c.Has(style::Centered); });
    ASSERT_NE(centred, intro.controls.end());
    EXPECT_EQ(centred->kind, ControlKind::Text);
    EXPECT_EQ(CountOf(centred->text, '\n'), 1u) << centred->text;
    EXPECT_EQ(centred->text.find('\r'), std::string_view::npos);
}

}  // namespace
}  // namespace qm
