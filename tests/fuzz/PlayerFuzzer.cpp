// Fuzzes the whole program played from a script, on the in-memory dialogs and files. A script
// may fail to parse or not fit the screen, which the player tells; anything else that leaves the
// program (a crash, a failed check of the sanitizers, an exception of the program's own) is a
// fault.

#include "shell/Platform.h"
#include "shell/script/Script.h"
#include "shell/script/ScriptError.h"
#include "shell/script/ScriptPlayer.h"
#include "shell/script/ScriptUi.h"
#include "shell/script/Transcript.h"
#include "support/MemoryOs.h"
#include "wizard/WizardApp.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
    qm::Script script(input);
    std::ostream nowhere(nullptr);
    qm::Transcript transcript(nowhere);
    qm::ScriptPlayer player(script, transcript);
    qm::ScriptUi ui(player);
    qm::test::MemoryOs os;
    os.currentDirectory = "C:\\WEB";
    os.files["C:\\PICS\\ME.GIF"] = "GIF89a";
    os.files["C:\\NOTE.TXT"] = "A paragraph.\r\n";
    qm::Platform platform{ui, os};
    try {
        qm::WizardApp app(platform);
        app.Run();
        player.RequireEnd();
    } catch (const qm::ScriptError&) {
    } catch (const qm::ExpectationFailed&) {
    }
    return 0;
}
