// The popup in which a gift opens. The animator has the choreography, and the view hands it one content after another.
#include "app/popups/dynamic_game_object.h"
#include "app/ui_blocker/ui_blocker_model.h"
#include "engine/animation/animator.h"
#include "engine/scene/methods.h"
#include "engine/ui/button.h"
#include "foundation/view_factory.h"
#include "managers/sound/sound.h"
#include "marketing/marketing_signals.h"
#include "social/gifts/gift_zone_configuration.h"
#include "social/gifts/presentation/gift_content_views.h"
#include "social/gifts/presentation/gift_zone_audio.h"
#include "social/gifts/presentation/gift_zone_model.h"
#include "userzone/user_zone_items.h"

namespace plexo::social {
namespace {

using GiftEnums::ContentType;
using GiftEnums::GiftType;

/// The sounds of the popup's animations, whose events call these by name: `PlayOpenEpicPresentSound`.
class GiftZoneAudioView final : public Component {
public:
    void PlayOpenNormalGiftSound() { _audio->PlayOpenNormalGiftSound(); }
    void PlayOpenEspecialGiftSound() { _audio->PlayOpenEspecialGiftSound(); }
    void PlayOpenEpicPresentSound() { _audio->PlayOpenEpicPresentSound(); }
    void PlayOpenAllPresentSound() { _audio->PlayOpenAllPresentSound(); }
    void PlayNextPresentSound() { _audio->PlayNextPresentSound(); }
    void PlayOpenPresentResumeSound() { _audio->PlayOpenPresentResumeSound(); }
    void PlayShowFirstPresentContentSound() { _audio->PlayShowFirstPresentContentSound(); }
    void PlayShowSecondPresentContentSound() { _audio->PlayShowSecondPresentContentSound(); }
    void PlayShowThirdPresentContentSound() { _audio->PlayShowThirdPresentContentSound(); }
    void PlayShowForthPresentContentSound() { _audio->PlayShowForthPresentContentSound(); }

    // The strings are what the animation events are matched against, so a method here can be
    // renamed freely, but its string can change only together with the animations. A sound left
    // out of this list cannot be reached by an event.
    void Expose(Methods& methods) override {
        methods.Add("PlayOpenNormalGiftSound", this, &GiftZoneAudioView::PlayOpenNormalGiftSound);
        methods.Add("PlayOpenEspecialGiftSound", this, &GiftZoneAudioView::PlayOpenEspecialGiftSound);
        methods.Add("PlayOpenEpicPresentSound", this, &GiftZoneAudioView::PlayOpenEpicPresentSound);
        methods.Add("PlayOpenAllPresentSound", this, &GiftZoneAudioView::PlayOpenAllPresentSound);
        methods.Add("PlayNextPresentSound", this, &GiftZoneAudioView::PlayNextPresentSound);
        methods.Add("PlayOpenPresentResumeSound", this, &GiftZoneAudioView::PlayOpenPresentResumeSound);
        methods.Add("PlayShowFirstPresentContentSound", this, &GiftZoneAudioView::PlayShowFirstPresentContentSound);
        methods.Add("PlayShowSecondPresentContentSound", this, &GiftZoneAudioView::PlayShowSecondPresentContentSound);
        methods.Add("PlayShowThirdPresentContentSound", this, &GiftZoneAudioView::PlayShowThirdPresentContentSound);
        methods.Add("PlayShowForthPresentContentSound", this, &GiftZoneAudioView::PlayShowForthPresentContentSound);
    }

private:
    Inject<IGiftZoneAudioManager> _audio;
};
PLEXO_COMPONENT(GiftZoneAudioView);

// Plays the opening of one gift or of all of them. It waits for the result in GiftZoneModel. A
// single gift's contents are then walked with _nextIndex, one for each tap on Next, while an
// animation event settles between taps how the next one will open. Opening all skips the walk:
// _contents stays empty and one summary shows everything. Closing the popup is what accepts the
// result.
class OpenGiftContentPopupView final : public DynamicPopup {
public:
    void Describe(Fields& fields) override {
        DynamicPopup::Describe(fields);
        fields.Required("animator", _animator);
        fields.Required("next", _next);
        fields.Required("remaining", _remaining);
        fields.Required("normalAnchor", _normalAnchor);
        fields.Required("bigAnchor", _bigAnchor);
        fields.Required("summary", _summary);
        fields.Required("allSummary", _allSummary);
    }

