#pragma once

#include <cwchar>
#include <optional>
#include <string>

namespace qm::test {

// A whole decimal number of a command line; none for anything else.
inline std::optional<unsigned long> CommandLineNumber(const std::wstring& text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    for (const wchar_t c : text) {
        if (c < L'0' || c > L'9') return std::nullopt;
    }
    return std::wcstoul(text.c_str(), nullptr, 10);
}

}  // namespace qm::test
