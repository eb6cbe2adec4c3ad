/*
 * Checks how values move between a dialog's fields and its controls, using an in-memory window
 * model in place of a real window. A test sets the model's controls, calls Take or Put to run the
 * dialog's DoDataExchange in one direction, then looks at the fields, the model and the boxes kept
 * by the fake interface. Where a Take should be refused, the answer to its warning box is queued
 * beforehand. The last test covers a list box bound by the exchange, which is usable only while
 * the window it was bound in exists.
 */
#include "resources/ResourceIds.h"
#include "resources/ids/BackgroundIds.h"
#include "resources/ids/BulletsIds.h"
#include "resources/ids/TitleIds.h"
#include "shell/DataExchange.h"
#include "shell/ListBox.h"
#include "shell/ShownDialog.h"
#include "shell/script/ScriptWindow.h"
#include "support/FakeUi.h"
#include "support/MemoryOs.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace qm {
namespace {

using namespace ids::background;

// A dialog attached to a window model of its template for as long as it lives, whose fields a
// test takes from the controls and puts into them.
class ModelledFields : public Dialog {
public:
    // The Dialog base is built first, so its template is ready when window_ is made from it;
    // Attach waits for the body, when the model exists.
    ModelledFields(Platform& platform, int templateId)
        : Dialog(platform, templateId), window_(dialogTemplate()) {
        Attach(window_);
    }

    ScriptWindow& model() { return window_; }
    // False means an entry was refused; fields exchanged before that one keep their new values.
    bool Take() { return UpdateData(Exchange::ToFields); }
    void Put() { UpdateData(Exchange::ToControls); }

protected:
    bool OnInitDialog() override { return true; }

private:
    ScriptWindow window_;
};

// The background page's fields, in its exchange order.
class ColorFields final : public ModelledFields {
public:
    explicit ColorFields(Platform& platform) : ModelledFields(platform, IDD_BACKGROUND) {}

    std::uint16_t green = 7;
    std::uint16_t blue = 7;
    std::uint16_t red = 7;
    // -1 stands for a group with no button checked.
    std::int16_t mode = -1;

protected:
    // The order of these calls decides which bad entry is reported first. Radio is given only the
    // first button of its group, and mode counts from 0 there.
    void DoDataExchange(DataExchange& exchange) override {
        exchange.Number(IDC_GREEN, green, {0, 255});
        exchange.Number(IDC_BLUE, blue, {0, 255});
        exchange.Number(IDC_RED, red, {0, 255});
        exchange.Radio(IDC_DEFAULT_BACKGROUND, mode);
    }
};

class DataExchangeTest : public testing::Test {
protected:
    test::FakeUi ui;
    test::MemoryOs os;
    Platform platform{ui, os};
    ColorFields fields{platform};