    void Expose(Methods& methods) override {
        methods.Add("SetNextGiftContentTypeAnimation", this,
                    &OpenGiftContentPopupView::SetNextGiftContentTypeAnimation);
    }

private:
    // The type that OpenGiftContentPopupController put into the popup's poco; it decides which
    // result is awaited and which trigger starts the animation.
    GiftType Opened() const { return GetPoco<GiftType>(); }

    void OnInstanciated() override {
        _next->OnClick.Add(this, &OpenGiftContentPopupView::OnNextContentClick);
        // The price of a frame is not in its content, so it is looked up by id and the verdict
        // kept for IsEpic. A price equal to the minimum counts as epic.
        _frameFound->Add(this, [this](const userzone::UserZoneItemPoco& frame) {
            _frameIsEpic = frame.price >= _configuration->minimumValuesForEpicOpenAnimationConfiguration.minFrameValue;
        });
        if (Opened() == GiftType::all) {
            _animator->SetTrigger("ToMultiGift");
            _openedAll->Add(this, &OpenGiftContentPopupView::TakeAllGifts);
            TakeAllGifts();
        } else {
            _animator->SetTrigger(Opened() == GiftType::plus ? "ToRedGift" : "ToYellowGift");
            // The result may be in the model before this popup exists, or come later. Hence the
            // listener is added first and the model is asked right after; if nothing is there yet,
            // the notification makes the same call again.
            _redeemed->Add(this, &OpenGiftContentPopupView::TakeGift);
            TakeGift();
        }
    }

    void TakeGift() {
        std::optional<GiftContents> contents = _model->TakeRedeemedGift();
        // Returning before StopIdle keeps the listeners and the idle animation until there is a
        // result.
        if (!contents) return;
        StopIdle();
        _contents = std::move(*contents);
        // A gift that held nothing goes straight to the count; ShowNextContent would throw at
        // index 0.
        if (_contents.empty()) return _animator->SetTrigger("ToFinalCount");
        if (Opened() == GiftType::plus) {
            // Only a plus gift ends in a summary. It gets the whole list now, before the walk
            // starts.
            _animator->SetBool("HasSummary", true);
            _summary->Init(_contents);
        }
        ShowNextContent();
    }

    void TakeAllGifts() {
        const std::optional<OpenAllGiftsResponseVo> result = _model->TakeOpenedAllGifts();
        if (!result) return;
        StopIdle();
        _allSummary->Init(*result);
        _sendEvent->Fire(marketing::EventsNames::PopupPurchaseCompletedOpen);
    }

    /// Whatever arrives from now on is for the next popup.
    void StopIdle() {
        // Both are removed, whichever was added, so a result that comes later cannot restart a
        // popup that already has its own.
        _redeemed->RemoveAll(this);
        _openedAll->RemoveAll(this);
        _enableUi->Fire();
        _animator->SetTrigger("StopIdle");
    }

    // True for an empty list too, as 0 equals 0, so a popup without contents announces the final
    // count.
    bool HasShownAll() const { return _nextIndex == _contents.size(); }

    void ShowNextContent() {
        // From here on _nextIndex points at the content after the one on show. The remaining
        // number and the look-ahead below rely on that: with three contents, the first reveal
        // leaves it at 1 and the text reads "2".
        const ContentPoco& content = _contents.at(_nextIndex++);
        const TemplateName* prefab = _configuration->giftContentPrefabConfiguration.Of(content.contentType);
        if (prefab) {
            // The first content goes to the normal anchor whatever it is, since _nextIsEpic is
            // still false when it is created.
            _shown = _contentViews.Create(content, AbDynamicSceneInfo{{*prefab}, ModuleType::GiftZone},
                                          _nextIsEpic ? _bigAnchor : _normalAnchor);
        } else {
            Log::Error("Cannot find a gift content type. ContentType: {}", static_cast<int>(content.contentType));
            // The index has moved on all the same, so a content without a prefab leaves its place
            // empty and the next tap carries on.
            _shown = nullptr;
        }
        _remaining->SetText(std::to_string(_contents.size() - _nextIndex));
        // The price of a coming frame is asked for one content ahead, so that the answer has the
        // length of this reveal to arrive before IsEpic needs it.
        if (!HasShownAll() && _contents[_nextIndex].contentType == ContentType::frame)
            _findFrame->Fire(_contents[_nextIndex].id);
    }

