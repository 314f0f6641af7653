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
#include "rewards/powerups/power_up_item_view.h"
#include "shop/presentation/purchase_signals.h"
#include "shop/shop_configuration.h"
#include "shop/shop_signals.h"
#include "userzone/user_zone_configuration.h"

namespace plexo::shop {
namespace {

/// A place for each kind of gift: the view of the one that is being opened, and also the summary of all.
class MegapackGiftsView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("places", _places);
        fields.Required("powerUpCard", _powerUpCard);
        fields.Required("powerUp", _powerUp);
    }

    // Show only turns nodes on, so without this the gift before would stay beside the next one.
    void Clear() {
        for (const auto& [type, place] : _places) place.node->SetActive(false);
        _powerUpCard->SetActive(false);
    }

    // Turns on the place for the item's kind and fills it. The opening view is cleared between
    // gifts, while the summary is called for one item after another and lets them add up.
    void Show(const ItemsPoco& item, bool packHasSkin, TextType amounts) {
        using enum MegapackContentType;
        switch (item.type) {
            case Credits:
            case Tickets: return Fill(item.type, _zur->GetFormattedText(item.Count(), amounts));
            case DailyBonusPlays: return Fill(item.type, item.countKey);
            case Frame: return Fill(Frame, _texts->GetText(item.textKey), &_userZone->bigFrames, item.value);
            case Avatar:
                // The skin shows its avatar already.
                if (packHasSkin) return;
                return Fill(Avatar, item.name, &_userZone->bigAvatar, item.value);
            // A skin takes the avatar's place with a picture from its own set, so the scene needs
            // no place for skins.
            case Skin: return Fill(Avatar, item.name, &_userZone->bigSkin, item.value);
            case PowerUp:
                // Exactly one power-up is drawn as its card. With none or, say, three, the place
                // shows the item's text instead.
                if (item.powerupValue.size() != 1) return Fill(PowerUp, _texts->GetText(item.textKey));
                _powerUpCard->SetActive(true);
                return _powerUp->Show(item.powerupValue.front());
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

    // Gifts without a look pass no picture set, and their picture is left as the scene has it.
    void Fill(MegapackContentType type, const std::string& text, const userzone::PictureSet* looks = nullptr,
              const std::string& lookId = {}) {
        // Throws std::out_of_range for a kind without a place, so the scene must list each kind
        // but Skin that a pack may hold.
        const Place& place = _places.at(type);
        place.node->SetActive(true);
        place.label->SetPlainText(text);
        // The picture is enabled by what Show returns: on false it is hidden and the label stands
        // alone.
        if (looks) place.picture->SetEnabled(looks->Show(*_packages, lookId, *place.picture));
    }

    Inject<ZurParser> _zur;
    Inject<ITextManager> _texts;
    Inject<IAssetBundleManager> _packages;
    Inject<userzone::UserZoneConfiguration> _userZone;
    std::map<MegapackContentType, Place> _places;
    /// For a gift of just one.
    Handle<Node> _powerUpCard;
    Handle<rewards::PowerUpItemView> _powerUp;
};
PLEXO_COMPONENT(MegapackGiftsView);

// Walks through the gifts by index and leaves the timing to the animator. NextGift moves the
// index, empties the view and sets a trigger; ShowGift, reached by its exposed name, then fills
// the view. After the last gift the "Resume" trigger is set instead. The balance is collected when
// the popup goes.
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
        // These names are matched as text, so renaming one here means renaming it in the scene
        // that calls it.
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
        // The summary is filled once, with all the gifts, before the first is opened. The opening
        // view stays empty until ShowGift.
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
        // With three gifts the index goes 0, 1, 2; the next press finds 2 + 1 >= 3, and the index
        // stays at 2. An empty pack gives 0 + 1 >= 0 and resumes at once. Comparing with size() -
        // 1 would not do, as the unsigned size wraps around at zero.
        if (_giftShowed + 1 >= Items().size()) return _animator->SetTrigger("Resume");
        ++_giftShowed;
        // Emptied before the trigger, so that the old gift is not seen while the next one opens.
        _gift->Clear();
        _animator->SetTrigger(_openGiftTrigger);
    }

    void ShowGift() {
        // Guards the pack without gifts, where index 0 is already past the end.
        if (_giftShowed < Items().size())
            _gift->Show(Items()[_giftShowed], HasSkin(), _zur->Types().common.shop.megapack);
    }

    void OnDeInstanciated() override {
        // Tied to the popup's going and not to the last gift, so a player who leaves halfway is
        // still given the balance of the whole pack.
        _collect->Fire(ShopPopupCreditsPurchasePoco::Of(Megapack().content));
        // Reaches RefreshMegaPacksController, which reads the catalogue again so that the offers
        // follow the purchase.
        _updateMegapacks->Fire();
    }

    Inject<ShopConfiguration> _configuration;
    Inject<ISoundManagerForViews> _sounds;
    Inject<ZurParser> _zur;
    Inject<CollectShopPopUpAction> _collect;
    Inject<UpdateNewMegapackAction> _updateMegapacks;

    // Only the pointer is kept, so the text must outlive the popup. The derived classes pass
    // string literals, which last as long as the program.
    const char* const _openGiftTrigger;
    Handle<MegapackGiftsView> _gift;
    Handle<MegapackGiftsView> _summary;
    Handle<Button> _next;
    // Index of the gift being opened. NextGift never moves it past the last one.
    std::size_t _giftShowed = 0;
};

// Differs from the base only in the trigger that opens a gift.
class OpenMegaPackWelcomePopUpView final : public MegapackPopup {
public:
    OpenMegaPackWelcomePopUpView() : MegapackPopup("MegapackGift") {}
};
PLEXO_COMPONENT(OpenMegaPackWelcomePopUpView);

// One row of the scene's table: the graph, and the skeletons to dress, for one type of animation.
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
    // The group may be missing as a whole, but where it is present all four parts are required.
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
        // Should a type be listed twice, the first entry counts.
        const auto entry = std::ranges::find(_controllers, Megapack().animation, &MegapackAnimatorControllerData::type);
        if (entry != _controllers.end()) Dress(*entry, Megapack().skin);
        // Comes after Dress because it sets the "StopIdle" trigger: set earlier, the trigger would
        // go to the graph that Dress replaces.
        MegapackPopup::OnConstructed();
    }

    void Dress(const MegapackAnimatorControllerData& entry, MegapackAnimationSkin skin) {
        // The enumerator's name is used as the skin's name in the skeleton, so the two have to be
        // renamed together.
        for (const Handle<SkeletonAnimation>& skeleton : entry.skeletons) skeleton->SetInitialSkin(EnumName(skin));
        // The backdrop and the plaque change for this skin alone, and only if the scene brings the
        // group. Other skins leave them as they are.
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
