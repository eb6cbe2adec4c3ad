#pragma once

#include <string>
#include <string_view>

namespace qm {

// How much text a single-line edit takes: the Windows edit control's default, in its UTF-16
// characters. Every back end cuts a single-line edit's text here; multi-line edits have no
// limit of their own.
inline constexpr std::size_t kEditTextLimit = 32767;

// A control's text (valid UTF-8, see TextRules.h) cut to kEditTextLimit UTF-16 characters.
// A character that takes two of them is never cut in half: it goes whole.
std::string CutToEditLimit(std::string_view controlText);

}  // namespace qm
