#include "engine/scene/installer.h"
#include "rewards/bar/credits_game_bar_view.h"
#include "rewards/bar/gamification_bar_view.h"
#include "rewards/levelup/redeem_level_up_controller.h"

namespace plexo::rewards {
namespace {

/// Passes an action on to one method of the user model.
template <auto kMethod>
class UserModelController final {
public:
    void Execute() { ((*_user).*kMethod)(); }

private:
    Inject<IUserModel> _user;
};

class SetUserCreditsWithAnimationController final {
public:
    void Execute(Long credits) { _user->SetCreditsWithAnimation(credits); }

private:
    Inject<IUserModel> _user;
};

}  // namespace

class GamificationBarInstaller final : public Installer {
public:
    void Describe(Fields& fields) override { fields.Required("configuration", _configuration); }

    void InstallBindings(Container& container) override {
        container.BindValue(_configuration);
        container.BindHandler<GetCreditsFromUserModelAction, UserModelController<&IUserModel::NotifyModelCredits>>();
        container.BindHandler<GetNormalizedXpsAction, UserModelController<&IUserModel::NotifyNormalizedXps>>();
        container.BindHandler<StopCollectAnimationAction, UserModelController<&IUserModel::StopCollectAnimation>>();
        container.BindHandler<SetUserCreditsWithAnimationAction, SetUserCreditsWithAnimationController>();
    }

private:
    GamificationBarConfiguration _configuration;
};
PLEXO_COMPONENT(GamificationBarInstaller);

/// On the root of a scene with a bar: lets all that the scene makes inject the bar and its credits.
class UiPresentationLayerInstaller : public Installer {
public:
    void InstallBindings(Container& container) override {
        container.BindReference(*GetNode().GetComponentInChildren<GamificationBarView>(true));
        container.BindReference(*GetNode().GetComponentInChildren<CreditsGameBarView>(true));
    }
};
PLEXO_COMPONENT(UiPresentationLayerInstaller);

/// The same for a world, where a level-up is redeemed with no room to adjust.
class UiLobbyWorldsPresentationLayerInstaller final : public UiPresentationLayerInstaller {
public:
    void InstallBindings(Container& container) override {
        UiPresentationLayerInstaller::InstallBindings(container);
        container.BindHandler<RedeemLevelUpAction, RedeemLevelUpController>();
    }
};
PLEXO_COMPONENT(UiLobbyWorldsPresentationLayerInstaller);

}  // namespace plexo::rewards
