#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace qm {

// What a control is. Push buttons, check boxes and radio buttons are all "buttons" to the
// window system; the kind decides how a click and the keyboard treat them.
enum class ControlKind {
    PushButton,
    CheckBox,     // automatic: a click toggles it
    RadioButton,  // automatic: a click checks it and clears the rest of its group
    Edit,
    ListBox,  // single selection
    Text,     // static text
    GroupBox,
    Separator,      // the grey one-unit frame above the button row
    PictureButton,  // owner-drawn button whose text names its bitmaps
    Icon,
};

// Window styles the program relies on, as a bit set.
using ControlStyles = std::uint32_t;
namespace style {
inline constexpr ControlStyles None = 0;
inline constexpr ControlStyles TabStop = 1u << 0;
inline constexpr ControlStyles Group = 1u << 1;    // starts a group (radio groups, tab groups)
inline constexpr ControlStyles Default = 1u << 2;  // the default push button
inline constexpr ControlStyles Disabled = 1u << 3;
inline constexpr ControlStyles MultiLine = 1u << 4;   // edit of several lines
inline constexpr ControlStyles WantReturn = 1u << 5;  // multi-line edit that takes Enter itself
inline constexpr ControlStyles Border = 1u << 6;
inline constexpr ControlStyles AutoHScroll = 1u << 7;  // edit scrolls sideways as text is typed
inline constexpr ControlStyles AutoVScroll = 1u << 8;  // edit scrolls down as text is typed
inline constexpr ControlStyles VScroll = 1u << 9;      // vertical scroll bar
inline constexpr ControlStyles Centered = 1u << 10;    // static text centred in its rectangle
}  // namespace style

// Positions and sizes are in dialog units.
struct DialogRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct ControlTemplate {
    int id = -1;  // -1 for controls the program never addresses
    ControlKind kind = ControlKind::Text;
    DialogRect rect;
    std::string_view text;  // caption, or for a picture button the name of its bitmaps
    ControlStyles styles = style::None;

    bool Has(ControlStyles flags) const { return (styles & flags) == flags; }
};

struct DialogTemplate {
    int id = 0;
    std::string_view caption;
    int width = 0;
    int height = 0;
    std::string_view fontName;
    int fontPoints = 0;
    std::span<const ControlTemplate> controls;  // in template order, which is the tab order

    // The control with this ID, or null.
    const ControlTemplate* Find(int controlId) const;
};

// The dialog template with this number, or null when the program has none.
const DialogTemplate* FindDialogTemplate(int templateId);
// Every dialog template of the program, in number order.
std::span<const DialogTemplate> DialogTemplates();

}  // namespace qm
