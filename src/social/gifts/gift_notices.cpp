/*
 * Puts the outcome of sending gifts into words and shows it in the configured notice. The public
 * methods choose the scene and the text, and all end in Show, which creates the view and keeps no
 * handle to it.
 */
#include "social/gifts/gift_notices.h"

#include "app/texts/text_manager.h"
#include "foundation/view_factory.h"
#include "social/social_notice_view.h"

namespace plexo::social {

void GiftNotices::ShowSent(Int total) {
    // Only exactly 1 takes the singular text; 0 takes the plural, like 2.
    const std::string gifts = _container->Resolve<ITextManager>().GetText(total == 1 ? "GIFT" : "GIFTS");
    Show(_configuration->sentGiftsNotificationAssetBundleInfo, fmt::format("{} {}", total, gifts));
}

void GiftNotices::ShowSentTo(const std::string& nick) {
    Show(_configuration->sentGiftToUserAssetBundleInfo, nick);
}

void GiftNotices::ShowAlreadySent() {
    Show(_configuration->giftAlreadySentAssetBundleInfo);
}

void GiftNotices::ShowError() {
    Show(_configuration->sendGiftErrorAssetBundleInfo);
}

void GiftNotices::Show(const AbDynamicSceneInfo& notice, std::string words) {
    _container->Create<FromCommonAssetBundles<SocialNoticeView>>()->Create(std::move(words), notice);
}

}  // namespace plexo::social
