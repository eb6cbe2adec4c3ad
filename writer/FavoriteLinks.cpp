// The built-in table of favourite links, rows "title|URL" of the string table: the block that
// the links section ends with when the user chose it, and the product's own row in the footer.

#include "writer/FavoriteLinks.h"

#include "resources/ResourceIds.h"
#include "shell/Strings.h"
#include "writer/HomepageWriter.h"

#include <string>

namespace qm {

LinkRow SplitLinkRow(std::string_view row) {
    const std::size_t bar = row.find('|');
    if (bar == std::string_view::npos) return {row, {}};
    return {row.substr(0, bar), row.substr(bar + 1)};
}

void HomepageWriter::WriteFavoriteLink(int rowId) {
    const LinkRow link = SplitLinkRow(LoadStringView(rowId));
    WriteLinkLine(link.url, link.title);
}

void HomepageWriter::WriteFavoriteLinks() {
    // The order of the page, not that of the table.
    static constexpr int kChosenRows[] = {
        IDS_LINK_YAHOO,   IDS_LINK_WEB_CRAWLER, IDS_LINK_HTML_GUIDE, IDS_LINK_NCSA_WHATS_NEW,
        IDS_LINK_DILBERT, IDS_LINK_PC_MAGAZINE, IDS_LINK_WHITEHOUSE, IDS_LINK_STOCK_QUOTES,
    };
    WriteLine("", LineEnd::CrLf);
    WriteLine("<H3>Quillmaker's Favorite Links</H3>", LineEnd::CrLf);
    for (int rowId : kChosenRows) WriteFavoriteLink(rowId);
}

}  // namespace qm
