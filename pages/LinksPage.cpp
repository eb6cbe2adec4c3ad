#include "pages/LinksPage.h"

#include "resources/ResourceIds.h"
#include "shell/DataExchange.h"

namespace qm {

namespace {
constexpr int IDC_LINK_TITLE1 = 1001;
constexpr int IDC_LINK_URL1 = 1002;
constexpr int IDC_LINK_TITLE2 = 1003;
constexpr int IDC_LINK_URL2 = 1004;
constexpr int IDC_LINK_TITLE3 = 1005;
constexpr int IDC_LINK_URL3 = 1006;
constexpr int IDC_LINK_TITLE4 = 1007;
constexpr int IDC_LINK_URL4 = 1008;
constexpr int IDC_INCLUDE_FAVORITES = 1013;
}  // namespace

LinksPage::LinksPage(Platform& platform) : WizardPage(platform, IDD_LINKS) {}

bool LinksPage::OnCommand(int controlId, Notification notification) {
    static constexpr CommandHandler<LinksPage> kHandlers[] = {
        {IDC_NEXT, &LinksPage::OnNext},
        {IDC_PREVIOUS, &LinksPage::OnPrevious},
    };
    return Dispatch(kHandlers, controlId, notification);
}

void LinksPage::DoDataExchange(DataExchange& exchange) {
    exchange.Check(IDC_INCLUDE_FAVORITES, includeFavorites);
    exchange.Text(IDC_LINK_TITLE1, linkTitle1);
    exchange.Text(IDC_LINK_URL1, linkUrl1);
    exchange.Text(IDC_LINK_TITLE2, linkTitle2);
    exchange.Text(IDC_LINK_URL2, linkUrl2);
    exchange.Text(IDC_LINK_TITLE3, linkTitle3);
    exchange.Text(IDC_LINK_URL3, linkUrl3);
    exchange.Text(IDC_LINK_TITLE4, linkTitle4);
    exchange.Text(IDC_LINK_URL4, linkUrl4);
}

}  // namespace qm
