#include "app/DesktopRun.h"

#include "shell/FileError.h"
#include "shell/Os.h"
#include "shell/qt/QtPlayedUi.h"
#include "shell/qt/QtUi.h"
#include "shell/qt/SessionRecorder.h"
#include "shell/script/Script.h"
#include "shell/script/ScriptError.h"
#include "shell/script/ScriptPlayer.h"
#include "shell/script/Transcript.h"
#include "wizard/WizardApp.h"

#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>

namespace qm {

namespace {

constexpr int kRecordingFailed = 1;
constexpr int kUnusableScript = 2;

int RunWizard(Ui& ui, Os& os) {
    Platform platform{ui, os};
    WizardApp app(platform);
    return app.Run();
}

// The recording: a new version of FILE that replaces it whole when the run is over, each line
// written as it comes. A failed write stops the recording and leaves FILE as it was; the run
// itself goes on.
class Recording {
public:
    Recording(const std::string& path, Os& os, std::ostream& err)
        : path_(path),
          file_(os.CreateReplacement(path)),
          err_(err),
          recorder_([this](std::string_view line) { Write(line); }) {}

    SessionRecorder& recorder() { return recorder_; }

    // Puts the recording in place; false when it could not be written.
    bool Finish() {
        if (failed_) return false;
        try {
            file_->Close();
            return true;
        } catch (const FileError& error) {
            Fail(error.what());
            return false;
        }
    }

private:
    void Write(std::string_view line) {
        if (failed_) return;
        const std::string bytes = std::string(line) + '\n';
        try {
            if (file_->Write(bytes) < bytes.size()) Fail("The disk is full.");
        } catch (const FileError& error) {
            Fail(error.what());
        }
    }

    void Fail(const std::string& why) {
        failed_ = true;
        err_ << "quillmaker: the recording stopped: " << why << " " << path_
             << " is left as it was.\n";
    }

    std::string path_;
    std::unique_ptr<FileHandle> file_;
    std::ostream& err_;
    bool failed_ = false;
    // Last, for it writes its first line as it is made.
    SessionRecorder recorder_;
};

// Plays the script, then hands the run to the user.
int Resume(std::istream& input, const std::string& path, Recording* recording, Os& os,
           std::ostream& err) {
    Script script(input);
    std::ostream nowhere(nullptr);
    Transcript transcript(nowhere);
    ScriptPlayer player(script, transcript);
    QtPlayedUi ui(player, {}, ScriptEnd::HandOver, QString::fromLocal8Bit(path.c_str()));
    if (recording != nullptr) {
        player.TellPlayedLines([recording](const ScriptLine& line) {
            recording->recorder().WritePlayedLine(line.text);
        });
        ui.SetObserver(&recording->recorder());
    }
    const int status = RunWizard(ui, os);
    if (ui.handedOver()) return status;
    try {
        player.RequireEnd();
    } catch (const ScriptError& error) {
        err << "quillmaker: " << path << ":" << error.line << ": " << error.message << '\n';
    }
    return status;
}

}  // namespace

int RunDesktop(const QuillmakerOptions& options, Os& os, std::ostream& err) {
    std::ifstream script;
    if (!options.resumePath.empty()) {
        try {
            script = OpenScriptFile(options.resumePath);
        } catch (const std::runtime_error& error) {
            err << "quillmaker: " << error.what() << '\n';
            return kUnusableScript;
        }
    }
    std::optional<Recording> recording;
    if (!options.recordPath.empty()) {
        try {
            recording.emplace(options.recordPath, os, err);
        } catch (const FileError& error) {
            err << "quillmaker: cannot record: " << error.what() << '\n';
            return kRecordingFailed;
        }
    }
    Recording* recorded = recording ? &*recording : nullptr;
    int status = 0;
    if (!options.resumePath.empty()) {
        status = Resume(script, options.resumePath, recorded, os, err);
    } else {
        QtUi ui;
        if (recorded != nullptr) ui.SetObserver(&recorded->recorder());
        status = RunWizard(ui, os);
    }
    if (recorded != nullptr && !recorded->Finish() && status == 0) status = kRecordingFailed;
    return status;
}

}  // namespace qm
