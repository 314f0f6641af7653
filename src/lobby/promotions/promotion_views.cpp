// The banner carousel, the promotion's popup, and the feature's installer.
#include "account/facebook/facebook_signals.h"
#include "app/popups/dynamic_game_object.h"
#include "engine/animation/tweens.h"
#include "engine/graphics/image.h"
#include "engine/scene/installer.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "foundation/dynamic_mono.h"
#include "foundation/global_constants.h"
#include "foundation/view_factory.h"
#include "lobby/promotions/promotions.h"
#include "managers/assetbundles/ab_download_manager.h"
#include "managers/routines/coroutine_manager.h"
#include "managers/scenes/scenes_manager.h"
#include "marketing/marketing_signals.h"
#include "rewards/bono4h/bono4h_signals.h"

namespace plexo::lobby {
namespace {

/// What a banner and a popup both show.
struct PromotionFace {
    Handle<Text> header;
    Handle<Text> body;
    Handle<Image> background;

    // Adds to the owner's own list of fields, so a view that holds a face must not reuse the names
    // "header", "body" or "background".
    void Describe(Fields& fields) {
        fields.Required("header", header);
        fields.Required("body", body);
        fields.Required("background", background);
    }

    void Show(const std::string& headerText, const std::string& bodyText, const Asset<Sprite>& image) const {
        header->SetText(headerText);
        body->SetText(bodyText);
        background->SetSprite(image);
    }
};

/// Made by the carousel, which gives it the place where it first stands.
class PromotionBannerView final : public DynamicMono<Vec2, AbDynamicSceneInfo> {
public:
    void Describe(Fields& fields) override {
        _face.Describe(fields);
        fields.Required("button", _button);
    }

    void SetViewValue(const PromotionBannerViewValue& value) {
        _face.Show(value.header, value.body, value.bannerImage);
        _popup = value.popupViewValue;
    }

    void SetPosition(Vec2 position) {
        // A slide still running would go on moving the banner away from the place it is given
        // here, so it is ended first.
        _move.Kill();
        GetNode().SetLocalPosition(position);
    }

    void MoveTo(Vec2 position, float seconds) { _move = _tweens->MoveLocal(this, GetNode(), position, seconds); }
    void SetInteractable(bool interactable) { _button->SetInteractable(interactable); }

private:
    void OnInitialize() override {
        SetPosition(Params());
        _button->OnClick.Add(this, &PromotionBannerView::OpenPromotionPopup);
    }

    void OpenPromotionPopup() {
        // value() throws when no promotion has been set. The second banner has none until its
        // first turn, and ShowFirst keeps it from being interactable until then.
        _reportTap->Fire(_popup.value().imageName);
        _openPopup->Fire(_popup.value());
    }

    Inject<Tweens> _tweens;
    Inject<marketing::SendInAppBannerOpenEventAction> _reportTap;
    Inject<OpenPromotionPopupAction> _openPopup;
    PromotionFace _face;
    Handle<Button> _button;
    std::optional<PromotionPopupViewValue> _popup;
    Tween _move;
};
PLEXO_COMPONENT(PromotionBannerView);

/// Two banners take turns in the centre: one slides out to the left as the other comes in from the right.
class PromotionBannersMediator final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("carousel", _carousel);
        fields.Required("content", _parentContent);
        fields.Required("left", _leftReference);
        fields.Required("centre", _centralReference);
        fields.Required("right", _rightReference);
    }

private:
    void Start() override {
        // The carousel starts hidden and is shown when a list with promotions comes. Listening
        // starts before the request is fired, because the answer is the published list sent again
        // at once, without a call to the server; the other way round it would be missed.
        _carousel->SetActive(false);
        _updated->Add(this, &PromotionBannersMediator::UpdatePromotions);
        _getPromotions->Fire();
    }

