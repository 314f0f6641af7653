#pragma once

#include "app/ui/base_buttons.h"
#include "games/videobingo/bonus/bonus_views.h"
#include "games/videobingo/bonus/selection/item_view_value.h"

namespace plexo::games::videobingo {

struct SelectionItemConfig : AssetBundleSceneInfo {
    Vec2 position;
    Asset<Sound> idle;
    Asset<Sound> select;
    Asset<Sound> exit;
    Asset<Sound> win;
    Float exitDuration = 3;
    Float ghostDuration = 0.5f;

    void Describe(Fields& fields);
};

/// One item of a selection's board. Each of its animations plays when its node is shown, and ends in an event.
class SelectionItemBonusView : public DynamicMono<SelectionItemConfig> {
public:
    using Callback = std::function<void()>;

    Event<> OnPressed;

    void Describe(Fields& fields) override;
    /// The callback ends the reveal of a prize, an exit or a ghost, unless it is cancelled.
    void Play(const ItemViewValue& value, Callback callback);
    /// A prize that is being revealed jumps to its final look.
    virtual void CancelAnimation();
    void SetInputActive(bool active);
    /// For good: the item is never picked by a touch, whatever its template holds.
    void KeepTouchOff();
    bool IsIdle() const { return _value.itemState == ItemState::Idle; }
    void ExecuteIdle();

protected:
    virtual void PlayWinAnimation(Callback callback);
    virtual void PlayExit(Callback callback);
    virtual void PlayGhost(Callback callback);
    virtual void PlayAlreadyWon();
    virtual void Celebrate(Callback then);
    virtual const Asset<Sound>& WinSound() const { return Configuration().win; }

    /// The item opens.
    void PlaySelected(Callback then);
    void ShowExit();
    /// Shows an animation until its event.
    void Run(const Handle<AnimatorOnEndedView>& animation, Callback then);

    ItemViewValue _value;
    Handle<AnimatorOnEndedView> _idleAnimation;
    Handle<AnimatorOnEndedView> _winAnimation;
    Handle<Node> _winState;

private:
    void Awake() override;
    void Reset();
    void WriteAmount(Text& text) const;

    Inject<ISoundManagerForViews> _sounds;
    Inject<ZurParser> _zur;
    Inject<SelectionBonusUpdateCurrentWonAction> _updateCurrentWon;
    Handle<AnimatorOnEndedView> _selectedAnimation;
    Handle<Node> _ghostState;
    Handle<Node> _exitState;
    /// What a ghost shows in place of a prize when it hid an exit.
    Handle<Node> _ghostExit;
    Handle<Node> _ghostPrize;
    Handle<Text> _ghostText;
    Handle<Text> _winText;
    std::vector<Handle<Text>> _textOptional;
    Handle<BaseUIButtonMonobehaviour> _button;
    bool _takesTouch = true;
    bool _playingWinAnimation = false;
};

}  // namespace plexo::games::videobingo
