#pragma once

#include <string>
#include <string_view>

namespace qm {

// Text as a control holds it. Answers are byte strings; controls hold UTF-8. Bytes that are
// valid UTF-8 pass unchanged, anything else is read as Windows-1252, so no byte is lost. Text
// stops at its first NUL, as a control's text does.
std::string ControlText(std::string_view bytes);

// A multi-line edit holds its line breaks as CR LF: every LF not preceded by CR becomes CR LF.
std::string WithCrLf(std::string_view text);

}  // namespace qm
