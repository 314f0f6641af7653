/*
 * Shows one slot of the gift zone as empty, locked or holding a gift that can be opened.
 * GiftSlotView::Show clears the previous state, then picks the new one from the unlock time and
 * the gift's type. A locked slot reveals its countdown after a configured delay, and the
 * countdown's end requests the slots anew. Touching an open gift hands a copy of it to
 * OnTouchHandler.
 */
#include "social/gifts/presentation/gift_slot_view.h"

#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "foundation/show_remaining_time.h"
#include "managers/assetbundles/asset_bundle_manager.h"
#include "managers/scenes/task_manager.h"
#include "social/gift_zone_signals.h"
#include "userzone/user_zone_configuration.h"

namespace plexo::social {

using GiftEnums::GiftType;

/// A gift that can be opened, and who sent it.
class GiftSlotStateView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("photo", _photo);
        fields.Required("nick", _nick);
    }

    void Show(const GiftSlotPoco& gift) {
        _nick->SetPlainText(gift.senderNick);
        const std::string& skin = gift.senderCurrentSkin;
        // A skin takes precedence over the avatar. With neither, the look is empty and the photo
        // is switched off.
        const std::string& look = skin.empty() ? gift.senderCurrentAvatar : skin;
        // No picture is better than the last sender's.
        _photo->SetEnabled(!look.empty() && _bar->LookOf(skin).Show(*_packages, look, *_photo));
        GetNode().SetActive(true);
    }

private:
    Inject<IAssetBundleManager> _packages;
    Inject<userzone::AvatarOnGamificationBarConfiguration> _bar;
    Handle<Image> _photo;
    Handle<Text> _nick;
};
PLEXO_COMPONENT(GiftSlotStateView);

/// Asks for the slots again when its time is up.
class BlockedSlotTimerStateView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("text", _text);
        fields.Required("normal", _normal);
        fields.Required("plus", _plus);
        fields.Required("empty", _empty);
    }

    void Show(GiftType type, Long unlockTimeMillis) {
        _normal->SetActive(type == GiftType::common);
        _plus->SetActive(type == GiftType::plus);
        _empty->SetActive(type == GiftType::none);
        // The unlock time is kept in milliseconds and the countdown takes seconds.
        _countdown.Configure(_text, static_cast<double>(unlockTimeMillis) / 1000, 0,
                             ShowRemainingTime::Mode::HoursMinutesAndSeconds);
        GetNode().SetActive(true);
    }

    void Hide() {
        // Stopped before hiding, so that a slot no longer locked does not request the slots when
        // the old time runs out.
        _countdown.Stop();
        GetNode().SetActive(false);
    }

private:
    void OnLoaded() override {
        // Registered once on loading. Doing it in Show would add a handler, and thus a request,
        // for each time the slot is shown.
        _countdown.OnEndedHandler.Add(this, [this] {
            Log::Info("Timer ended requesting");
            _tasks->ExecuteTaskInmediately(SignalContainer(_getGifts));
        });
    }

    Inject<ITaskManager> _tasks;
    Inject<GetGiftsAction> _getGifts;
    ShowRemainingTime _countdown;
    Handle<Text> _text;
    Handle<Node> _normal;
    Handle<Node> _plus;
    Handle<Node> _empty;
};
PLEXO_COMPONENT(BlockedSlotTimerStateView);

void GiftSlotView::Describe(Fields& fields) {
    fields.Required("button", _button);
    fields.Required("empty", _empty);
    fields.Required("blocked", _blocked);
    fields.Required("normal", _normal);
    fields.Required("plus", _plus);
}

void GiftSlotView::OnLoaded() {
    // The handler gets its own copy, which stays the same even if Show replaces _gift meanwhile.
    _button->OnClick.Add(this, [this] { OnTouchHandler.Fire(GiftSlotPoco(_gift)); });
}

void GiftSlotView::Show(const GiftSlotPoco& gift) {
    _gift = gift;
    // A countdown still waiting for the earlier gift must not appear over the new state.
    _delay.Stop();
    _blocked->Hide();
    _normal->GetNode().SetActive(false);
    _plus->GetNode().SetActive(false);

    // Whole seconds, so that the answer to a countdown's end never starts another for a last few milliseconds.
    const Long unlockSecond = gift.unlockTimeMillis / 1000;
    // An unlock time of 61900 ms counts as second 61: at 60.5 the slot is locked, at 61.2 it is
    // open.
    const bool isLocked = _clock->RealTime() < static_cast<double>(unlockSecond);
    const bool hasGift = gift.type != GiftType::none;
    _empty->SetActive(!isLocked && !hasGift);
    // A locked slot may already hold a gift, but it cannot be touched until it is shown again as
    // open.
    _button->SetEnabled(!isLocked && hasGift);
    if (isLocked)
        _delay = _routines->StartCoroutine(this, ShowCountdown());
    else if (hasGift)
        (gift.type == GiftType::plus ? _plus : _normal)->Show(gift);
}

// Until the delay is over, a locked slot shows none of its states. Reading _gift after the wait is
// sound because Show stops this routine before starting another.
Routine GiftSlotView::ShowCountdown() {
    co_await Wait::Seconds(_configuration->chargingPopUpTime);
    _blocked->Show(_gift.type, _gift.unlockTimeMillis);
}
PLEXO_COMPONENT(GiftSlotView);

}  // namespace plexo::social
