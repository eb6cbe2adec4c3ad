#pragma once

#include "shell/Version.h"

#include <string>
#include <string_view>

namespace qm {

// What --version prints, in the form GNU programs use.
inline std::string VersionText(std::string_view program) {
    std::string text(program);
    text += " (Quillmaker) ";
    text += kVersion;
    text +=
        "\nCopyright (C) the Quillmaker authors.\n"
        "License MIT: <https://opensource.org/licenses/MIT>.\n"
        "This is free software: you are free to change and redistribute it.\n"
        "There is NO WARRANTY, to the extent permitted by law.\n";
    return text;
}

}  // namespace qm
