// The look in view, and the means to step through skins and to buy.
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "foundation/zur_parser.h"
#include "managers/assetbundles/asset_bundle_manager.h"
#include "userzone/presentation/editor_signals.h"
#include "userzone/presentation/user_zone_view.h"
#include "userzone/user_detail_signals.h"
#include "userzone/user_zone_configuration.h"

namespace plexo::userzone {
namespace {

constexpr double kCalloutSeconds = 5;

/// The look in view, large or small, with the level on its medal if it has one.
class UserZoneLookView final : public UserZoneView {
public:
    void Describe(Fields& fields) override {
        fields.Optional("big", _isBig);
        fields.Required("avatar", _avatar);
        fields.Required("frame", _frame);
        if (fields.Optional("medal", _medal)) fields.Required("level", _level);
    }

private:
    void Wire() override {
        On<UpdateAvatarSpriteNotification>(this, &UserZoneLookView::SetAvatarPicture);
        On<UpdatedCurrentSkinSpriteNotification>(
            [this](const UpdateCurrentSkinSpritePoco& skin) { SetSkinPicture(skin.skinNameId); });
        On<UpdatedCurrentFrameUserZoneNotification>(this, &UserZoneLookView::SetFrame);
        On<UpdateFrameSpriteNotification>(this, &UserZoneLookView::SetFrame);
        On<UpdatedExperienceUserZoneNotification>([this](const UserExperiencePoco& experience) {
            if (_level) _level->SetText(std::to_string(experience.level));
        });
    }

    void SetAvatarPicture(const std::string& nameId) {
        (_isBig ? _sets->bigAvatar : _sets->miniAvatar).Show(*_packages, nameId, *_avatar);
    }

    /// A skin takes the avatar's place in the same image.
    void SetSkinPicture(const std::string& nameId) {
        (_isBig ? _sets->bigSkin : _sets->miniSkin).Show(*_packages, nameId, *_avatar);
    }

    void SetFrame(const std::string& nameId) {
        (_isBig ? _sets->bigFrames : _sets->userFrames).Show(*_packages, nameId, *_frame);
        if (_medal) _sets->levelFrames.Show(*_packages, nameId, *_medal);
    }

    Inject<IAssetBundleManager> _packages;
    Inject<UserZoneConfiguration> _sets;
    bool _isBig = false;
    Handle<Image> _avatar;
    Handle<Image> _frame;
    Handle<Image> _medal;
    Handle<Text> _level;
};
PLEXO_COMPONENT(UserZoneLookView);

/// The button that opens the editor, badged while there is something new in it.
class UserZoneEditIconView final : public UserZoneView {
public:
    void Describe(Fields& fields) override {
        fields.Required("button", _button);
        fields.Required("badge", _badge);
    }

private:
    void Wire() override {
        On<ShowNotSeenElementsIconNotification>([this] { _badge->SetActive(true); });
        _button->OnClick.Add(this, [this] {
            _badge->SetActive(false);
            Fire<ShowAvatarTabAction>();
            Fire<ShowUserZoneEditorAction>();
        });
    }

    Handle<Button> _button;
    Handle<Node> _badge;
};
PLEXO_COMPONENT(UserZoneEditIconView);

/// What lies over the picture while editing: the avatar's story, and the callout that names the avatar a skin needs.
class UserZonePortraitView final : public UserZoneView {
public:
    void Describe(Fields& fields) override {
        fields.Required("editElements", _editElements);
        fields.Required("infoButton", _infoButton);
        fields.Required("infoIcon", _infoIcon);
        fields.Required("infoShownSprite", _infoShownSprite);
        fields.Required("infoHiddenSprite", _infoHiddenSprite);
        fields.Required("info", _info);
        fields.Required("infoText", _infoText);
        fields.Required("blockedButton", _blockedButton);
        fields.Required("callout", _callout);
        fields.Required("closeCallout", _closeCallout);
        fields.Required("requiredAvatarButton", _requiredAvatarButton);
        fields.Required("requiredAvatarName", _requiredAvatarName);
    }

private:
    void Wire() override {
        On<ShowPortraitEditElementsNotification>([this] { _editElements->SetActive(true); });
        On<HidePortraitEditElementsNotification>([this] { _editElements->SetActive(false); });
        On<UpdateAvatarInfoNotification>([this](const std::string& info) { _infoText->SetPlainText(info); });
        On<ShowAvatarInfoVisibilityNotification>([this] { ShowAvatarInfo(true); });
        On<HideAvatarInfoVisibilityNotification>([this] { ShowAvatarInfo(false); });
        On<UpdatedCurrentSkinSpriteNotification>([this](const UpdateCurrentSkinSpritePoco& skin) {
            if (std::exchange(_requiredAvatarIndex, skin.requiredAvatarIndex) != skin.requiredAvatarIndex)
                HideCallout();
            _requiredAvatarName->SetPlainText(skin.requiredAvatarName);
        });
        On<UpdateAvatarSpriteNotification>(this, &UserZonePortraitView::HideCallout);

        OnPress(_infoButton, [this] { Fire<ToggleAvatarInfoVisibilityAction>(); });
        _blockedButton->OnClick.Add(this, [this] {
            if (!_calloutTimer) _calloutTimer = StartRoutine(ShowCallout());
        });
        _closeCallout->OnClick.Add(this, &UserZonePortraitView::HideCallout);
        _requiredAvatarButton->OnClick.Add(this, [this] {
            Fire<SetAvatarTabAheadNotification>();
            Fire<SetSelectedAvatarAction>(_requiredAvatarIndex);
        });
    }