    void UpdatePromotions(const PromotionList& promotions) {
        _promotions = promotions;
        if (promotions.empty()) {
            // The routine uses both banners and divides by the list's size, so it must stop before
            // the banners are destroyed and while the list is empty.
            _sliding.Stop();
            _carousel->SetActive(false);
            return DiscardPool();
        }
        // With no slide to come, nothing else would replace a banner that has been withdrawn.
        if (!_shown) {
            BuildPool();
        } else if (promotions.size() == 1 && !_sliding) {
            ShowFirst();
        }
        _carousel->SetActive(true);
        // A running slide is left alone and takes its next promotion from the new list. For a
        // single promotion the routine ends without a move, so a later, longer list can start a
        // new one.
        if (!_sliding) _sliding = _routines->StartCoroutine(this, Slide());
    }

    void BuildPool() {
        const AbDynamicSceneInfo& banner = _configuration->GetBannerPrefabConfig(_scenes->GetCurrentScene());
        Handle<PromotionBannerView> first = _banners.Create(_centralReference->LocalPosition(), banner, _parentContent);
        _waiting = _banners.Create(_rightReference->LocalPosition(), banner, _parentContent);
        // Set once both banners are made, since UpdatePromotions takes _shown as the sign that the
        // pool exists.
        _shown = first;
        _shown->GetNode().SetName("Banner0");
        _waiting->GetNode().SetName("Banner1");
        ShowFirst();
    }

    void DiscardPool() {
        // The loop goes over pointers to the members, so that the handles themselves are cleared
        // and the next list with promotions builds a new pool.
        for (Handle<PromotionBannerView>* banner : {&_shown, &_waiting}) {
            if (*banner) (*banner)->GetNode().Destroy();
            *banner = {};
        }
    }

    // Puts both banners back to the starting state: the first promotion in the centre, the other
    // banner parked on the right and deaf to taps. It needs a pool and a list that is not empty.
    void ShowFirst() {
        _index = 0;
        _shown->SetViewValue(_promotions.front());
        _shown->SetPosition(_centralReference->LocalPosition());
        _shown->SetInteractable(true);
        _waiting->SetPosition(_rightReference->LocalPosition());
        _waiting->SetInteractable(false);
    }

    Routine Slide() {
        using namespace GlobalConstants::Promotions;
        // The size is looked at before the wait, not after it. If the list shrinks from three to
        // one meanwhile, one more slide still runs, brings in the promotion that is left, and then
        // the loop ends.
        while (_promotions.size() > 1) {
            co_await Wait::Seconds(kTimeBetweenMoves);
            _shown->MoveTo(_leftReference->LocalPosition(), kTranslationDuration);
            _shown->SetInteractable(false);
            // From here _shown is the banner about to come in and _waiting the one on its way out.
            // On the next turn they change places again, and the one that left is put back on the
            // right before it enters.
            std::swap(_shown, _waiting);

            // The remainder also fits an old index to a shorter list: index 4 with a new list of
            // three gives (4 + 1) % 3 = 2.
            _index = (_index + 1) % _promotions.size();
            _shown->SetViewValue(_promotions[_index]);
            _shown->SetPosition(_rightReference->LocalPosition());
            _shown->MoveTo(_centralReference->LocalPosition(), kTranslationDuration);
            _shown->SetInteractable(true);
        }
    }

    Inject<UpdatePromotionsNotification> _updated;
    Inject<GetPromotionsAction> _getPromotions;
    Inject<ICoroutineManager> _routines;
    Inject<IScenesManager> _scenes;
    Inject<PromotionsConfiguration> _configuration;
    FromCommonAssetBundles<PromotionBannerView> _banners;
    Handle<Node> _carousel;
    Handle<Node> _parentContent;
    Handle<Node> _leftReference;
    Handle<Node> _centralReference;
    Handle<Node> _rightReference;
    Handle<PromotionBannerView> _shown;
    Handle<PromotionBannerView> _waiting;
    PromotionList _promotions;
    std::size_t _index = 0;
    RoutineHandle _sliding;
};
PLEXO_COMPONENT(PromotionBannersMediator);

