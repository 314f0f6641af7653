#include "social/gifts/gift_notices.h"

#include "app/texts/text_manager.h"
#include "engine/text/text.h"
#include "foundation/animation_events.h"
#include "foundation/dynamic_mono.h"
#include "foundation/view_factory.h"

namespace plexo::social {
namespace {

/// Shows its words, if its template has a place for them, and goes at its animation's first event.
class GiftNotificationView final : public DynamicMono<std::string, AbDynamicSceneInfo> {
public:
    void Describe(Fields& fields) override {
        fields.Optional("text", _text);
        fields.Required("events", _events);
    }

private:
    void OnInitialize() override {
        if (_text) _text->SetPlainText(Params());
        _events->OnAnimationEvent.Add(this, [this] { GetNode().Destroy(); });
    }

    Handle<Text> _text;
    Handle<AnimatorEventsListenerComponent> _events;
};
PLEXO_COMPONENT(GiftNotificationView);

}  // namespace

void GiftNotices::ShowSent(Int total) {
    const std::string gifts = _container->Resolve<ITextManager>().GetText(total == 1 ? "GIFT" : "GIFTS");
    Show(_configuration->sentGiftsNotification, fmt::format("{} {}", total, gifts));
}

void GiftNotices::ShowSentTo(const std::string& nick) {
    Show(_configuration->sentGiftToUser, nick);
}

void GiftNotices::ShowAlreadySent() {
    Show(_configuration->giftAlreadySent);
}

void GiftNotices::ShowError() {
    Show(_configuration->sendGiftError);
}

void GiftNotices::Show(const AbDynamicSceneInfo& notice, std::string words) {
    _container->Create<FromCommonAssetBundles<GiftNotificationView>>()->Create(std::move(words), notice);
}

}  // namespace plexo::social