    void ShowAvatarInfo(bool shown) {
        _info->SetActive(shown);
        _infoIcon->SetSprite(shown ? _infoShownSprite : _infoHiddenSprite);
    }

    // In real time, because the window pauses a game room.
    Routine ShowCallout() {
        _callout->SetActive(true);
        co_await Wait::RealSeconds(kCalloutSeconds);
        _callout->SetActive(false);
    }

    void HideCallout() {
        _calloutTimer.Stop();
        _callout->SetActive(false);
    }

    Handle<Node> _editElements;
    Handle<Button> _infoButton;
    Handle<Image> _infoIcon;
    Asset<Sprite> _infoShownSprite;
    Asset<Sprite> _infoHiddenSprite;
    Handle<Node> _info;
    Handle<Text> _infoText;
    Handle<Button> _blockedButton;
    Handle<Node> _callout;
    Handle<Button> _closeCallout;
    Handle<Button> _requiredAvatarButton;
    Handle<Text> _requiredAvatarName;
    Int _requiredAvatarIndex = kNoItem;
    RoutineHandle _calloutTimer;
};
PLEXO_COMPONENT(UserZonePortraitView);

/// Shows the avatar's name, a price to pay, or the price of a skin whose avatar must be bought first.
class UserZonePortraitFooterView final : public UserZoneView {
public:
    void Describe(Fields& fields) override {
        fields.Required("names", _names);
        fields.Required("nameBox", _nameBox);
        fields.Required("next", _next);
        fields.Required("previous", _previous);
        fields.Required("buy", _buy);
        fields.Required("price", _price);
        fields.Required("lockBox", _lockBox);
        fields.Required("lockedPrice", _lockedPrice);
        fields.Required("buyFrame", _buyFrame);
        fields.Required("framePrice", _framePrice);
    }

private:
    enum class Offer { None, Avatar, Skin, SkinOfLockedAvatar };

    void Wire() override {
        On<UpdatedSelectedAvatarNameNotification>([this](const std::string& name) {
            for (const Handle<Text>& text : _names) text->SetPlainText(name);
        });
        On<ShowAvatarNameNotification>([this] { _nameBox->SetActive(true); });
        On<HideAvatarNameNotification>([this] { _nameBox->SetActive(false); });
        On<ToggleNextSkinButtonVisibilityNotification>([this](bool shown) { _next->GetNode().SetActive(shown); });
        On<TogglePreviousSkinButtonVisibilityNotification>(
            [this](bool shown) { _previous->GetNode().SetActive(shown); });

        On<HideAvatarPrizeNotification>([this] { ShowOffer(Offer::None); });
        On<ShowAndSetAvatarPrizeNotification>([this](Long price) {
            ShowPrice(*_price, price);
            ShowOffer(Offer::Avatar);
        });
        On<SetSkinPriceNotification>([this](Long price) { ShowPrice(*_price, price); });
        On<ShowSkinLockedNotification>([this] { ShowOffer(Offer::Skin); });
        On<ShowAvatarLockedNotification>([this](Long price) {
            ShowPrice(*_lockedPrice, price);
            ShowOffer(Offer::SkinOfLockedAvatar);
        });
        On<UpdateFramePriceNotification>([this](Long price) { ShowPrice(*_framePrice, price); });
        On<ShowFramePriceNotification>([this] { _buyFrame->GetNode().SetActive(true); });
        On<HideFramePriceNotification>([this] { _buyFrame->GetNode().SetActive(false); });

        OnPress(_next, [this] { Fire<ShowNextSkinAction>(); });
        OnPress(_previous, [this] { Fire<ShowPreviousSkinAction>(); });
        OnPress(_buy, [this] {
            _offer == Offer::Skin ? Fire<UnlockUserZoneSkinAction>() : Fire<UnlockUserZoneAvatarAction>();
        });
        OnPress(_buyFrame, [this] { Fire<UnlockUserZoneFrameAction>(); });
    }

    void ShowOffer(Offer offer) {
        _offer = offer;
        if (offer != Offer::None) _nameBox->SetActive(false);
        _buy->GetNode().SetActive(offer == Offer::Avatar || offer == Offer::Skin);
        _lockBox->SetActive(offer == Offer::SkinOfLockedAvatar);
    }

    void ShowPrice(Text& text, Long price) const {
        _zur->SetFormattedText(text, price, _zur->Types().common.userZone.skinsShopTicketsPrize);
    }

    Inject<ZurParser> _zur;
    std::vector<Handle<Text>> _names;
    Handle<Node> _nameBox;
    Handle<Button> _next;
    Handle<Button> _previous;
    Handle<Button> _buy;
    Handle<Text> _price;
    Handle<Node> _lockBox;
    Handle<Text> _lockedPrice;
    Handle<Button> _buyFrame;
    Handle<Text> _framePrice;
    Offer _offer = Offer::None;
};
PLEXO_COMPONENT(UserZonePortraitFooterView);

}  // namespace
}  // namespace plexo::userzone
