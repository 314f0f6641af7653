// Zolvani's selection: the larger a prize is for the bet, the hotter its celebration.
#include "games/videobingo/bonus/selection/selection_bonus_model.h"
#include "games/videobingo/bonus/selection/selection_mediator.h"
#include "games/videobingo/bonus/selection/zolvani_grades.h"

namespace plexo::games::videobingo {

class ZolvaniBonusModel final : public SelectionBonusModel {
public:
    void Initialize(const std::optional<GameInfoDomainLayerPoco>& restorationInfo, Long currentBet) override {
        // Stored before the base runs. While the bet is still 0, every prize would be graded as
        // mild.
        _currentBet = currentBet;
        SelectionBonusModel::Initialize(restorationInfo, currentBet);
    }

private:
    // Grades by whole bets, with the remainder dropped. With a bet of 10 and thresholds of 5 for
    // medium and 20 for hot, a prize of 49 is 4 bets and mild, 50 is 5 and medium, and 200 is 20
    // and hot.
    WinAnimationType Grade(Long value) const override { return _grades->Of(value, _currentBet); }

    Inject<ZolvaniGrades> _grades;
    Long _currentBet = 0;
};

/// The selection and the thresholds of its celebrations.
struct ZolvaniBonusConfiguration : SelectionBonusConfiguration {
    ZolvaniGrades grades;

    void Describe(Fields& fields) {
        SelectionBonusConfiguration::Describe(fields);
        fields.Required("minPrizeForHotAnimation", grades.minPrizeForHotAnimation);
        fields.Required("minPrizeForMediumAnimation", grades.minPrizeForMediumAnimation);
    }
};

class ZolvaniBonusInstaller final : public SelectionBonusInstaller {
public:
    // Reads its own record under the key that the base uses for its own. The base's Describe is
    // not called, so its record is not filled, and Install must be given this one.
    void Describe(Fields& fields) override { fields.Required("configuration", _zolvani); }
    void InstallBindings(Container& container) override { Install(container, _zolvani); }

private:
    // Reached from Install, once the record and the board are bound. The grades are bound on their
    // own because the model injects them without the configuration, and the model takes the place
    // of the plain one.
    void InstallModels(Container& container) override {
        container.BindValue(_zolvani.grades);
        container.Bind<ZolvaniBonusModel, BaseBonusModel>();
    }

    ZolvaniBonusConfiguration _zolvani;
};
PLEXO_COMPONENT(ZolvaniBonusInstaller);

class ZolvaniBonusBackgroundView final : public BonusBackgroundView {
public:
    void Describe(Fields& fields) override { fields.Required("chef", _chef); }
    void SetChefActive(bool active) { _chef->SetActive(active); }

private:
    Handle<Node> _chef;
};
PLEXO_COMPONENT(ZolvaniBonusBackgroundView);

/// The chef leaves his place to serve each pick.
class ZolvaniBonusSelectionMediator final : public BonusSelectionMediator {
    void PlayItem(const ItemViewValue& item) override {
        // He leaves only for what a pick opens. Ghosts, idle items and prizes already won go by
        // without him.
        if (item.itemState == ItemState::Exit || item.itemState == ItemState::Win) SetChefActive(false);
        BonusSelectionMediator::PlayItem(item);
    }

    void AnimationEnded(const ItemViewValue& item) override {
        // He is back before the end is reported. Were the order turned round, a next item played
        // in answer to that report would send him away, and this line would then bring him back in
        // the middle of it.
        SetChefActive(true);
        BonusSelectionMediator::AnimationEnded(item);
    }

    void CancelAnimations() override {
        BonusSelectionMediator::CancelAnimations();
        // A cancelled reveal never calls back, so AnimationEnded will not bring him back.
        SetChefActive(true);
    }

    void SetChefActive(bool active) {
        Log::Debug("{}", active ? "<color=green>Setting chef true</color>" : "<color=red>Setting chef false</color>");
        // A background of another type makes the cast throw std::bad_cast, so this mediator needs
        // its own background view.
        dynamic_cast<ZolvaniBonusBackgroundView&>(Background()).SetChefActive(active);
    }
};
PLEXO_COMPONENT(ZolvaniBonusSelectionMediator);

class ZolvaniSelectionItemBonusView final : public SelectionItemBonusView {
public:
    void Describe(Fields& fields) override {
        SelectionItemBonusView::Describe(fields);
        fields.Required("winSauceText", _winSauceText);
        fields.Required("ghostSauceText", _ghostSauceText);
        fields.Required("winMedium", _winMedium);
        fields.Required("winHot", _winHot);
    }

private:
    using enum WinAnimationType;
    static constexpr char kSauce[] = "Guacamole";

    void Celebrate(Callback then) override {
        // The base shows the animation's node, and only then is the trigger set on its animator.
        // It also plays the sound, which it gets from WinSound below.
        SelectionItemBonusView::Celebrate(std::move(then));
        _winSauceText->SetText(kSauce);
        const Handle<Animator> animator = _winAnimation->GetNode().GetComponent<Animator>();
        animator->SetTrigger(_value.winAnimation == Hot      ? "Level3"
                             : _value.winAnimation == Medium ? "Level2"
                                                             : "Level1");
        animator->Advance(0);
    }

    const Asset<Sound>& WinSound() const override {
        // A mild prize keeps the sound of the item's configuration; the two higher grades have
        // theirs in this view.
        if (_value.winAnimation == Mild) return SelectionItemBonusView::WinSound();
        return _value.winAnimation == Hot ? _winHot : _winMedium;
    }

    void PlayGhost(Callback callback) override {
        SelectionItemBonusView::PlayGhost(std::move(callback));
        _ghostSauceText->SetText(kSauce);
    }

    void PlayAlreadyWon() override {
        SelectionItemBonusView::PlayAlreadyWon();
        // Written here as well, since a prize already won never passes through Celebrate.
        _winSauceText->SetText(kSauce);
    }

    Handle<Text> _winSauceText;
    Handle<Text> _ghostSauceText;
    Asset<Sound> _winMedium;
    Asset<Sound> _winHot;
};
PLEXO_COMPONENT(ZolvaniSelectionItemBonusView);

}  // namespace plexo::games::videobingo
