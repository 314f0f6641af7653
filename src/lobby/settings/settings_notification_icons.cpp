// When the menu's button, and the daily-bonus and events entries inside it, are marked as having news.
#include "events/presentation/events_model.h"
#include "lobby/settings/settings_bindings.h"
#include "lobby/settings/settings_signals.h"
#include "push/push_signals.h"
#include "rewards/daily_bonus/daily_bonus_model.h"

namespace plexo::lobby {
namespace {

// The state that the controllers below share. Both flags start as seen, so there is no mark until
// a signal reports something unseen.
struct SettingsNotificationIconModel {
    bool pinoraNotificationSeen = true;
    bool eventsNotificationSeen = true;

    // One unseen item is enough: with the daily bonus unseen and the events seen, the mark is
    // still due.
    bool HasToShowSettingsNotificationIcon() const { return !pinoraNotificationSeen || !eventsNotificationSeen; }
};

class SetPinoraNotificationSeenController final : public Object {
public:
    // Just stores the flag. Unlike the events' controller it sends no notification, so a mark on
    // display is not taken away from here.
    void Execute(Bool seen) { _model->pinoraNotificationSeen = seen; }

private:
    Inject<SettingsNotificationIconModel> _model;
};

class SetEventsNotificationSeenController final : public Object {
public:
    void Execute(Bool seen) {
        _model->eventsNotificationSeen = seen;
        // The mark belongs to both kinds of news, so seen events remove it only if the daily bonus
        // is seen as well.
        if (!_model->HasToShowSettingsNotificationIcon()) _disableIcons->Fire();
    }

private:
    Inject<SettingsNotificationIconModel> _model;
    Inject<DisableSettingsIconsNotification> _disableIcons;
};

// Answers a view that asks whether to show its mark, as the open button does when it starts. With
// nothing unseen there is no answer at all, and the view keeps the state it has.
class SetSettingsIconController final : public Object {
public:
    void Execute() {
        if (_model->HasToShowSettingsNotificationIcon()) _showIcon->Fire();
    }

private:
    Inject<SettingsNotificationIconModel> _model;
    Inject<ShowSettingsIconNotification> _showIcon;
};

/// Opening the menu counts as seeing the news; the inner marks stay for as long as something waits.
class SetInsideSettingsIconsController final : public Object {
public:
    void Execute() {
        *_model = {};
        // The inner marks are read from the daily bonus and the events themselves, not from the
        // flags just reset, so the reset cannot hide something that still waits.
        const InsideSettingsIconsPoco icons{.isPinoraPending = _dailyBonus->IsPending(),
                                            .isNewEventNotSeen = _events->IsNewEventNotSeen()};
        if (icons.isPinoraPending) _acknowledge->Fire("daily-bonus");
        // Fired also when both values are false, so that listeners can clear marks from an earlier
        // opening.
        _setIcons->Fire(icons);
    }

private:
    Inject<SettingsNotificationIconModel> _model;
    Inject<rewards::IDailyBonusModel> _dailyBonus;
    Inject<events::IEventsModel> _events;
    Inject<push::SendAckAction> _acknowledge;
    Inject<SetInsideSettingsIconsNotification> _setIcons;
};

}  // namespace

void BindSettingsNotificationIcons(Container& container) {
    container.Bind<SettingsNotificationIconModel>();
    container.BindHandler<SetPinoraNotificationSeenAction, SetPinoraNotificationSeenController>();
    container.BindHandler<SetEventsNotificationSeenAction, SetEventsNotificationSeenController>();
    container.BindHandler<SetSettingsIconAction, SetSettingsIconController>();
    container.BindHandler<SetInsideSettingsIconsAction, SetInsideSettingsIconsController>();
}

}  // namespace plexo::lobby
