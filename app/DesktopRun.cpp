#include "app/DesktopRun.h"

#include "shell/FileError.h"
#include "shell/HostSystem.h"
#include "shell/Os.h"
#include "shell/Ui.h"
#include "shell/script/Script.h"
#include "shell/script/ScriptError.h"
#include "shell/script/ScriptFile.h"
#include "shell/script/ScriptPlayer.h"
#include "shell/script/Transcript.h"
#include "shell/session/SessionRecorder.h"
#include "wizard/WizardApp.h"

#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <utility>

namespace qm {

namespace {

constexpr int kRecordingFailed = 1;
constexpr int kUnusableScript = 2;

// The recording: its lines go, one write each, to a draft beside FILE (FILE.partial, or a name
// of its own where an older draft is kept), which any end of the program leaves as it stands.
// Only a run that wrote its page replaces FILE with it; a run that wrote none makes it FILE only
// where there was no FILE. A failed write stops the recording; the run itself goes on.
class Recording {
public:
    Recording(const std::string& path, std::unique_ptr<DraftFile> draft, Os& os, std::ostream& err)
        : path_(path),
          draft_(std::move(draft)),
          err_(err),
          recorder_([this](std::string_view line) { Write(line); }, os) {}
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;
    // A run that ends by an exception leaves the draft as it stands; the user is told where.
    ~Recording() {
        if (!finished_ && !failed_) {
            err_ << "quillmaker: the run ended early; its recording is in " << DraftName()
                 << ", and " << path_ << " is as it was\n";
        }
    }

    SessionRecorder& recorder() { return recorder_; }
    const std::string& DraftName() const { return draft_->Name(); }

    // Puts the recording where it belongs, as the end of the run allows; false when it could
    // not be written.
    bool Finish(bool pageWritten) {
        finished_ = true;
        if (failed_) return false;
        try {
            if (pageWritten) {
                draft_->Publish();
            } else if (!draft_->PublishIfNew()) {
                err_ << "quillmaker: no page was written, so " << path_
                     << " is kept as it was; this run's recording is in " << DraftName() << '\n';
            }
            return true;
        } catch (const FileError& error) {
            Fail(error.reason());
            return false;
        }
    }

private:
    void Write(std::string_view line) {
        if (failed_) return;
        const std::string bytes = std::string(line) + '\n';
        try {
            draft_->WriteAll(bytes);
        } catch (const FileError& error) {
            Fail(error.reason());
        }
    }

    void Fail(const std::string& why) {
        failed_ = true;
        err_ << "quillmaker: the recording stopped: " << why << "; what it holds is in "
             << DraftName() << ", and " << path_ << " is as it was\n";
    }

