#pragma once

// In-memory dialog templates (DLGTEMPLATEEX) for the Windows tests' own small dialogs, in the
// program's dialog font, "MS Sans Serif" 8.

#include "shell/win32/WindowsApi.h"

#include <string>
#include <vector>

namespace qm::test {

// One control, placed in dialog units.
struct TemplateControl {
    int id;
    std::wstring className;  // "Button", "Edit", "Static", "ListBox", ...
    std::wstring text;
    DWORD style;  // WS_CHILD and WS_VISIBLE are added
    short x, y, width, height;
};

// The template's words, ready for DialogBoxIndirectParamW or CreateDialogIndirectParamW. A
// dialog made hidden is also destroyed at once: Wine waits for a shown one to be withdrawn by a
// window manager, and with none, it waits two seconds.
std::vector<WORD> DialogTemplate(const std::wstring& caption, short width, short height,
                                 const std::vector<TemplateControl>& controls, bool shown = true);

inline const DLGTEMPLATE* AsTemplate(const std::vector<WORD>& words) {
    return reinterpret_cast<const DLGTEMPLATE*>(words.data());
}

}  // namespace qm::test
