#pragma once

#include "resources/DialogTemplate.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace qm {

// How the window system makes one control of a template: its predefined window class and its
// window styles.
struct ControlWindowStyle {
    std::uint16_t classAtom;  // 0x0080 button, 0x0081 edit, 0x0082 static, 0x0083 list box
    std::uint32_t style;
    std::uint32_t exStyle;
};

inline constexpr std::uint16_t kButtonClass = 0x0080;
inline constexpr std::uint16_t kEditClass = 0x0081;
inline constexpr std::uint16_t kStaticClass = 0x0082;
inline constexpr std::uint16_t kListBoxClass = 0x0083;

// The window of a control as the template makes it: its kind's class and styles with the
// template's bits. Edits and list boxes have a plain one-pixel border, not a sunken edge;
// picture buttons are owner-drawn. Radio buttons are kept off the tab order by their window,
// since the system gives one a tab stop whenever it is checked.
ControlWindowStyle ControlWindowStyleOf(const ControlTemplate& control);

// The window styles of a dialog: a hidden popup with caption, system menu and modal frame, not
// resizable, in the template's font.
std::uint32_t DialogWindowStyle();

// A static text that the program fills in and that is one line high, such as the summary's
// paths: shown as it is, never wrapped, shortened in the middle when it does not fit.
bool IsFilledInLine(const ControlTemplate& control);

// A dialog template in the system's extended binary form (DLGTEMPLATEEX and its items), ready for
// CreateDialogIndirectParamW. Kept in 16-bit words, so that it is aligned as the system wants.
class InMemoryDialogTemplate {
public:
    explicit InMemoryDialogTemplate(const DialogTemplate& dialogTemplate);

    const void* data() const { return words_.data(); }
    std::size_t size() const { return words_.size() * sizeof(std::uint16_t); }

private:
    void AddWord(std::uint16_t word) { words_.push_back(word); }
    void AddLong(std::uint32_t value);
    void AddShort(int value);
    void AddText(std::string_view bytes);
    void AlignToLong();
    void AddDialog(const DialogTemplate& dialogTemplate);
    void AddControl(const ControlTemplate& control);

    std::vector<std::uint16_t> words_;
};

}  // namespace qm
