#pragma once

#include <string>
#include <string_view>

namespace qm {

// Text at the boundary of the system's wide calls. The program's bytes become characters by the
// text rule (TextRules.h: valid UTF-8 as UTF-8, any other byte by Windows-1252), so that a name
// made on Linux means the same file here; the system's characters come back as UTF-8.
std::wstring WideText(std::string_view bytes);
std::string Utf8Text(std::wstring_view wide);

}  // namespace qm
