// A small dialog of the tests' own, for proving the window probe and the key sender before the
// program's dialogs use them: test-dialog.exe [CAPTION]
//
// Shows its dialog modally and prints, one a line: "layout ID X Y WIDTH HEIGHT" for the dialog's
// client area (ID 0) and each control
// (its template rectangle converted to client pixels by the dialog's base units) once it is shown,
// and, when it ends, "ended ID", "edit TEXT", "bold 0|1" and "colour ID" (the radio button
// checked).

#include "shell/win32/WideText.h"
#include "windows/DialogTemplate.h"
#include "windows/TestDialogLayout.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>

namespace {

using qm::test::TemplateControl;

void Print(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void PrintLayout(HWND dialog) {
    RECT client{0, 0, qm::test::kTestDialogWidth, qm::test::kTestDialogHeight};
    ::MapDialogRect(dialog, &client);
    Print("layout 0 0 0 " + std::to_string(client.right) + ' ' + std::to_string(client.bottom));
    for (const TemplateControl& control : qm::test::TestDialogControls()) {
        // Each number by itself, as the dialog manager converts them.
        RECT box{control.x, control.y, control.width, control.height};
        ::MapDialogRect(dialog, &box);
        Print("layout " + std::to_string(control.id) + ' ' + std::to_string(box.left) + ' ' +
              std::to_string(box.top) + ' ' + std::to_string(box.right) + ' ' +
              std::to_string(box.bottom));
    }
}

void PrintAnswers(HWND dialog, int ended) {
    Print("ended " + std::to_string(ended));
    wchar_t text[256] = {};
    ::GetDlgItemTextW(dialog, qm::test::kNameEdit, text, 256);
    Print("edit " + qm::Utf8Text(text));
    Print(std::string("bold ") +
          (::IsDlgButtonChecked(dialog, qm::test::kBoldCheck) == BST_CHECKED ? "1" : "0"));
    const int colour = ::IsDlgButtonChecked(dialog, qm::test::kRedRadio) == BST_CHECKED
                           ? qm::test::kRedRadio
                           : qm::test::kGreenRadio;
    Print("colour " + std::to_string(colour));
}

INT_PTR CALLBACK TestDialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            ::CheckDlgButton(dialog, qm::test::kBoldCheck, BST_CHECKED);
            ::CheckRadioButton(dialog, qm::test::kRedRadio, qm::test::kGreenRadio,
                               qm::test::kRedRadio);
            for (const wchar_t* item : {L"first", L"second"}) {
                ::SendDlgItemMessageW(dialog, qm::test::kItemList, LB_ADDSTRING, 0,
                                      reinterpret_cast<LPARAM>(item));
            }
            PrintLayout(dialog);
            return TRUE;
        case WM_COMMAND: {
            const int id = LOWORD(wParam);
            if (id != qm::test::kOkButton && id != qm::test::kCancelButton) return FALSE;
            PrintAnswers(dialog, id);
            ::EndDialog(dialog, id);
            return TRUE;
        }
        default:
            return FALSE;
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    // Lines end in LF alone, as on Linux.
    ::_setmode(::_fileno(stdout), _O_BINARY);
    const std::wstring caption = argc > 1 ? argv[1] : L"Test Dialog";
    const std::vector<WORD> words = qm::test::TestDialogTemplate(caption);
    const INT_PTR ended = ::DialogBoxIndirectParamW(
        ::GetModuleHandleW(nullptr), qm::test::AsTemplate(words), nullptr, TestDialogProcedure, 0);
    return ended > 0 ? 0 : 1;
}
