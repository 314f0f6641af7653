// The popups that open a megapack gift by gift and end on a summary.
#include <algorithm>

#include "app/popups/dynamic_game_object.h"
#include "app/texts/text_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/graphics/image.h"
#include "engine/scene/methods.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "foundation/zur_parser.h"
#include "managers/assetbundles/asset_bundle_manager.h"
#include "managers/sound/sound.h"
#include "platform/base/numbers.h"
#include "platform/text/strings.h"
#include "rewards/powerups/power_ups_configuration.h"
#include "shop/presentation/purchase_signals.h"
#include "shop/shop_configuration.h"
#include "shop/shop_signals.h"
#include "userzone/avatar_pictures.h"

namespace plexo::shop {
namespace {

/// One power-up by name and rarity. What it has no picture or text for is left blank.
class MegapackPowerupItemView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("icon", _icon);
        fields.Required("pictures", _pictures);
        fields.Required("stars", _stars);
        fields.Required("label", _label);
    }

    void SetPowerUp(const rewards::PowerUpItemData& powerUp) {
        const Long rarity = ParseInteger(powerUp.rarity).value_or(0);
        const auto ofRarity = [rarity](const auto& list) {
            return rarity >= 1 && rarity <= std::ssize(list) ? &list[static_cast<std::size_t>(rarity - 1)] : nullptr;
        };
        const auto kind = _pictures.find(ReplaceAll(ToLower(powerUp.type), "-", ""));
        const Asset<Sprite>* const picture = kind == _pictures.end() ? nullptr : ofRarity(kind->second);
        _icon->SetEnabled(picture != nullptr);
        if (picture) _icon->SetSprite(*picture);

        Long star = 0;
        for (const Handle<Node>& node : _stars) node->SetActive(++star <= rarity);

        const auto scope = _powerUps->popups.find(ToLower(powerUp.scope));
        const std::string* const title = scope == _powerUps->popups.end() ? nullptr : ofRarity(scope->second.titleTags);
        _label->SetText(title ? _texts->GetText(*title) : "");
        GetNode().SetActive(true);
    }

private:
    Inject<rewards::PowerUpsConfiguration> _powerUps;
    Inject<ITextManager> _texts;
    Handle<Image> _icon;
    /// By the type's name without hyphens, then by rarity.
    std::map<std::string, std::vector<Asset<Sprite>>> _pictures;
    std::vector<Handle<Node>> _stars;
    Handle<Text> _label;
};
PLEXO_COMPONENT(MegapackPowerupItemView);

/// A place for each kind of gift: the view of the one that is being opened, and also the summary of all.
class MegapackGiftsView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("places", _places);
        fields.Required("powerUp", _powerUp);
    }

    void Clear() {
        for (const auto& [type, place] : _places) place.node->SetActive(false);
        _powerUp->GetNode().SetActive(false);
    }

    void Show(const ItemsPoco& item, bool packHasSkin, TextType amounts) {
        using enum MegapackContentType;
        using namespace userzone::AvatarPictures;
        switch (item.type) {
            case Credits:
            case Tickets: return Fill(item.type, _zur->GetFormattedText(item.Count(), amounts));
            case DailyBonusPlays: return Fill(item.type, item.countKey);
            case Frame: return Fill(Frame, _texts->GetText(item.textKey), &kBigFrame, item.value);
            case Avatar:
                // The skin shows its avatar already.
                if (packHasSkin) return;
                [[fallthrough]];
            case Skin: return Fill(Avatar, item.name, &kBigAvatar, item.value);
            case PowerUp:
                return item.powerupValue.size() == 1 ? _powerUp->SetPowerUp(item.powerupValue.front())
                                                     : Fill(PowerUp, _texts->GetText(item.textKey));
        }
    }

private:
    struct Place {
        Handle<Node> node;
        Handle<Text> label;
        Handle<Image> picture;

        void Describe(Fields& fields) {
            fields.Required("node", node);
            fields.Required("label", label);
            fields.Required("picture", picture);
        }
    };

    void Fill(MegapackContentType type, const std::string& text, const userzone::PictureSet* looks = nullptr,
              const std::string& lookId = {}) {
        const Place& place = _places.at(type);
        place.node->SetActive(true);
        place.label->SetPlainText(text);
        if (looks) place.picture->SetEnabled(looks->Show(*_packages, lookId, *place.picture));
    }

    Inject<ZurParser> _zur;
    Inject<ITextManager> _texts;
    Inject<IAssetBundleManager> _packages;
    std::map<MegapackContentType, Place> _places;
    Handle<MegapackPowerupItemView> _powerUp;
};
PLEXO_COMPONENT(MegapackGiftsView);

class MegapackPopup : public DynamicPopup {
public:
    void Describe(Fields& fields) override {
        DynamicPopup::Describe(fields);
        fields.Required("animator", _animator);
        fields.Required("title", _title);
        fields.Required("gift", _gift);
        fields.Required("summary", _summary);
        fields.Required("next", _next);
    }

