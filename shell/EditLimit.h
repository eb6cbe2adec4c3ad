#pragma once

#include "resources/DialogTemplate.h"

#include <string>
#include <string_view>

namespace qm {

// How much text an edit takes: the Windows edit control's default, in its UTF-16 characters, a
// line break counted as its CR and its LF. A single-line edit holds no more, whoever sets its
// text. A multi-line edit holds what the program gives it whole (an imported text may be
// longer), but the user can type or paste no more into it; every back end keeps to both.
inline constexpr std::size_t kEditTextLimit = 32767;

// The bytes a control holds, cut after kEditTextLimit UTF-16 characters, the characters read
// as the text rules read them (TextRules.h). A character that takes two of them is never cut in
// half: it goes whole.
std::string CutToEditLimit(std::string_view held);

// The bytes that `control` holds once it is given `text`, the same on every back end: the text's
// bytes up to a NUL; in a multi-line edit with each lone LF made CR LF, in a single-line edit
// cut at kEditTextLimit.
std::string TextHeldBy(const ControlTemplate& control, std::string_view text);

// The bytes that `control` holds once the user has typed or pasted `text` into it, the same on
// every back end: as TextHeldBy, and cut at kEditTextLimit in a multi-line edit too.
std::string TypedText(const ControlTemplate& control, std::string_view text);

}  // namespace qm
