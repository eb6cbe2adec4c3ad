// The start and the end that every homepage shares: the comment box naming the product, the
// head with the title, the body tag and the headings; the credit line and the closing tags.

#include "resources/ResourceIds.h"
#include "shell/Strings.h"
#include "writer/HomepageWriter.h"

namespace qm {

namespace {

constexpr std::string_view kDefaultTitle = "A Quillmaker-created Homepage";

std::string_view TitleOf(const TitleAnswers& answers) {
    if (answers.title.empty()) return kDefaultTitle;
    return answers.title;
}

}  // namespace

void HomepageWriter::WriteHeader() {
    const std::string_view title = TitleOf(answers_.title);
    WriteLine("<HTML>", LineEnd::CrLf);
    WriteCommentBox();
    WriteLine("<HEAD>", LineEnd::CrLf);
    WriteLine("<TITLE>", LineEnd::None);
    WriteLine(title, LineEnd::None);
    WriteLine("</TITLE>", LineEnd::CrLf);
    WriteLine("</HEAD>", LineEnd::CrLf);
    WriteBodyTag();
    WriteHeadings();
}

void HomepageWriter::WriteCommentBox() {
    static constexpr int kBoxLines[] = {
        IDS_BOX_RULE,    IDS_BOX_CREATED_BY, IDS_BOX_RULE, IDS_BOX_MORE_INFO,
        IDS_BOX_STOP_BY, IDS_BOX_ADDRESS,    IDS_BOX_RULE,
    };
    for (int stringId : kBoxLines) WriteLine(LoadStringView(stringId), LineEnd::CrLf);
}

void HomepageWriter::WriteHeadings() {
    const TitleAnswers& title = answers_.title;
    if (title.centerHeadings) WriteLine("<CENTER>", LineEnd::CrLf);
    WriteLine("", LineEnd::CrLf);
    WriteLine("<H1>", LineEnd::None);
    WriteLine(TitleOf(title), LineEnd::None);
    WriteLine("</H1>", LineEnd::CrLf);
    WriteLine("", LineEnd::CrLf);
    if (!title.subheading.empty()) {
        WriteSuggestion("Suggestion: If you want less emphasis here you can use H3 instead");
        WriteLine("<H2>", LineEnd::None);
        WriteLine(title.subheading, LineEnd::None);
        WriteLine("</H2>", LineEnd::CrLf);
    }
    WriteLine("", LineEnd::CrLf);
    if (title.horizontalLine) WriteLine("<HR>", LineEnd::CrLf);
    if (title.centerHeadings) WriteLine("</CENTER>", LineEnd::CrLf);
}

void HomepageWriter::WriteFooter() {
    WriteLine("", LineEnd::CrLf);
    WriteLine("<HR>", LineEnd::CrLf);
    // The blank stands before the line end: the link follows on the next line.
    WriteLine("This page was created using ", LineEnd::CrLf);
    WriteFavoriteLink(IDS_LINK_VERSION);
    WriteLine("<I>", LineEnd::None);
    WriteLine(LoadStringView(IDS_MAKERS), LineEnd::None);
    WriteLine("</I>", LineEnd::CrLf);
    WriteLine("</BODY>", LineEnd::CrLf);
    WriteLine("</HTML>", LineEnd::CrLf);
}

}  // namespace qm
