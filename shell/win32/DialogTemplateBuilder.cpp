#include "shell/win32/DialogTemplateBuilder.h"

#include "shell/win32/WideText.h"
#include "shell/win32/WindowsApi.h"

#include <stdexcept>

namespace qm {

namespace {

constexpr std::uint16_t kExtendedVersion = 1;
constexpr std::uint16_t kExtendedSignature = 0xFFFF;
constexpr std::uint16_t kOrdinal = 0xFFFF;

// The styles that every kind of control shares with the template's bits.
std::uint32_t CommonStyle(const ControlTemplate& control) {
    std::uint32_t style = WS_CHILD | WS_VISIBLE;
    if (control.Has(style::TabStop)) style |= WS_TABSTOP;
    if (control.Has(style::Group)) style |= WS_GROUP;
    if (control.Has(style::Disabled)) style |= WS_DISABLED;
    if (control.Has(style::Border)) style |= WS_BORDER;
    if (control.Has(style::VScroll)) style |= WS_VSCROLL;
    return style;
}

std::uint32_t EditStyle(const ControlTemplate& control) {
    std::uint32_t style = ES_LEFT;
    if (control.Has(style::MultiLine)) style |= ES_MULTILINE;
    if (control.Has(style::WantReturn)) style |= ES_WANTRETURN;
    if (control.Has(style::AutoHScroll)) style |= ES_AUTOHSCROLL;
    if (control.Has(style::AutoVScroll)) style |= ES_AUTOVSCROLL;
    return style;
}

std::uint32_t TextStyle(const ControlTemplate& control) {
    // A path is shown as it is: an ampersand in it is no mnemonic.
    if (IsFilledInLine(control)) return SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_PATHELLIPSIS;
    return control.Has(style::Centered) ? SS_CENTER : SS_LEFT;
}

struct KindStyle {
    std::uint16_t classAtom;
    std::uint32_t style;
};

KindStyle KindStyleOf(const ControlTemplate& control) {
    switch (control.kind) {
        case ControlKind::PushButton:
            return {kButtonClass,
                    static_cast<std::uint32_t>(control.Has(style::Default) ? BS_DEFPUSHBUTTON
                                                                           : BS_PUSHBUTTON)};
        case ControlKind::CheckBox:
            return {kButtonClass, BS_AUTOCHECKBOX};
        case ControlKind::RadioButton:
            return {kButtonClass, BS_AUTORADIOBUTTON};
        case ControlKind::Edit:
            return {kEditClass, EditStyle(control)};
        case ControlKind::ListBox:
            // As tall as its template says, not cut to whole lines.
            return {kListBoxClass, LBS_NOTIFY | LBS_NOINTEGRALHEIGHT};
        case ControlKind::Text:
            return {kStaticClass, TextStyle(control)};
        case ControlKind::GroupBox:
            return {kButtonClass, BS_GROUPBOX};
        case ControlKind::Separator:
            return {kStaticClass, SS_GRAYFRAME};
        case ControlKind::PictureButton:
            return {kButtonClass, BS_OWNERDRAW};
        case ControlKind::Icon:
            return {kStaticClass, SS_ICON};
    }
    throw std::logic_error("unknown control kind");
}

}  // namespace

bool IsFilledInLine(const ControlTemplate& control) {
    constexpr int kLineHeight = 8;
    return control.kind == ControlKind::Text && control.id != -1 &&
           control.rect.height <= kLineHeight;
}

ControlWindowStyle ControlWindowStyleOf(const ControlTemplate& control) {
    const KindStyle kind = KindStyleOf(control);
    return {kind.classAtom, CommonStyle(control) | kind.style, 0};
}

std::uint32_t DialogWindowStyle() {
    return DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
}

InMemoryDialogTemplate::InMemoryDialogTemplate(const DialogTemplate& dialogTemplate) {
    AddDialog(dialogTemplate);
    for (const ControlTemplate& control : dialogTemplate.controls) AddControl(control);
}

void InMemoryDialogTemplate::AddLong(std::uint32_t value) {
    AddWord(static_cast<std::uint16_t>(value & 0xFFFF));
    AddWord(static_cast<std::uint16_t>(value >> 16));
}

void InMemoryDialogTemplate::AddShort(int value) {
    AddWord(static_cast<std::uint16_t>(static_cast<std::int16_t>(value)));
}

void InMemoryDialogTemplate::AddText(std::string_view bytes) {
    for (const wchar_t unit : WideText(bytes)) AddWord(static_cast<std::uint16_t>(unit));
    AddWord(0);
}

void InMemoryDialogTemplate::AlignToLong() {
    if (words_.size() % 2 != 0) AddWord(0);
}

void InMemoryDialogTemplate::AddDialog(const DialogTemplate& dialogTemplate) {
    AddWord(kExtendedVersion);
    AddWord(kExtendedSignature);
    AddLong(0);  // help ID
    AddLong(0);  // extended style
    AddLong(DialogWindowStyle());
    AddWord(static_cast<std::uint16_t>(dialogTemplate.controls.size()));
    AddShort(0);
    AddShort(0);
    AddShort(dialogTemplate.width);
    AddShort(dialogTemplate.height);
    AddWord(0);  // no menu
    AddWord(0);  // the dialog manager's own window class
    AddText(dialogTemplate.caption);
    AddShort(dialogTemplate.fontPoints);
    AddWord(FW_NORMAL);
    AddWord(DEFAULT_CHARSET << 8);  // not italic; the character set
    AddText(dialogTemplate.fontName);
}

void InMemoryDialogTemplate::AddControl(const ControlTemplate& control) {
    const ControlWindowStyle window = ControlWindowStyleOf(control);
    AlignToLong();
    AddLong(0);  // help ID
    AddLong(window.exStyle);
    AddLong(window.style);
    AddShort(control.rect.x);
    AddShort(control.rect.y);
    AddShort(control.rect.width);
    AddShort(control.rect.height);
    AddLong(static_cast<std::uint32_t>(control.id));
    AddWord(kOrdinal);
    AddWord(window.classAtom);
    // An icon's text names its picture, which the window takes once it is made; the dialog
    // manager would look for a resource of that name.
    AddText(control.kind == ControlKind::Icon ? std::string_view() : control.text);
    AddWord(0);  // no creation data
}

}  // namespace qm