    /// The animator is told twice what comes next: at the end of a reveal, to hint at it, and at the tap, to play it.
    void AnnounceNext() {
        _animator->SetTrigger(HasShownAll() ? "ToFinalCount" : _nextIsEpic ? "ToEpicOpen" : "ToNormalOpen");
    }

    // Called by an animation event. The verdict is stored because the tap uses it again, for the
    // trigger, the sound and the anchor.
    void SetNextGiftContentTypeAnimation() {
        _nextIsEpic = !HasShownAll() && IsEpic(_contents[_nextIndex]);
        AnnounceNext();
    }

    void OnNextContentClick() {
        if (_shown) _shown->GetNode().Destroy();
        // This must come before ShowNextContent, which moves the index. With two contents and one
        // shown, the index is 1 and the second is announced; after the move it would be 2, and the
        // final count would be announced instead.
        AnnounceNext();
        if (HasShownAll()) return;
        // An epic opening gets no sound from here.
        if (!_nextIsEpic) _audio->PlayNextPresentSound();
        ShowNextContent();
    }

    // Skins are epic without a condition, frames by the price looked up earlier, and power-ups
    // from the minimum rarity upwards. Other types open the normal way.
    bool IsEpic(const ContentPoco& content) const {
        switch (content.contentType) {
            case ContentType::skin: return true;
            case ContentType::frame: return _frameIsEpic;
            case ContentType::powerUp:
                return content.rarity >=
                       _configuration->minimumValuesForEpicOpenAnimationConfiguration.minPowerupRarity;
            default: return false;
        }
    }

    void OnClosePopup() override {
        // Accepting redraws the gift zone and stores the balance that the model has kept since the
        // answer, so the player sees the new credits only now.
        _accept->Fire();
        _enableSlots->Fire();
        ClosePopup();
        // Opening all changes the whole zone, so the gifts are asked for again.
        if (Opened() == GiftType::all) _getGifts->Fire();
    }

    Inject<GiftZoneConfiguration> _configuration;
    Inject<GiftZoneModel> _model;
    Inject<IGiftZoneAudioManager> _audio;
    Inject<RedeemSelectedGiftNotification> _redeemed;
    Inject<GiftZoneOpenedAllAccumulatedGiftsNotification> _openedAll;
    Inject<userzone::GetFrameDetailByNameIdAction> _findFrame;
    Inject<userzone::GetFrameDetailByNameIdNotification> _frameFound;
    Inject<EnableUiAction> _enableUi;
    Inject<AcceptGiftAction> _accept;
    Inject<EnableGiftSlotsViewsAction> _enableSlots;
    Inject<GetGiftsAction> _getGifts;
    Inject<marketing::SendDataEventAction> _sendEvent;
    FromCommonAssetBundles<GiftContentView> _contentViews;

    Handle<Animator> _animator;
    Handle<Button> _next;
    Handle<Text> _remaining;
    Handle<Node> _normalAnchor;
    Handle<Node> _bigAnchor;
    Handle<MultiGiftSummaryView> _summary;
    Handle<AllGiftRedeemedView> _allSummary;

    GiftContents _contents;
    std::size_t _nextIndex = 0;
    // Null when the current content has no prefab, which is why the tap checks it.
    Handle<GiftContentView> _shown;
    bool _nextIsEpic = false;
    bool _frameIsEpic = false;
};
PLEXO_COMPONENT(OpenGiftContentPopupView);

}  // namespace
}  // namespace plexo::social
