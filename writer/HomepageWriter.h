#pragma once

#include "answers/HomepageAnswers.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace qm {

class File;
class OutputStream;
struct Platform;

// Writes the homepage through `output` into the file named by the answers' `outputFile`. Returns
// true when the whole page is in the file, false when it failed: the user has been warned, and a
// file of that name is as it was before.
[[nodiscard]] bool WriteHomepage(const HomepageAnswers& answers, File& output, Platform& platform);

enum class LineEnd { None, CrLf };

// The writers of the parts of one homepage. Each reads its own answers, changes none of them, and
// writes nothing at all when its part is not included. Every byte goes through WriteLine, which
// keeps the page ASCII: answers pass unchanged except that each character outside ASCII becomes a
// numeric character reference. Failures throw FileError or std::bad_alloc.
class HomepageWriter {
public:
    HomepageWriter(const HomepageAnswers& answers, OutputStream& stream);

    // The whole page: header, the content sections in page order, footer.
    void WriteDocument();

    // The text, followed by CR LF when asked; characters outside ASCII as "&#233;".
    void WriteLine(std::string_view text, LineEnd lineEnd);
    // The pieces as one line. Each piece is read on its own, which reads them as their joined
    // text would be read wherever a piece ends with ASCII or the one after it starts with it.
    void WriteLine(std::initializer_list<std::string_view> pieces, LineEnd lineEnd);
    // An empty line, then the text as an HTML comment that advises the page's owner.
    void WriteSuggestion(std::string_view text);

    // Document frame.
    void WriteHeader();
    void WriteBodyTag();
    void WriteFooter();

    // Content sections.
    void WritePicture();
    void WriteParagraph();
    void WriteBulletList();
    void WriteLinks();
    void WriteEmailLink();

    // Favourite links: one row of the built-in link table, and the block of chosen rows.
    void WriteFavoriteLink(int rowId);
    void WriteFavoriteLinks();

private:
    void WriteCommentBox();
    void WriteHeadings();
    void WriteColorCycling();
    void WriteLinkLine(std::string_view url, std::string_view title);
    void WriteLinkIfComplete(const Link& link);

    const HomepageAnswers& answers_;
    OutputStream& stream_;
    std::string line_;  // the line being written, kept to reuse its room
};

}  // namespace qm
