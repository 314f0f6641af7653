// The profile beside the portrait.
#include <algorithm>

#include "app/popups/window_to_window.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "foundation/show_remaining_time.h"
#include "foundation/zur_parser.h"
#include "rewards/powerups/power_up_signals.h"
#include "server/session/user_signals.h"
#include "userzone/presentation/user_zone_view.h"
#include "userzone/user_detail_signals.h"

namespace plexo::userzone {
namespace {

constexpr char kDefaultPowerUpTimeText[] = "-- : --";

/// The help buttons. At most one callout is open.
class UserZoneStatsView final : public UserZoneView {
public:
    void Describe(Fields& fields) override {
        fields.Required("helpButtons", _helpButtons);
        fields.Required("callouts", _callouts);
        if (_helpButtons.size() != _callouts.size()) fields.Fail("each help button needs one callout");
    }

private:
    void Wire() override {
        for (std::size_t index = 0; index < _helpButtons.size(); ++index) {
            OnPress(_helpButtons[index], [this, own = _callouts[index]] {
                for (const Handle<Node>& each : _callouts) each->SetActive(each == own && !each->IsActiveSelf());
            });
        }
    }

    std::vector<Handle<Button>> _helpButtons;
    std::vector<Handle<Node>> _callouts;
};
PLEXO_COMPONENT(UserZoneStatsView);

class UserZoneStatsHeaderView final : public UserZoneView {
public:
    void Describe(Fields& fields) override {
        fields.Required("nick", _nick);
        fields.Required("canEdit", _canEdit);
        fields.Required("waitForEdit", _waitForEdit);
        fields.Required("days", _days);
        fields.Required("level", _level);
        fields.Required("bar", _bar);
        fields.Required("experience", _experience);
    }

private:
    void Wire() override {
        On<UpdatedUserZoneNickNotification>([this](const std::string& nick) { _nick->SetPlainText(nick); });
        On<ChangeNickIsAllowedNotification>([this] { SetNickCanBeChanged(true); });
        On<ChangeNickIsNotAllowedNotification>([this] { SetNickCanBeChanged(false); });
        On<UpdateDaysToChangeNickNotification>([this](const std::string& days) { _days->SetText(days); });
        On<UpdatedExperienceUserZoneNotification>(this, &UserZoneStatsHeaderView::SetExperience);
    }

    void SetNickCanBeChanged(bool allowed) {
        _canEdit->SetActive(allowed);
        _waitForEdit->SetActive(!allowed);
    }

    void SetExperience(const UserExperiencePoco& experience) {
        const auto earned = static_cast<float>(experience.currentXps);
        const auto needed = static_cast<float>(experience.xpsNextLevel);
        const float fraction = earned <= 0 ? 0 : earned >= needed ? 1 : earned / needed;
        _bar->SetFillAmount(fraction);
        _experience->SetText(fmt::format("{}/100", static_cast<int>(fraction * 100)));
        _level->SetText(std::to_string(experience.level));
    }

    Handle<Text> _nick;
    Handle<Node> _canEdit;
    Handle<Node> _waitForEdit;
    Handle<Text> _days;
    Handle<Text> _level;
    Handle<Image> _bar;
    Handle<Text> _experience;
};
PLEXO_COMPONENT(UserZoneStatsHeaderView);

class UserZoneStatsEconomyView final : public UserZoneView {
public:
    void Describe(Fields& fields) override {
        fields.Required("credits", _credits);
        fields.Required("tickets", _tickets);
        fields.Required("powerUpTime", _powerUpTime);
        fields.Required("creditsButton", _creditsButton);
        fields.Required("ticketsButton", _ticketsButton);
    }

private:
    void Wire() override {
        On<UpdateCreditsNotification>([this](Long credits) {
            _zur->SetFormattedText(*_credits, credits, _zur->Types().common.userZone.credits);
        });
        On<UpdateTicketsNotification>([this](Long tickets) {
            _zur->SetFormattedText(*_tickets, tickets, _zur->Types().common.userZone.tickets);
        });
        On<rewards::ActivePowerUpNotification>([this](const rewards::PowerUpResponseVo& powerUp) {
            _countdown.Configure(_powerUpTime, powerUp.expiresTimeInSeconds, powerUp.alertTimeInSeconds,
                                 ShowRemainingTime::Mode::MinutesAndSeconds);
        });
        _powerUpTime->SetText(kDefaultPowerUpTimeText);
        _countdown.OnEndedHandler.Add(this, [this] { _powerUpTime->SetText(kDefaultPowerUpTimeText); });

        OnPress(_creditsButton, [this] { OpenShop(shop::UserZoneProductType::Credits); });
        OnPress(_ticketsButton, [this] { OpenShop(shop::UserZoneProductType::Tickets); });
    }

    void OnDestroy() override { _countdown.Stop(); }

    void OpenShop(shop::UserZoneProductType product) {
        Fire<OpenWindowFromWindowAction>(ReturnConditions{
            .origin = PlexoWindow::UserZone,
            .destination = PlexoWindow::Shop,
            .hasToReturn = true,
            .additionalInfo = {shop::ShopPositionPreset::Offers, shop::ShopAccessZones::UserZone, product},
        });
    }

    ShowRemainingTime _countdown;
    Inject<ZurParser> _zur;
    Handle<Text> _credits;
    Handle<Text> _tickets;
    Handle<Text> _powerUpTime;
    Handle<Button> _creditsButton;
    Handle<Button> _ticketsButton;
};
PLEXO_COMPONENT(UserZoneStatsEconomyView);

}  // namespace
}  // namespace plexo::userzone