// Shows one promotion and reports how it was left. The button is usable when it has an action and
// downloads have finished; for two destinations an answer from elsewhere then decides whether it
// stays.
class PromotionPopupView final : public DynamicPopup {
public:
    void Describe(Fields& fields) override {
        DynamicPopup::Describe(fields);
        _face.Describe(fields);
        fields.Required("button", _button);
        fields.Required("buttonText", _buttonText);
    }

private:
    // The type must be the one PromotionPopupRequest stores as the poco.
    const PromotionPopupViewValue& Value() const { return GetPoco<PromotionPopupViewValue>(); }

    void OnConstructed() override {
        const PromotionPopupButtonPoco& button = Value().button;
        _face.Show(Value().header, Value().body, Value().popupImage);
        // What the button leads to may be in a package that has not arrived yet.
        const bool usable = button.buttonAction != PromotionAction::None && _downloads->HasFinishedDownloading();
        ShowButton(usable);
        // With the button hidden, no click handler is added and no question is asked, so the popup
        // can be left just by closing it.
        if (!usable) return;

        _buttonText->SetText(button.text);
        _button->OnClick.Add(this, [this] { Leave(true); });
        // The button is already visible here and the answer corrects it. Someone already logged in
        // to Facebook has nothing to connect, so true hides the button; for GotoVelmaro it is the
        // reverse, and false hides it. Listening comes before asking, so an answer given during
        // Fire is not lost.
        if (button.buttonAction == PromotionAction::GotoFacebook) {
            _loggedIntoFacebook->Add(this, &PromotionPopupView::OnFacebookAnswer);
            _askFacebook->Fire();
        } else if (button.buttonAction == PromotionAction::GotoVelmaro) {
            _bono4HIsActive->Add(this, &PromotionPopupView::OnBono4HAnswer);
            _askBono4H->Fire();
        }
    }

    void OnFacebookAnswer(Bool loggedIn) {
        // One answer is enough; later notifications no longer change the button of this popup.
        _loggedIntoFacebook->Remove(this, &PromotionPopupView::OnFacebookAnswer);
        ShowButton(!loggedIn);
    }

    void OnBono4HAnswer(Bool active) {
        _bono4HIsActive->Remove(this, &PromotionPopupView::OnBono4HAnswer);
        ShowButton(active);
    }

    void ShowButton(bool shown) { _button->GetNode().SetActive(shown); }
    void OnClosePopup() override { Leave(false); }

    void Leave(bool byTheButton) {
        // The flag is set on a copy, as the popup's own value is read-only. The click is fired
        // first, then the report with the same flag, and the popup closes last, while value stays
        // valid as a local.
        PromotionPopupViewValue value = Value();
        value.button.buttonClicked = byTheButton;
        if (byTheButton) _buttonClicked->Fire(value.button);
        _report->Fire(value);
        ClosePopup();
    }

    Inject<IAbDownloadManager> _downloads;
    Inject<account::GetUserLoggedIntoFacebookAction> _askFacebook;
    Inject<account::UserLoggedIntoFacebookNotification> _loggedIntoFacebook;
    Inject<rewards::GetBono4HIsActiveAction> _askBono4H;
    Inject<rewards::Bono4HIsActiveNotification> _bono4HIsActive;
    Inject<PromotionButtonClickedAction> _buttonClicked;
    Inject<SendPromotionMarketingEventAction> _report;
    PromotionFace _face;
    Handle<Button> _button;
    Handle<Text> _buttonText;
};
PLEXO_COMPONENT(PromotionPopupView);

// Brings the feature together in one container. The two configurations are bound as values because
// the carousel and the popup controllers inject them, and BindPromotionList supplies the handler
// that answers the carousel's first request.
class PromotionsInstaller final : public Installer {
    void Describe(Fields& fields) override {
        fields.Required("configuration", _configuration);
        fields.Required("referralUser", _referralUser);
    }

    void InstallBindings(Container& container) override {
        container.BindValue(_configuration);
        container.BindValue(_referralUser);
        BindPromotionList(container);
        BindPromotionPopups(container);
        BindSocialPromos(container);
    }

    PromotionsConfiguration _configuration;
    ReferralUserConfiguration _referralUser;
};
PLEXO_COMPONENT(PromotionsInstaller);

}  // namespace
}  // namespace plexo::lobby