    std::string path_;
    std::unique_ptr<DraftFile> draft_;
    std::ostream& err_;
    bool failed_ = false;
    bool finished_ = false;
    // Last, for it writes its first lines as it is made.
    SessionRecorder recorder_;
};

// The recording's file: as the command line gave it, and made full where the program started.
struct RecordingName {
    std::string given;
    std::string full;
};

// Starts the draft of the run's recording, if one is asked for; false, with the reason told,
// when it cannot be made (another run recording to the same file among the reasons). The reason
// names the file as the user gave it: made full, a device name, say, would be another ("CON" is
// "\\.\CON").
bool StartDraft(std::unique_ptr<DraftFile>& draft, const RecordingName& name, OlderDraft older,
                Os& os, std::ostream& err) {
    if (name.given.empty()) return true;
    try {
        draft = os.CreateDraft(name.full, older);
        return true;
    } catch (const FileError& error) {
        err << "quillmaker: cannot record to '" << name.given << "': " << error.reason() << '\n';
        return false;
    }
}

// Gives up a draft that the run does not need after all.
void RemoveDraft(DraftFile& draft) {
    try {
        draft.Remove();
    } catch (const FileError&) {
        // Another file has taken its name, and is left as it is.
    }
}

// Starts the run's recording in its draft, if it has one. A kept older draft is named, and how to
// go on from it.
void StartRecording(std::optional<Recording>& recording, const std::string& path,
                    std::unique_ptr<DraftFile> draft, Os& os, std::ostream& err) {
    if (!draft) return;
    if (draft->Name() != draft->FirstName()) {
        err << "quillmaker: " << draft->FirstName()
            << " holds an unfinished recording, which is kept (to go on from it: quillmaker"
            << " --resume " << draft->FirstName() << " --record " << path
            << "); this run records to " << draft->Name() << '\n';
    }
    recording.emplace(path, std::move(draft), os, err);
}

// How the wizard ended.
struct WizardEnd {
    int status;
    bool pageWritten;
};

// Has the recording, if any, told of what the user does for as long as the wizard runs.
class ObservedUi {
public:
    ObservedUi(ObservableUi& ui, Recording* recording) : ui_(ui) {
        if (recording != nullptr) ui_.SetObserver(&recording->recorder());
    }
    ~ObservedUi() { ui_.SetObserver(nullptr); }
    ObservedUi(const ObservedUi&) = delete;
    ObservedUi& operator=(const ObservedUi&) = delete;

private:
    ObservableUi& ui_;
};

WizardEnd RunWizard(ObservableUi& ui, Os& os, Recording* recording) {
    const ObservedUi observed(ui, recording);
    Platform platform{ui, os};
    WizardApp app(platform);
    const int status = app.Run();
    return {status, app.pageWritten()};
}

// Puts the recording, if any, in place once its last line is written; returns the exit status.
int FinishRun(const WizardEnd& end, Recording* recording) {
    if (recording != nullptr && !recording->Finish(end.pageWritten) && end.status == 0) {
        return kRecordingFailed;
    }
    return end.status;
}

// A path that still leads to the same file once the current directory changes.
std::string Absolute(const std::string& path) { return path.empty() ? path : AbsolutePath(path); }

// The current directory, or nothing where it is gone.
std::string CurrentDirectoryOf(Os& os) {
    try {
        return os.CurrentDirectory();
    } catch (const FileError&) {
        return {};
    }
}

// Goes to the folder that the script names first, if it does; why the script cannot be played
// at all when that fails or the script holds nothing to play.
std::optional<std::string> PrepareToPlay(ScriptPlayer& player, const std::string& path, Os& os) {
    if (const std::optional<ScriptLine> folder = player.TakeFolder()) {
        const std::string reason = ChangeDirectory(folder->words[0]);
        if (!reason.empty()) {
            return path + ": " + FolderUnusable(folder->words[0], reason) +
                   ".\n\nNothing of it is played: the wizard starts from the beginning in " +
                   CurrentDirectoryOf(os) + ", and the run is yours.";
        }
    }
    if (player.AtEnd()) return HoldsNoActions(path) + "; the wizard starts from the beginning.";
    return std::nullopt;
}

// The script's last action, from the file read anew to its end before anything of it is played
// and before a recording, which may replace it, is begun; nothing where it cannot be read again.
std::optional<ScriptLine> LastActionOf(Os& os, const std::string& path) {
    try {
        ScriptFile file(os, path);
        return LastAction(file.stream());
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

// Plays the script, then hands the run to the user.
int Resume(ScriptFile& file, const std::string& path, const RecordingName& recordName,
           DesktopBackEnd& backEnd, Os& os, std::ostream& err) {
    Script script(file.stream());
    std::ostream nowhere(nullptr);
    Transcript transcript(nowhere);
    ScriptPlayer player(script, transcript);
    const PlayedUi played = backEnd.MakePlayedUi(player, {}, ScriptEnd::HandOver, path);
    PlayedRun& run = *played.run;
    // A recording of a run that the user cancelled ends with that Cancel; resumed, it stops there.
    if (std::optional<ScriptLine> last = LastActionOf(os, path)) {
        run.StopBeforeTrailingCancel(std::move(*last));
    }
    try {
        if (const std::optional<std::string> why = PrepareToPlay(player, path, os)) {
            run.HandOver(*why);
        }
    } catch (const ScriptError& error) {
        run.HandOver("Line " + std::to_string(error.line) + " of " + path + " does not fit here: " +
                     player.Explain(error) + ".\n\nNothing of it is played; the run is yours.");
    }
    // Made in the folder the run is played in, which its own folder line names. The draft being
    // resumed is the one place where an unfinished recording is replaced: its lines go on in the
    // new one.
    std::optional<Recording> recording;
    std::unique_ptr<DraftFile> draft;
    if (!StartDraft(draft, recordName, OlderDraft::Keep, os, err)) return kRecordingFailed;
    if (draft && os.IsSameFile(path, draft->FirstName())) {
        RemoveDraft(*draft);
        draft.reset();
        if (!StartDraft(draft, recordName, OlderDraft::Replace, os, err)) return kRecordingFailed;
    }
    StartRecording(recording, recordName.full, std::move(draft), os, err);
    if (recording) {
        player.TellPlayedLines([&recording](const ScriptLine& line) {
            recording->recorder().WritePlayedLine(line.text);
        });
    }
    Recording* recorded = recording ? &*recording : nullptr;
    const WizardEnd end = RunWizard(*played.ui, os, recorded);
    if (!run.handedOver()) {
        try {
            // Confirms the last line played, which the recording then gets.
            player.RequireEnd();
        } catch (const ScriptError& error) {
            err << "quillmaker: " << path << ":" << error.line << ": " << player.Explain(error)
                << '\n';
        }
    }
    return FinishRun(end, recorded);
}

// Plays the script at `path`, then hands the run to the user; status 2 when it cannot be read.
int ResumeFrom(const std::string& path, const RecordingName& recordName, DesktopBackEnd& backEnd,
               Os& os, std::ostream& err) {
    std::optional<ScriptFile> script;
    try {
        script.emplace(os, path);
    } catch (const std::runtime_error& error) {
        err << "quillmaker: " << error.what() << '\n';
        return kUnusableScript;
    }
    return Resume(*script, path, recordName, backEnd, os, err);
}

// Whether an unfinished recording at `path` can be resumed: a file there that can be read.
bool IsResumable(Os& os, const std::string& path) {
    try {
        os.OpenForReading(path);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

// Asks the user whether to resume the unfinished recording at `path` rather than start afresh.
bool UserResumes(Ui& ui, const std::string& path) {
    const std::string text =
        "An earlier run that was recorded here did not finish; its recording "
        "is in " +
        path +
        ".\n\nDo you want to resume it? Yes plays it and hands the run "
        "over to you where it ended; No starts afresh, and the earlier "
        "recording is kept as it is.";
    return ui.MessageBox(text, "Quillmaker", BoxIcon::Question, BoxButtons::YesNo) == IDYES;
}

}  // namespace

void LeaveProgramFolder(QuillmakerOptions& options, const std::string& programFolder,
                        const std::string& usersFolder) {
    if (programFolder.empty() || usersFolder.empty()) return;
    if (!IsCurrentDirectory(programFolder)) return;
    const std::string resumePath = Absolute(options.resumePath);
    const std::string recordPath = Absolute(options.recordPath);
    if (!ChangeDirectory(usersFolder).empty()) return;
    options.resumePath = resumePath;
    options.recordPath = recordPath;
}

int RunDesktop(const QuillmakerOptions& options, DesktopBackEnd& backEnd, Os& os,
               std::ostream& err) {
    // The recording's name is taken where the program was started, wherever the script leads.
    const RecordingName recordName{options.recordPath, Absolute(options.recordPath)};
    if (!options.resumePath.empty()) {
        return ResumeFrom(options.resumePath, recordName, backEnd, os, err);
    }
    // Refused at once where another run records to the same file.
    std::unique_ptr<DraftFile> draft;
    if (!StartDraft(draft, recordName, OlderDraft::Keep, os, err)) return kRecordingFailed;
    std::unique_ptr<ObservableUi> ui = backEnd.MakeUi();
    // A recording that a run left unfinished is never replaced; the user may go on from it, as
    // --resume FILE.partial --record FILE does, which takes its place with a draft of its own.
    const std::string unfinished = draft ? draft->FirstName() : std::string();
    if (draft && draft->Name() != unfinished && IsResumable(os, unfinished) &&
        UserResumes(*ui, unfinished)) {
        RemoveDraft(*draft);
        draft.reset();
        ui.reset();
        return ResumeFrom(unfinished, recordName, backEnd, os, err);
    }
    std::optional<Recording> recording;
    StartRecording(recording, recordName.full, std::move(draft), os, err);
    Recording* recorded = recording ? &*recording : nullptr;
    return FinishRun(RunWizard(*ui, os, recorded), recorded);
}

}  // namespace qm
