#include "pages/LinksPage.h"

#include "resources/ResourceIds.h"
#include "resources/ids/LinksIds.h"
#include "shell/DataExchange.h"

#include <cstddef>

namespace qm {

using namespace ids::links;

namespace {
// The title and the URL edit of each link, in the order of the answers' links.
struct LinkEdits {
    int title;
    int url;
};
constexpr LinkEdits kLinkEdits[] = {
    {IDC_LINK_TITLE1, IDC_LINK_URL1},
    {IDC_LINK_TITLE2, IDC_LINK_URL2},
    {IDC_LINK_TITLE3, IDC_LINK_URL3},
    {IDC_LINK_TITLE4, IDC_LINK_URL4},
};
static_assert(std::size(kLinkEdits) == std::tuple_size_v<decltype(LinkAnswers::links)>);
}  // namespace

LinksPage::LinksPage(Platform& platform, LinkAnswers& answers)
    : WizardPage(platform, IDD_LINKS), answers_(answers) {}

bool LinksPage::OnCommand(int controlId, Notification notification) {
    static constexpr CommandHandler<LinksPage> kHandlers[] = {
        {IDC_NEXT, &LinksPage::OnNext},
        {IDC_PREVIOUS, &LinksPage::OnPrevious},
    };
    return Dispatch(kHandlers, controlId, notification);
}

// The favourites first, then each link's title and URL, link by link.
void LinksPage::DoDataExchange(DataExchange& exchange) {
    exchange.Check(IDC_INCLUDE_FAVORITES, answers_.includeFavorites);
    for (std::size_t index = 0; index < answers_.links.size(); ++index) {
        Link& link = answers_.links[index];
        exchange.Text(kLinkEdits[index].title, link.title);
        exchange.Text(kLinkEdits[index].url, link.url);
    }
}

}  // namespace qm
