// Fuzzes the script parser with any bytes. Every line that parses must say the same once its
// words are written again as the recorder writes them, quoted.

#include "shell/script/Script.h"
#include "shell/script/ScriptError.h"
#include "shell/script/Transcript.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
    qm::Script script(input);
    try {
        while (const std::optional<qm::ScriptLine> line = script.Next()) {
            // The verb too may have been written as a quoted text.
            std::string written = qm::Quote(line->verb);
            for (const std::string& word : line->words) written += " " + qm::Quote(word);
            auto words = qm::SplitScriptWords(written, line->number);
            if (words.empty() || words.front() != line->verb) std::abort();
            words.erase(words.begin());
            if (words != line->words) std::abort();
        }
    } catch (const qm::ScriptError&) {
        // A line that does not parse is told, not taken.
    }
    return 0;
}
