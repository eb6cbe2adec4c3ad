#pragma once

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

}  // namespace qm
