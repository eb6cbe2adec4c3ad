// The same awkward texts typed and imported on the in-memory dialogs and on the real ones: the
// pages written must be the same to the byte, and so must what the player printed.

#include "shell/script/Transcript.h"
#include "support/PlayerProcess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qm {
namespace {

namespace fs = std::filesystem;
using test::Play;
using test::PlayResult;
using test::ReadFile;
using test::ScratchDirectory;
using test::WriteFile;

struct ParityCase {
    const char* what;
    std::string text;
    // Imported into the paragraph from a file rather than typed.
    bool imported = false;
};

std::string Repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

const ParityCase kParityCases[] = {
    {"no-break space",
     "a\xC2\xA0"
     "b"},
    {"lone CR", "a\rb\r"},
    {"CR LF", "a\r\nb"},
    {"CR CR LF", "a\r\r\nb"},
    {"LF alone", "a\nb\n"},
    {"tab", "a\tb"},
    {"line separator",
     "a\xE2\x80\xA8"
     "b"},
    {"40,000 characters", Repeated("x", 40000)},
    // A character of two UTF-16 halves across the single-line edits' limit.
    {"a wide character at the edit limit", Repeated("x", 32766) + "\xF0\x9F\x98\x80"
                                                                  "end"},
    {"invalid UTF-8, imported", "caf\xE9 \xFF\x80 ok\xC3\r\nnext\xA0\r", true},
    {"no-break space and lone CR, imported",
     "a\xC2\xA0"
     "b\rc",
     true},
};

// A whole run that puts the text into every kind of edit that reaches the page: the title and
// subheading, the paragraph, the list's title and one bullet item.
std::string RunScript(const ParityCase& c, const fs::path& root) {
    const std::string text = Quote(c.text);
    std::string paragraph = "type 1001 " + text + "\n";
    if (c.imported) {
        paragraph = "click 1005\nchoose " + Quote((root / "import.txt").string()) + "\n";
    }
    return "click 1028\nclick 1028\n"
           "type 1009 " +
           text + "\ntype 1002 " + text +
           "\nclick 1028\n"
           "click 1028\nclick 1028\n"
           "click 1007\n" +
           paragraph +
           "click 1028\n"
           "type 1026 " +
           text + "\nclick 1022\ntype 1023 " + text +
           "\nclick 1\nclick 1028\n"
           "click 1028\nclick 1028\n"
           "type 1001 page.htm\nclick 1012\nanswer yes\nclick 1\n";
}

struct PageRun {
    PlayResult played;
    std::string page;
};

PageRun PlayOn(const ParityCase& c, const std::vector<std::string>& backEnd) {
    ScratchDirectory scratch;
    if (c.imported) WriteFile(scratch.path() / "import.txt", c.text);
    const fs::path script = scratch.path() / ".script";
    WriteFile(script, RunScript(c, scratch.path()));
    std::vector<std::string> arguments{QUILLMAKER_PLAYER};
    arguments.insert(arguments.end(), backEnd.begin(), backEnd.end());
    arguments.push_back(script.string());
    PageRun run{Play(arguments, scratch.path()), ReadFile(scratch.path() / "page.htm")};
    // The scratch directory differs between the runs; the rest must not.
    const std::string root = scratch.path().string();
    for (std::size_t at = run.played.output.find(root); at != std::string::npos;
         at = run.played.output.find(root, at)) {
        run.played.output.replace(at, root.size(), "@ROOT@");
    }
    return run;
}

// Where two long texts part, with a little of each around it.
std::string FirstDifference(const std::string& real, const std::string& modelled) {
    std::size_t at = 0;
    while (at < real.size() && at < modelled.size() && real[at] == modelled[at]) ++at;
    const std::size_t from = at < 20 ? 0 : at - 20;
    return "they part at byte " + std::to_string(at) + ": real dialogs " +
           Quote(real.substr(from, 40)) + ", in-memory dialogs " + Quote(modelled.substr(from, 40));
}

TEST(TextParity, BothBackEndsWriteTheSamePage) {
    for (const ParityCase& c : kParityCases) {
        SCOPED_TRACE(c.what);
        const PageRun script = PlayOn(c, {});
        const PageRun gui = PlayOn(c, {"--gui"});
        ASSERT_EQ(script.played.status, 0) << script.played.errors;
        ASSERT_EQ(gui.played.status, 0) << gui.played.errors;
        ASSERT_FALSE(script.page.empty());
        EXPECT_TRUE(gui.page == script.page) << FirstDifference(gui.page, script.page);
        EXPECT_TRUE(gui.played.output == script.played.output)
            << FirstDifference(gui.played.output, script.played.output);
    }
}

}  // namespace
}  // namespace qm
