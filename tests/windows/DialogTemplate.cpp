#include "windows/DialogTemplate.h"

namespace qm::test {

namespace {

class TemplateWriter {
public:
    void Word(WORD value) { words_.push_back(value); }
    void Double(DWORD value) {
        Word(LOWORD(value));
        Word(HIWORD(value));
    }
    void Text(const std::wstring& text) {
        for (const wchar_t c : text) Word(static_cast<WORD>(c));
        Word(0);
    }
    // Each control starts on a double word.
    void AlignToDouble() {
        if (words_.size() % 2 != 0) Word(0);
    }
    std::vector<WORD> Take() { return std::move(words_); }

private:
    std::vector<WORD> words_;
};

void WriteControl(TemplateWriter& out, const TemplateControl& control) {
    out.AlignToDouble();
    out.Double(0);  // help ID
    out.Double(0);  // extended style
    out.Double(control.style | WS_CHILD | WS_VISIBLE);
    for (const short value : {control.x, control.y, control.width, control.height}) {
        out.Word(static_cast<WORD>(value));
    }
    out.Double(static_cast<DWORD>(control.id));
    out.Text(control.className);
    out.Text(control.text);
    out.Word(0);  // no creation data
}

}  // namespace

std::vector<WORD> DialogTemplate(const std::wstring& caption, short width, short height,
                                 const std::vector<TemplateControl>& controls, bool shown) {
    TemplateWriter out;
    out.Word(1);       // version
    out.Word(0xFFFF);  // the extended template
    out.Double(0);     // help ID
    out.Double(0);     // extended style
    out.Double(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT |
               (shown ? WS_VISIBLE : 0));
    out.Word(static_cast<WORD>(controls.size()));
    for (const short value : {short{0}, short{0}, width, height}) {
        out.Word(static_cast<WORD>(value));
    }
    out.Word(0);  // no menu
    out.Word(0);  // the dialog class
    out.Text(caption);
    out.Word(8);          // points
    out.Word(FW_NORMAL);  // weight
    out.Word(MAKEWORD(FALSE, ANSI_CHARSET));
    out.Text(L"MS Sans Serif");
    for (const TemplateControl& control : controls) WriteControl(out, control);
    return out.Take();
}

}  // namespace qm::test