    // Changes the model only; the fields stay as they are until Take.
    void Enter(const char* green, const char* blue, const char* red) {
        fields.model().SetText(IDC_GREEN, green);
        fields.model().SetText(IDC_BLUE, blue);
        fields.model().SetText(IDC_RED, red);
    }
};

enum class Outcome { Accepted, NotANumber, OutOfRange };

struct NumberCase {
    const char* entry;
    Outcome outcome;
    std::uint16_t stored;  // the field afterwards (7 when left unchanged)
};

// The number is stored before its range is checked, so 256 is refused yet ends up in the field.
// 65535 still fits the 16-bit field and counts as out of range, while 65536 does not fit, counts
// as no number and leaves the 7. Blanks and tabs are allowed around the digits but not between
// them, and a sign is refused.
const NumberCase kNumberCases[] = {
    {"0", Outcome::Accepted, 0},           {"255", Outcome::Accepted, 255},
    {" 12 ", Outcome::Accepted, 12},       {"\t9\t", Outcome::Accepted, 9},
    {"007", Outcome::Accepted, 7},         {"256", Outcome::OutOfRange, 256},
    {"65535", Outcome::OutOfRange, 65535}, {"65536", Outcome::NotANumber, 7},
    {"-1", Outcome::NotANumber, 7},        {"+5", Outcome::NotANumber, 7},
    {"1a", Outcome::NotANumber, 7},        {"1 2", Outcome::NotANumber, 7},
    {"", Outcome::NotANumber, 7},          {"  ", Outcome::NotANumber, 7},
};

TEST_F(DataExchangeTest, TakesWholeNumbersAndRefusesTheRest) {
    for (const NumberCase& c : kNumberCases) {
        fields.green = 7;
        ui.boxes.clear();
        // Focus starts on another control, so finding it on green afterwards proves that the
        // refusal moved it.
        fields.model().SetFocus(IDC_RED);
        Enter(c.entry, "1", "1");
        // Only a refused entry shows a box, so an answer is queued for those cases alone.
        if (c.outcome != Outcome::Accepted) ui.boxAnswers.push_back(IDOK);

        EXPECT_EQ(fields.Take(), c.outcome == Outcome::Accepted) << c.entry;
        EXPECT_EQ(fields.green, c.stored) << c.entry;
        if (c.outcome == Outcome::Accepted) {
            EXPECT_TRUE(ui.boxes.empty()) << c.entry;
            continue;
        }
        // Stops the test here if there is no box, because the lines below index the first one.
        ASSERT_EQ(ui.boxes.size(), 1u) << c.entry;
        EXPECT_EQ(ui.boxes[0].icon, BoxIcon::Warning);
        EXPECT_EQ(ui.boxes[0].buttons, BoxButtons::Ok);
        // The warning names the limits only when the entry was a number; text that is no number
        // gets a different message.
        const bool namesTheRange = ui.boxes[0].text.find("0 to 255") != std::string::npos;
        EXPECT_EQ(namesTheRange, c.outcome == Outcome::OutOfRange) << c.entry;
        EXPECT_EQ(fields.model().Focus(), IDC_GREEN) << c.entry;
    }
}

TEST_F(DataExchangeTest, StopsAtTheFirstRefusedEntryInExchangeOrder) {
    // Both blue and red are bad. Had red been reached, 999 would have been stored despite its
    // refusal, so a red still at 7 shows that the exchange stopped at blue.
    Enter("20", "x", "999");
    fields.red = 7;
    ui.boxAnswers.push_back(IDOK);

    EXPECT_FALSE(fields.Take());
    EXPECT_EQ(fields.green, 20);  // taken before the refusal
    EXPECT_EQ(fields.blue, 7);    // refused, left as it was
    EXPECT_EQ(fields.red, 7);     // never reached
    EXPECT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(fields.model().Focus(), IDC_BLUE);
}

TEST_F(DataExchangeTest, PutsNumbersInDecimalAndCountsRadioButtonsInTemplateOrder) {
    // The numbers are exchanged before the radio group, so they must be valid or Take would stop
    // before reaching mode.
    Enter("1", "1", "1");
    fields.model().SetCheck(IDC_RGB_COLOR, 1);
    ASSERT_TRUE(fields.Take());
    EXPECT_EQ(fields.mode, 2);

    fields.model().SetCheck(IDC_RGB_COLOR, 0);
    ASSERT_TRUE(fields.Take());
    EXPECT_EQ(fields.mode, -1);

    // Index 3 is the fourth button, the image choice: default is 0, colour cycling 1, RGB 2.
    fields.mode = 3;
    fields.green = 42;
    fields.Put();
    EXPECT_EQ(fields.model().Check(IDC_IMAGE_CHOICE), 1);
    EXPECT_EQ(fields.model().Check(IDC_DEFAULT_BACKGROUND), 0);
    EXPECT_EQ(fields.model().Text(IDC_GREEN), "42");

    // One past the last of the four buttons: Put accepts it and leaves the whole group unchecked,
    // including the image choice checked just before.
    fields.mode = 4;
    fields.Put();
    for (const int radio :
         {IDC_DEFAULT_BACKGROUND, IDC_COLOR_CYCLING, IDC_RGB_COLOR, IDC_IMAGE_CHOICE}) {
        EXPECT_EQ(fields.model().Check(radio), 0);
    }
}

// The title page's two check boxes, bound to flags.
class FlagFields final : public ModelledFields {
public:
    explicit FlagFields(Platform& platform) : ModelledFields(platform, IDD_TITLE) {}

    // The two flags start out different, so a Put that gave both boxes the same state would be
    // noticed.
    bool center = false;
    bool rule = true;

protected:
    void DoDataExchange(DataExchange& exchange) override {
        exchange.Check(ids::title::IDC_CENTER_HEADINGS, center);
        exchange.Check(ids::title::IDC_HORIZONTAL_LINE, rule);
    }
};

TEST_F(DataExchangeTest, ChecksAFlagAndTakesItsState) {
    FlagFields flags(platform);
    flags.Put();
    EXPECT_EQ(flags.model().Check(ids::title::IDC_CENTER_HEADINGS), 0);
    EXPECT_EQ(flags.model().Check(ids::title::IDC_HORIZONTAL_LINE), 1);

    // Both boxes are turned to the opposite of their flags, so a Take that changed nothing would
    // fail.
    flags.model().SetCheck(ids::title::IDC_CENTER_HEADINGS, 1);
    flags.model().SetCheck(ids::title::IDC_HORIZONTAL_LINE, 0);
    ASSERT_TRUE(flags.Take());
    EXPECT_TRUE(flags.center);
    EXPECT_FALSE(flags.rule);
}

using ids::bullets::IDC_BULLET_LIST;

// The bullet page's list, bound by its exchange.
class ListFields final : public Dialog {
public:
    explicit ListFields(Platform& platform) : Dialog(platform, IDD_BULLETS) {}

    // Belongs to the dialog and so outlives each window it is bound to.
    ListBox list;

protected:
    void DoDataExchange(DataExchange& exchange) override { exchange.Bind(IDC_BULLET_LIST, list); }
};

TEST(ListBoxBinding, IsLetGoWhenTheDialogsWindowGoes) {
    test::FakeUi ui;
    test::MemoryOs os;
    Platform platform{ui, os};
    ListFields dialog(platform);
    // The second round shows that the list can be bound again after being let go. Its count of 1
    // also shows that the first window's item is not carried over. Inside the block, shown is
    // declared after window and is therefore destroyed first, while the window still exists.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE("showing " + std::to_string(showing + 1));
        {
            ScriptWindow window(dialog.dialogTemplate());
            const ShownDialog shown(dialog, window);
            dialog.list.AddString("item");
            EXPECT_EQ(dialog.list.GetCount(), 1);
        }
        // The window is gone: the list box must not reach into it.
        EXPECT_THROW(dialog.list.GetCount(), std::logic_error);
        EXPECT_THROW(dialog.list.AddString("late"), std::logic_error);
    }
}

}  // namespace
}  // namespace qm