    void Expose(Methods& methods) override {
        methods.Add("ShowGift", this, &MegapackPopup::ShowGift);
        methods.Add("PlayOpenPresent", [this] { _sounds->PlayOnce(_configuration->openPresentMultiple); });
        methods.Add("PlayPressPresent", [this] { _sounds->PlayOnce(_configuration->pressPresent); });
        methods.Add("PlayMove", [this] { _sounds->PlayOnce(_configuration->move); });
        methods.Add("PlayDisplayAllIcons", [this] { _sounds->PlayOnce(_configuration->displayAllIcons); });
    }

protected:
    explicit MegapackPopup(const char* openGiftTrigger) : _openGiftTrigger(openGiftTrigger) {}

    const MegapackViewPoco& Megapack() const { return GetPoco<MegapackViewPoco>(); }

    void OnConstructed() override {
        _gift->Clear();
        _summary->Clear();
        for (const ItemsPoco& item : Items()) _summary->Show(item, HasSkin(), _zur->Types().common.shop.megapackResume);
        _title->SetPlainText(Megapack().content.description);
        _next->OnClick.Add(this, &MegapackPopup::NextGift);
        _animator->SetTrigger("StopIdle");
    }

    Handle<Animator> _animator;
    Handle<Text> _title;

private:
    const std::vector<ItemsPoco>& Items() const { return Megapack().content.items; }
    bool HasSkin() const { return Megapack().content.Has(MegapackContentType::Skin); }

    void NextGift() {
        if (_giftShowed + 1 >= Items().size()) return _animator->SetTrigger("Resume");
        ++_giftShowed;
        _gift->Clear();
        _animator->SetTrigger(_openGiftTrigger);
    }

    void ShowGift() {
        if (_giftShowed < Items().size()) _gift->Show(Items()[_giftShowed], HasSkin(), _zur->Types().common.shop.megapack);
    }

    void OnDeInstanciated() override {
        _collect->Fire(ShopPopupCreditsPurchasePoco::Of(Megapack().content));
        _updateMegapacks->Fire();
    }

    Inject<ShopConfiguration> _configuration;
    Inject<ISoundManagerForViews> _sounds;
    Inject<ZurParser> _zur;
    Inject<CollectShopPopUpAction> _collect;
    Inject<UpdateNewMegapackAction> _updateMegapacks;

    const char* const _openGiftTrigger;
    Handle<MegapackGiftsView> _gift;
    Handle<MegapackGiftsView> _summary;
    Handle<Button> _next;
    std::size_t _giftShowed = 0;
};

class OpenMegaPackWelcomePopUpView final : public MegapackPopup {
public:
    OpenMegaPackWelcomePopUpView() : MegapackPopup("MegapackGift") {}
};
PLEXO_COMPONENT(OpenMegaPackWelcomePopUpView);

struct MegapackAnimatorControllerData {
    MegapackAnimationType type = MegapackAnimationType::Standard1;
    Asset<AnimatorGraph> controller;
    /// They wear the megapack's skin.
    std::vector<Handle<SkeletonAnimation>> skeletons;

    void Describe(Fields& fields) {
        fields.Required("type", type);
        fields.Required("controller", controller);
        fields.Optional("skeletons", skeletons);
    }
};

/// Moves and dresses as the catalogue says. The animator's own graph is for a type that it has no entry for.
class OpenMegaPackPopUpView final : public MegapackPopup {
public:
    OpenMegaPackPopUpView() : MegapackPopup("OpenGift") {}

    void Describe(Fields& fields) override {
        MegapackPopup::Describe(fields);
        fields.Optional("controllers", _controllers);
        fields.Optional("halloween", _halloween);
    }

private:
    struct Halloween {
        Handle<Image> backdrop;
        Asset<Sprite> backdropSprite;
        Handle<Image> plaque;
        Asset<Sprite> plaqueSprite;

        void Describe(Fields& fields) {
            fields.Required("backdrop", backdrop);
            fields.Required("backdropSprite", backdropSprite);
            fields.Required("plaque", plaque);
            fields.Required("plaqueSprite", plaqueSprite);
        }
    };

    void OnConstructed() override {
        const auto entry = std::ranges::find(_controllers, Megapack().animation, &MegapackAnimatorControllerData::type);
        if (entry != _controllers.end()) Dress(*entry, Megapack().skin);
        MegapackPopup::OnConstructed();
    }

    void Dress(const MegapackAnimatorControllerData& entry, MegapackAnimationSkin skin) {
        for (const Handle<SkeletonAnimation>& skeleton : entry.skeletons) skeleton->SetInitialSkin(EnumName(skin));
        if (skin == MegapackAnimationSkin::skinHalloween && _halloween) {
            _halloween->backdrop->SetSprite(_halloween->backdropSprite);
            _halloween->plaque->SetSprite(_halloween->plaqueSprite);
        }
        _animator->SetGraph(entry.controller);
    }

    std::vector<MegapackAnimatorControllerData> _controllers;
    std::optional<Halloween> _halloween;
};
PLEXO_COMPONENT(OpenMegaPackPopUpView);

}  // namespace
}  // namespace plexo::shop
