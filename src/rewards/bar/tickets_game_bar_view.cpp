/*
 * Shows the player's tickets and counts them up when some are collected. A collect signal starts a
 * tween that writes each amount on its way, while an update or a stop signal goes to Settle, which
 * ends the tween and shows the amount given.
 */
#include "engine/animation/tweens.h"
#include "engine/text/text.h"
#include "foundation/zur_parser.h"
#include "rewards/bar/gamification_bar_configuration.h"
#include "server/session/user_model.h"
#include "server/session/user_signals.h"

namespace plexo::rewards {

class TicketsGameBarView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("amount", _amount);
        fields.Required("collectAnimation", _collectAnimation);
    }

private:
    void Awake() override {
        _updated->Add(this, &TicketsGameBarView::Settle);
        _collected->Add(this, &TicketsGameBarView::Collect);
        _collectStopped->Add(this, &TicketsGameBarView::Settle);

        // Tickets that the model knew before the bar woke are drawn here. Otherwise the text waits
        // for the first signal.
        if (_user->Tickets() != IUserModel::kValueNotInitialized) Show(_user->Tickets());
    }

    void Collect(Long from, Long to) {
        // A bar that is off takes the final amount at once, with no count or animation.
        if (!IsActiveAndEnabled()) return Settle(to);
        // Two counts at once would both write to the same text. The new one starts at the given
        // amount, not at the one on show.
        _count.Kill();
        _collectAnimation->SetActive(true);
        _count = _tweens->Count(this, from, to, _configuration->collectAnimationTime, [this](Long now) { Show(now); })
                     .SetEase(Ease::Linear)
                     .SetUnscaled()
                     .OnComplete([this] { _collectAnimation->SetActive(false); });
    }

    /// A count that went on would end on an amount that is no longer true.
    void Settle(Long tickets) {
        _count.Kill();
        // Hidden here and not left to the count's OnComplete, since Settle also runs when no count
        // does.
        _collectAnimation->SetActive(false);
        Show(tickets);
    }

    void Show(Long tickets) const {
        _zur->SetFormattedText(*_amount, tickets, _zur->Types().common.gamificationBar.tickets);
    }

    Inject<IUserModel> _user;
    Inject<GamificationBarConfiguration> _configuration;
    Inject<ZurParser> _zur;
    Inject<Tweens> _tweens;
    Inject<UpdateTicketsNotification> _updated;
    Inject<UpdateTicketsAnimationNotification> _collected;
    Inject<StopTicketsAnimationNotification> _collectStopped;
    Handle<Text> _amount;
    Handle<Node> _collectAnimation;
    Tween _count;
};
PLEXO_COMPONENT(TicketsGameBarView);

}  // namespace plexo::rewards
