#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

class Dialog;

// Results of message boxes, beside IDOK (1) and IDCANCEL (2) of ResourceIds.h.
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

enum class BoxIcon { Warning, Question, Error };
enum class BoxButtons { Ok, YesNo, YesNoCancel };

enum class FileDialogMode { Open, Save };

// File-dialog flags, as the program passes them.
inline constexpr unsigned kHideReadOnly = 0x4;
inline constexpr unsigned kOverwritePrompt = 0x2;

struct FileDialogRequest {
    FileDialogMode mode = FileDialogMode::Open;
    std::string defaultExtension;  // as given, e.g. "*.GIF"
    std::string initialName;       // may be empty
    unsigned flags = 0;
    std::string filter;  // "description|pattern||"
    const Dialog* owner = nullptr;
};

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

// The user-interface half of a back end. Every call is modal and returns when the user is done.
class Ui {
public:
    virtual ~Ui() = default;

    // Creates the dialog's window from its template, runs its initialisation and its modal loop,
    // and returns the code that the dialog gave to EndDialog.
    virtual int RunModal(Dialog& dialog) = 0;

    // A message box with no owner window. Returns IDOK, IDYES, IDNO or IDCANCEL.
    virtual int MessageBox(std::string_view text, std::string_view caption, BoxIcon icon,
                           BoxButtons buttons) = 0;

    // The open or save common dialog: the chosen full path, or nothing when cancelled.
    virtual std::optional<std::string> ChooseFile(const FileDialogRequest& request) = 0;

    // The colour common dialog: the chosen colour, or nothing when cancelled.
    virtual std::optional<Rgb> ChooseColor() = 0;

    // The application's message loop. A posted message runs once the loop runs; Quit ends it.
    virtual void PostMessage(std::function<void()> message) = 0;
    virtual int RunMessageLoop() = 0;
    virtual void QuitMessageLoop(int exitCode) = 0;
};

}  // namespace qm
