// One content of a gift, and the two summaries.
#pragma once

#include "app/texts/text_manager.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "foundation/asset_bundle_scene_info.h"
#include "foundation/zur_parser.h"
#include "managers/assetbundles/asset_bundle_manager.h"
#include "rewards/powerups/power_up_item_view.h"
#include "social/gifts/domain/gifts.h"
#include "userzone/user_zone_configuration.h"

namespace plexo::social {

/// The gift zone's own title of a type of power-up; none for a type it does not know.
std::optional<std::string> GetLocalizedPowerUpName(const ITextManager& texts, std::string_view type);

/// Shows a content of one kind, on its own or as a card of a summary. Its template has what that kind needs.
class GiftContentView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(const ContentPoco& content, const std::shared_ptr<const AbDynamicSceneInfo>&) { Show(content); }

    GiftEnums::ContentType Kind() const { return _kind; }
    void Show(const ContentPoco& content);

private:
    Inject<ZurParser> _zur;
    Inject<ITextManager> _texts;
    Inject<IAssetBundleManager> _packages;
    Inject<userzone::UserZoneConfiguration> _userZone;
    GiftEnums::ContentType _kind = GiftEnums::ContentType::credits;
    Handle<Text> _label;
    Handle<Image> _picture;
    Handle<rewards::PowerUpItemView> _powerUp;
};

/// All that one plus gift held.
class MultiGiftSummaryView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(const GiftContents& contents);

private:
    Inject<ZurParser> _zur;
    Inject<ITextManager> _texts;
    /// They start hidden. A kind without one is not summed up.
    std::vector<Handle<GiftContentView>> _cards;
    Handle<Text> _total;
};

/// All that every gift held. Its rows start hidden.
class AllGiftRedeemedView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(const OpenAllGiftsResponseVo& result);

private:
    struct Row {
        Handle<Node> node;
        Handle<Text> amount;
        /// Only where code words it.
        Handle<Text> label;

        void Describe(Fields& fields);
        /// It stays hidden for none.
        bool Show(Long count) const;
    };

    std::string NameLooks(const AccumulatedGiftContentsViewValue& contents) const;
    void ShowMultipliers(const std::map<Long, Int>& multipliers);

    Inject<ZurParser> _zur;
    Inject<ITextManager> _texts;
    Handle<Text> _title;
    Handle<Text> _total;
    Handle<Node> _mixed;
    Handle<Node> _creditsOnly;
    Row _powerUps, _plays, _tickets, _looks;
    std::vector<Row> _multipliers;
};

}  // namespace plexo::social
