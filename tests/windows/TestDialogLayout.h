/*
 * Holds the test dialog's IDs, size and controls in one place, so that the dialog on screen and
 * the layout printed for it come from the same numbers. TestDialogTemplate passes
 * TestDialogControls on to DialogTemplate, and the test dialog walks the same list to print each
 * rectangle.
 */
#pragma once

// The tests' own dialog (test-dialog.exe): its controls, which the tests read back.

#include "windows/DialogTemplate.h"

#include <string>
#include <vector>

namespace qm::test {

constexpr int kNameLabel = 100;
constexpr int kNameEdit = 101;
constexpr int kBoldCheck = 102;
// Red and green stay neighbours: CheckRadioButton clears the range of IDs between them.
constexpr int kRedRadio = 103;
constexpr int kGreenRadio = 104;
constexpr int kItemList = 105;
constexpr int kDisabledButton = 106;
// The values of IDOK and IDCANCEL, which the dialog manager also sends for Enter and Escape.
constexpr int kOkButton = 1;
constexpr int kCancelButton = 2;
// In dialog units, which MapDialogRect turns into pixels.
constexpr short kTestDialogWidth = 150;
constexpr short kTestDialogHeight = 92;

// WS_GROUP on the red button and on the list box bounds the radio group.
inline std::vector<TemplateControl> TestDialogControls() {
    return {
        {kNameLabel, L"Static", L"&Name:", SS_LEFT, 7, 9, 30, 8},
        {kNameEdit, L"Edit", L"Zo\u00eb", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 40, 7, 100, 12},
        {kBoldCheck, L"Button", L"&Bold", BS_AUTOCHECKBOX | WS_TABSTOP, 7, 24, 60, 10},
        {kRedRadio, L"Button", L"&Red", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 7, 38, 50, 10},
        {kGreenRadio, L"Button", L"&Green", BS_AUTORADIOBUTTON, 7, 50, 50, 10},
        {kItemList, L"ListBox", L"",
         WS_BORDER | WS_VSCROLL | WS_GROUP | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 70, 24,
         70, 40},
        {kDisabledButton, L"Button", L"&Later", BS_PUSHBUTTON | WS_DISABLED | WS_TABSTOP, 7, 70, 40,
         14},
        {kOkButton, L"Button", L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 50, 70, 40, 14},
        {kCancelButton, L"Button", L"Cancel", BS_PUSHBUTTON | WS_TABSTOP, 100, 70, 40, 14},
    };
}

inline std::vector<WORD> TestDialogTemplate(const std::wstring& caption) {
    return DialogTemplate(caption, kTestDialogWidth, kTestDialogHeight, TestDialogControls());
}

}  // namespace qm::test
