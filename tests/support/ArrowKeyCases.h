#pragma once

// The arrow keys on the program's pages, as the dialog manager moves them: the same table for
// every back end. Each case starts from a fresh dialog (no radio button checked) with the focus
// put on one control.

#include "resources/ResourceIds.h"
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
    {"down to the next radio button checks it", IDD_BACKGROUND, 1036, ArrowKey::Down, 1037, 1037},
    {"right is down", IDD_BACKGROUND, 1037, ArrowKey::Right, 1029, 1029},
    {"up to the previous radio button checks it", IDD_BACKGROUND, 1037, ArrowKey::Up, 1036, 1036},
    {"left is up", IDD_BACKGROUND, 1029, ArrowKey::Left, 1037, 1037},
    {"a radio button moves on to the edit after it", IDD_BACKGROUND, 1029, ArrowKey::Down, 1031,
     -1},
    {"from a push button to the radio button after it", IDD_BACKGROUND, 1005, ArrowKey::Down, 1030,
     1030},
    {"from a push button to the edit before it", IDD_BACKGROUND, 1005, ArrowKey::Up, 1034, -1},
    {"an edit keeps the arrows", IDD_BACKGROUND, 1031, ArrowKey::Down, 1031, -1},
    {"statics are skipped", IDD_BACKGROUND, IDCANCEL, ArrowKey::Down, IDC_PICTURE_PANEL, -1},
    {"the group wraps forwards", IDD_BACKGROUND, IDC_PICTURE_PANEL, ArrowKey::Down, 1036, 1036},
    {"the group wraps backwards", IDD_BACKGROUND, 1036, ArrowKey::Up, IDC_PICTURE_PANEL, -1},
    {"the default button is passed like any other", IDD_BACKGROUND, 1006, ArrowKey::Right, IDC_NEXT,
     -1},
    {"a check box moves to the next button", IDD_TITLE, 1010, ArrowKey::Down, IDC_NEXT, -1},
    {"a group of one keeps its control", IDD_TITLE, 1004, ArrowKey::Down, 1004, -1},
    {"disabled controls are skipped", IDD_COMPLETE, 1012, ArrowKey::Right, IDC_PREVIOUS, -1},
    {"a list keeps the arrows", IDD_BULLETS, 1021, ArrowKey::Up, 1021, -1},
    {"picture buttons move like push buttons", IDD_BULLETS, 1024, ArrowKey::Right, 1025, -1},
};

// The radio button checked in the background page's group, or -1 (and on other pages).
inline int CheckedBackground(const DialogTemplate& layout, const DialogWindow& window) {
    constexpr int kFirstBackgroundRadio = 1036;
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
