#pragma once

// The arrow keys on the program's pages, as the dialog manager moves them: the same table for
// every back end. Each case starts from a fresh dialog (no radio button checked) with the focus
// put on one control.

#include "resources/ResourceIds.h"
#include "resources/ids/BackgroundIds.h"
#include "resources/ids/BulletsIds.h"
#include "resources/ids/CompleteIds.h"
#include "resources/ids/TitleIds.h"
#include "shell/ArrowKeys.h"
#include "shell/DialogLayout.h"
#include "shell/DialogWindow.h"
#include "support/ClickRecordingDialog.h"

#include <gtest/gtest.h>

#include <vector>

namespace qm::test {

struct ArrowKeyCase {
    const char* what;
    int page;
    int focused;
    ArrowKey key;
    int focus;    // the focus after the key
    int checked;  // the background radio button then checked, -1 for none (and on other pages)
};

// The background page's first group runs from its first radio button to its picture panel:
// 1036 1037 1029 (radios), 1031 1033 1034 (edits), 1005 Select, 1030 (radio), 1008 (edit),
// 1006 Locate, Next, Previous, Cancel, the separator (static), the panel.
inline constexpr ArrowKeyCase kArrowKeyCases[] = {
    {"down to the next radio button checks it", IDD_BACKGROUND,
     ids::background::IDC_DEFAULT_BACKGROUND, ArrowKey::Down, ids::background::IDC_COLOR_CYCLING,
     ids::background::IDC_COLOR_CYCLING},
    {"right is down", IDD_BACKGROUND, ids::background::IDC_COLOR_CYCLING, ArrowKey::Right,
     ids::background::IDC_RGB_COLOR, ids::background::IDC_RGB_COLOR},
    {"up to the previous radio button checks it", IDD_BACKGROUND,
     ids::background::IDC_COLOR_CYCLING, ArrowKey::Up, ids::background::IDC_DEFAULT_BACKGROUND,
     ids::background::IDC_DEFAULT_BACKGROUND},
    {"left is up", IDD_BACKGROUND, ids::background::IDC_RGB_COLOR, ArrowKey::Left,
     ids::background::IDC_COLOR_CYCLING, ids::background::IDC_COLOR_CYCLING},
    {"a radio button moves on to the edit after it", IDD_BACKGROUND, ids::background::IDC_RGB_COLOR,
     ArrowKey::Down, ids::background::IDC_RED, -1},
    {"from a push button to the radio button after it", IDD_BACKGROUND,
     ids::background::IDC_SELECT_COLOR, ArrowKey::Down, ids::background::IDC_IMAGE_CHOICE,
     ids::background::IDC_IMAGE_CHOICE},
    {"from a push button to the edit before it", IDD_BACKGROUND, ids::background::IDC_SELECT_COLOR,
     ArrowKey::Up, ids::background::IDC_BLUE, -1},
    {"an edit keeps the arrows", IDD_BACKGROUND, ids::background::IDC_RED, ArrowKey::Down,
     ids::background::IDC_RED, -1},
    {"statics are skipped", IDD_BACKGROUND, IDCANCEL, ArrowKey::Down, IDC_PICTURE_PANEL, -1},
    {"the group wraps forwards", IDD_BACKGROUND, IDC_PICTURE_PANEL, ArrowKey::Down,
     ids::background::IDC_DEFAULT_BACKGROUND, ids::background::IDC_DEFAULT_BACKGROUND},
    {"the group wraps backwards", IDD_BACKGROUND, ids::background::IDC_DEFAULT_BACKGROUND,
     ArrowKey::Up, IDC_PICTURE_PANEL, -1},
    {"the default button is passed like any other", IDD_BACKGROUND, ids::background::IDC_LOCATE,
     ArrowKey::Right, IDC_NEXT, -1},
    {"a check box moves to the next button", IDD_TITLE, ids::title::IDC_HORIZONTAL_LINE,
     ArrowKey::Down, IDC_NEXT, -1},
    {"a group of one keeps its control", IDD_TITLE, ids::title::IDC_CENTER_HEADINGS, ArrowKey::Down,
     ids::title::IDC_CENTER_HEADINGS, -1},
    {"disabled controls are skipped", IDD_COMPLETE, ids::complete::IDC_DONE, ArrowKey::Right,
     IDC_PREVIOUS, -1},
    {"a list keeps the arrows", IDD_BULLETS, ids::bullets::IDC_BULLET_LIST, ArrowKey::Up,
     ids::bullets::IDC_BULLET_LIST, -1},
    {"picture buttons move like push buttons", IDD_BULLETS, ids::bullets::IDC_UP, ArrowKey::Right,
     ids::bullets::IDC_DOWN, -1},
};

// The radio button checked in the background page's group, or -1 (and on other pages).
inline int CheckedBackground(const DialogTemplate& layout, const DialogWindow& window) {
    constexpr int kFirstBackgroundRadio = ids::background::IDC_DEFAULT_BACKGROUND;
    if (layout.id != IDD_BACKGROUND) return -1;
    for (const int radio : RadioGroupFrom(layout, kFirstBackgroundRadio)) {
        if (window.Check(radio) == 1) return radio;
    }
    return -1;
}

// What the case expects once its key is pressed: the focus, the checked radio button, and a
// click of the radio button that the focus moved to.
inline void ExpectArrowKeyOutcome(const ArrowKeyCase& c, const ClickRecordingDialog& dialog,
                                  const DialogWindow& window) {
    const DialogTemplate& layout = dialog.dialogTemplate();
    EXPECT_EQ(window.Focus(), c.focus);
    EXPECT_EQ(CheckedBackground(layout, window), c.checked);
    const bool reachedRadio =
        layout.Find(c.focus)->kind == ControlKind::RadioButton && c.focus != c.focused;
    EXPECT_EQ(dialog.clicks, reachedRadio ? std::vector<int>{c.focus} : std::vector<int>{});
}

}  // namespace qm::test
