// The content sections between the headings and the footer: picture, paragraph, bullet list,
// the user's own links and the e-mail link. Each carries a comment or two that tells the page's
// owner how to extend it.

#include "pages/BulletsPage.h"
#include "pages/EmailPage.h"
#include "pages/LinksPage.h"
#include "pages/ParagraphPage.h"
#include "pages/PicturePage.h"
#include "resources/ResourceIds.h"
#include "shell/Strings.h"
#include "writer/HomepageWriter.h"

#include <string>

namespace qm {

void HomepageWriter::WritePicture() {
    const PicturePage& page = answers_.picture;
    if (page.includePicture == 0) return;
    WriteLine("", LineEnd::CrLf);
    if (page.centerPicture != 0) WriteLine("<CENTER>", LineEnd::CrLf);
    WriteSuggestion("Note: if you move this file you'll have to move the image file as well.");
    WriteLine("<IMG SRC=\"" + page.picturePath + "\" alt=\"[IMAGE]\">", LineEnd::CrLf);
    if (page.centerPicture != 0) WriteLine("</CENTER>", LineEnd::CrLf);
}

void HomepageWriter::WriteParagraph() {
    const ParagraphPage& page = answers_.paragraph;
    if (page.includeParagraph == 0) return;
    WriteLine("", LineEnd::CrLf);
    WriteSuggestion("Suggestion: If you ever need preformatted text use the PRE and /PRE tags.");
    WriteLine("<P>", LineEnd::CrLf);
    WriteLine(page.paragraphText, LineEnd::CrLf);
}

void HomepageWriter::WriteBulletList() {
    const BulletsPage& page = answers_.bullets;
    if (page.bulletItems.empty()) return;
    // The title follows the section before directly, with no empty line of its own.
    if (!page.listTitle.empty()) {
        WriteLine("<H3>", LineEnd::None);
        WriteLine(page.listTitle, LineEnd::None);
        WriteLine("</H3>", LineEnd::CrLf);
        WriteLine("", LineEnd::CrLf);
    }
    WriteSuggestion("Suggestion: You can add additional bullet items by copying the examples.");
    WriteLine("<UL>", LineEnd::CrLf);
    for (const std::string& item : page.bulletItems) {
        WriteLine("<LI>", LineEnd::None);
        WriteLine(item, LineEnd::CrLf);
    }
    WriteLine("</UL>", LineEnd::CrLf);
}

void HomepageWriter::WriteLinks() {
    const LinksPage& page = answers_.links;
    // Only the first two titles decide the heading.
    if (!page.linkTitle1.empty() || !page.linkTitle2.empty()) {
        WriteLine("", LineEnd::CrLf);
        WriteLine("<H3>Favorite Links</H3>", LineEnd::CrLf);
    }
    // The advice belongs to the first link alone.
    if (!page.linkTitle1.empty() && !page.linkUrl1.empty()) {
        WriteSuggestion("Suggestion: Add additional links simply by copying the examples below.");
    }
    WriteLinkIfComplete(page.linkTitle1, page.linkUrl1);
    WriteLinkIfComplete(page.linkTitle2, page.linkUrl2);
    WriteLinkIfComplete(page.linkTitle3, page.linkUrl3);
    WriteLinkIfComplete(page.linkTitle4, page.linkUrl4);
    if (page.includeFavorites != 0) {
        WriteLine("", LineEnd::CrLf);
        WriteSuggestion("Suggestion: You can delete this if you no longer want them.");
        WriteFavoriteLinks();
    }
}

void HomepageWriter::WriteLinkIfComplete(std::string_view title, std::string_view url) {
    if (!title.empty() && !url.empty()) WriteLinkLine(url, title);
}

void HomepageWriter::WriteLinkLine(std::string_view url, std::string_view title) {
    std::string line = "<A HREF=\"";
    line += url;
    line += "\">";
    line += title;
    line += "</A><BR>";
    WriteLine(line, LineEnd::CrLf);
}

void HomepageWriter::WriteEmailLink() {
    const EmailPage& page = answers_.email;
    if (page.includeEmail == 0 || page.emailAddress.empty()) return;
    WriteLine("", LineEnd::CrLf);
    WriteLine("<HR>", LineEnd::CrLf);
    WriteSuggestion(
        "Most browsers recognize the mailto: tag. If not, users still see your address.");
    // The sentence and the link form one line; the address is both the target and the text.
    WriteLine(LoadString(IDS_EMAIL_SENTENCE), LineEnd::None);
    WriteLine("<a href=\"mailto:" + page.emailAddress + "\">" + page.emailAddress + "</a>",
              LineEnd::CrLf);
}

}  // namespace qm
