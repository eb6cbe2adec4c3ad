#pragma once

#include "resources/DialogTemplate.h"

#include <string>
#include <string_view>

namespace qm {

// How much text a single-line edit takes: the Windows edit control's default, in its UTF-16
// characters. Every back end cuts a single-line edit's text here; multi-line edits have no
// limit of their own.
inline constexpr std::size_t kEditTextLimit = 32767;

// The bytes a control holds, cut after kEditTextLimit UTF-16 characters, the characters read
// as the text rules read them (TextRules.h). A character that takes two of them is never cut in
// half: it goes whole.
std::string CutToEditLimit(std::string_view held);

// The bytes that `control` holds once it is given `text`, the same on every back end: the text's
// bytes up to a NUL; in a multi-line edit with each lone LF made CR LF, in a single-line edit
// cut at kEditTextLimit.
std::string TextHeldBy(const ControlTemplate& control, std::string_view text);

}  // namespace qm
