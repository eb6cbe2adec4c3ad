#pragma once

// The lines of the script language. One table of verbs says which lines there are, how many
// words each takes, where each may be played and what it does on a dialog; the player reads a
// script by it, and quillmaker-play --help and the manual page list the lines from it, so that
// none of them can tell of a line the others lack.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class Dialog;
class DialogWindow;
class Transcript;
struct ScriptLine;

// A line played on the topmost dialog, with what it acts on and where it prints.
struct DialogAction {
    const ScriptLine& line;
    Dialog& dialog;
    DialogWindow& window;
    Transcript& transcript;
};

// The windows other than a dialog in which a line may be played, as flags.
using ScriptWindows = unsigned;
namespace played_in {
inline constexpr ScriptWindows DialogsOnly = 0;
inline constexpr ScriptWindows MessageBox = 1u << 0;
inline constexpr ScriptWindows FileDialog = 1u << 1;
inline constexpr ScriptWindows ColorDialog = 1u << 2;
// Before the program starts, as the script's first action, and nowhere else.
inline constexpr ScriptWindows Start = 1u << 3;
}  // namespace played_in

// What an expect line looks at.
enum class ExpectationSubject {
    Focus,      // the dialog's focus: its ID is no control to look up
    Control,    // any control
    CheckMark,  // a check box or a radio button
    ListBox,
};

// What an expectation found, as the transcript prints it, and whether it was what was expected.
struct ExpectationFinding {
    std::string found;
    bool matches = false;
};

// One kind of expect line: `expect NAME WORDS`.
struct Expectation {
    std::string_view name;
    std::string_view words;  // as ScriptVerb::words
    ExpectationSubject subject;
    // What the control with the ID `id` (for Focus, the dialog) holds against the line's words.
    ExpectationFinding (*find)(const DialogAction& action, int id);
    std::string_view help;
};

struct ScriptVerb {
    std::string_view name;
    // The words after the verb, as the user reads them: a placeholder in capitals, the choices
    // for one word between bars, and "..." after the last for any number of it ("ID TEXT",
    // "up|down", "ID TEXT..."). They say how many words the line takes.
    std::string_view words;
    std::string_view help;  // what the line does, in a few words, for --help
    // What the line does on the topmost dialog; none for a line played elsewhere only.
    void (*playOnDialog)(const DialogAction& action) = nullptr;
    ScriptWindows playedIn = played_in::DialogsOnly;
    bool cancels = false;  // in the dialog it answers: nothing is chosen
    // The kinds of expect line, each with words of its own; `words` is then empty.
    std::span<const Expectation> expectations = {};
};

// Every verb, in the order --help and the manual list them.
std::span<const ScriptVerb> ScriptVerbs();
// The verb of that name, or none: verbs are matched exactly, case included.
const ScriptVerb* FindScriptVerb(std::string_view name);

// How many words `words` (as ScriptVerb::words) stand for; none when the last one stands for
// any number.
std::optional<std::size_t> WordCount(std::string_view words);
// A ScriptError unless the line has as many words as its verb takes; an expect line's words
// are counted for its kind when it is played.
void RequireWords(const ScriptLine& line, const ScriptVerb& verb);

// One way to write a line, as the user reads it: "click" "ID", "expect text" "ID TEXT".
struct ScriptLineForm {
    std::string name;
    std::string_view words;
    std::string_view help;

    std::string Text() const { return words.empty() ? name : name + ' ' + std::string(words); }
};

// The ways to write a line of this verb: one, or one for each kind of expect line.
std::vector<ScriptLineForm> FormsOf(const ScriptVerb& verb);
// The forms of every verb, in the verbs' order.
std::vector<ScriptLineForm> ScriptLineForms();

// A dialog as the user knows it, in the words of an error: by its caption.
std::string DialogName(const Dialog& dialog);

// Whether the line, played on the dialog as it now stands, cancels it: a click of its Cancel
// button or Enter that presses it, or Escape or Close, unless the dialog has OK and no Cancel
// (they then close it as OK does). A line that could not be played there does not.
bool CancelsDialog(const ScriptLine& line, const Dialog& dialog, const DialogWindow& window);

}  // namespace qm
