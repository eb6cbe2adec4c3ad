#include "shell/Strings.h"

#include "resources/StringTable.h"

namespace qm {

namespace {
// The longest text a string load hands back.
constexpr std::size_t kMaxStringLength = 254;
}  // namespace

std::string LoadString(int id) { return std::string(LoadStringView(id)); }

std::string_view LoadStringView(int id) { return StringResource(id).substr(0, kMaxStringLength); }

}  // namespace qm
