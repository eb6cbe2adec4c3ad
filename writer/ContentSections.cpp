// The content sections between the headings and the footer: picture, paragraph, bullet list,
// the user's own links and the e-mail link. Each carries a comment or two that tells the page's
// owner how to extend it.

#include "resources/ResourceIds.h"
#include "shell/Strings.h"
#include "writer/HomepageWriter.h"

#include <string>

namespace qm {

void HomepageWriter::WritePicture() {
    const PictureAnswers& picture = answers_.picture;
    if (!picture.includePicture) return;
    WriteLine("", LineEnd::CrLf);
    if (picture.centerPicture) WriteLine("<CENTER>", LineEnd::CrLf);
    WriteSuggestion("Note: if you move this file you'll have to move the image file as well.");
    WriteLine({"<IMG SRC=\"", picture.picturePath, "\" alt=\"[IMAGE]\">"}, LineEnd::CrLf);
    if (picture.centerPicture) WriteLine("</CENTER>", LineEnd::CrLf);
}

void HomepageWriter::WriteParagraph() {
    const ParagraphAnswers& paragraph = answers_.paragraph;
    if (!paragraph.includeParagraph) return;
    WriteLine("", LineEnd::CrLf);
    WriteSuggestion("Suggestion: If you ever need preformatted text use the PRE and /PRE tags.");
    WriteLine("<P>", LineEnd::CrLf);
    WriteLine(paragraph.paragraphText, LineEnd::CrLf);
}

void HomepageWriter::WriteBulletList() {
    const BulletAnswers& bullets = answers_.bullets;
    if (bullets.bulletItems.empty()) return;
    // The title follows the section before directly, with no empty line of its own.
    if (!bullets.listTitle.empty()) {
        WriteLine("<H3>", LineEnd::None);
        WriteLine(bullets.listTitle, LineEnd::None);
        WriteLine("</H3>", LineEnd::CrLf);
        WriteLine("", LineEnd::CrLf);
    }
    WriteSuggestion("Suggestion: You can add additional bullet items by copying the examples.");
    WriteLine("<UL>", LineEnd::CrLf);
    for (const std::string& item : bullets.bulletItems) {
        WriteLine("<LI>", LineEnd::None);
        WriteLine(item, LineEnd::CrLf);
    }
    WriteLine("</UL>", LineEnd::CrLf);
}

void HomepageWriter::WriteLinks() {
    const LinkAnswers& links = answers_.links;
    const Link& first = links.links[0];
    // Only the first two titles decide the heading.
    if (!first.title.empty() || !links.links[1].title.empty()) {
        WriteLine("", LineEnd::CrLf);
        WriteLine("<H3>Favorite Links</H3>", LineEnd::CrLf);
    }
    // The advice belongs to the first link alone.
    if (!first.title.empty() && !first.url.empty()) {
        WriteSuggestion("Suggestion: Add additional links simply by copying the examples below.");
    }
    for (const Link& link : links.links) WriteLinkIfComplete(link);
    if (links.includeFavorites) {
        WriteLine("", LineEnd::CrLf);
        WriteSuggestion("Suggestion: You can delete this if you no longer want them.");
        WriteFavoriteLinks();
    }
}

void HomepageWriter::WriteLinkIfComplete(const Link& link) {
    if (!link.title.empty() && !link.url.empty()) WriteLinkLine(link.url, link.title);
}

void HomepageWriter::WriteLinkLine(std::string_view url, std::string_view title) {
    WriteLine({"<A HREF=\"", url, "\">", title, "</A><BR>"}, LineEnd::CrLf);
}

void HomepageWriter::WriteEmailLink() {
    const EmailAnswers& email = answers_.email;
    if (!email.includeEmail || email.emailAddress.empty()) return;
    WriteLine("", LineEnd::CrLf);
    WriteLine("<HR>", LineEnd::CrLf);
    WriteSuggestion(
        "Most browsers recognize the mailto: tag. If not, users still see your address.");
    // The sentence and the link form one line; the address is both the target and the text.
    WriteLine(LoadStringView(IDS_EMAIL_SENTENCE), LineEnd::None);
    WriteLine({"<a href=\"mailto:", email.emailAddress, "\">", email.emailAddress, "</a>"},
              LineEnd::CrLf);
}

}  // namespace qm
