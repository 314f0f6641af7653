/*
 * Fills the views that show what gifts held. A GiftContentView draws one content by its kind;
 * MultiGiftSummaryView reuses such views as cards for a single gift, and AllGiftRedeemedView sums
 * up many gifts in rows of counts. Cards and rows become visible as they are filled, so whatever
 * has no content stays as its template left it.
 */
#include "social/gifts/presentation/gift_content_views.h"

#include <fmt/ranges.h>

#include "userzone/avatar_pictures.h"

namespace plexo::social {
namespace {

using enum GiftEnums::ContentType;

std::string TotalWon(const ITextManager& texts, const ZurParser& zur, Long total) {
    return texts.GetText("OPEN_GIFT_TOTAL_WON") + ": " +
           zur.GetFormattedText(total, zur.Types().common.giftZone.credits);
}

}  // namespace

// Two types share the title for free plays. An unknown type is logged and gives none, which
// GiftContentView turns into an empty label.
std::optional<std::string> GetLocalizedPowerUpName(const ITextManager& texts, std::string_view type) {
    if (type == "xp") return texts.GetText("POWERUP_XP_TITLE");
    if (type == "free-plays" || type == "free-spins") return texts.GetText("POWERUP_FREESPINS_TITLE");
    if (type == "sales") return texts.GetText("POWERUP_SALES_TITLE");
    Log::Info("PowerUp type not recognized: {}", type);
    return std::nullopt;
}

void GiftContentView::Describe(Fields& fields) {
    fields.Required("kind", _kind);
    fields.Required("label", _label);
    // The picture and the power-up are optional because Show touches them for some kinds only: a
    // template for avatars, skins or frames must have the first, one for power-ups the second.
    fields.Optional("picture", _picture);
    fields.Optional("powerUp", _powerUp);
}

void GiftContentView::Show(const ContentPoco& content) {
    const auto& types = _zur->Types().common.giftZone;
    switch (content.contentType) {
        case credits: _zur->SetFormattedText(*_label, content.amount, types.credits); break;
        case creditsMultiplier: _zur->SetFormattedText(*_label, content.amount, types.multiplier); break;
        case pinora: _zur->SetFormattedText(*_label, content.amount, types.pinora); break;
        case tickets: _label->SetText(std::to_string(content.amount)); break;
        case powerUp:
            _powerUp->Show(rewards::PowerUpItemData{content.scope, content.type, std::to_string(content.rarity)});
            _label->SetText(GetLocalizedPowerUpName(*_texts, content.type).value_or(""));
            break;
        case frame: _userZone->miniaturesFrames.Show(*_packages, content.id, *_picture); break;
        case avatar:
        case skin:
            (content.contentType == skin ? _userZone->mediumSkin : _userZone->mediumAvatar)
                .Show(*_packages, content.id, *_picture);
            // A skin is labelled with the name of the avatar that wears it, while the picture
            // comes from the skin's own id.
            _label->SetPlainText(content.avatarName);
            break;
        // Nothing is filled in for a collectable: its template is shown as it is.
        case collectable: break;
    }
    GetNode().SetActive(true);
}
PLEXO_COMPONENT(GiftContentView);

void MultiGiftSummaryView::Describe(Fields& fields) {
    fields.Required("cards", _cards);
    fields.Required("total", _total);
}

void MultiGiftSummaryView::Init(const GiftContents& contents) {
    // The cards lead, not the contents: each looks up its own kind, and Find returns the first
    // match, so a second content of the same kind would not be seen here.
    for (const Handle<GiftContentView>& card : _cards) {
        if (const ContentPoco* const content = contents.Find(card->Kind())) card->Show(*content);
    }
    // The multiplier is already worked into this total, although it may also have a card of its
    // own.
    _total->SetText(TotalWon(*_texts, *_zur, contents.TotalCredits()));
}
PLEXO_COMPONENT(MultiGiftSummaryView);

void AllGiftRedeemedView::Row::Describe(Fields& fields) {
    fields.Required("node", node);
    fields.Required("amount", amount);
    // Init and ShowMultipliers write to the label without a check, so the row of looks and those
    // of the multipliers must have one.
    fields.Optional("label", label);
}

// The result tells Init whether the row has something to show: 3 gives true, 0 hides the row and
// gives false.
bool AllGiftRedeemedView::Row::Show(Long count) const {
    node->SetActive(count > 0);
    amount->SetText(std::to_string(count));
    return count > 0;
}

void AllGiftRedeemedView::Describe(Fields& fields) {
    fields.Required("title", _title);
    fields.Required("total", _total);
    fields.Required("mixed", _mixed);
    fields.Required("creditsOnly", _creditsOnly);
    fields.Required("powerUps", _powerUps);
    fields.Required("plays", _plays);
    fields.Required("tickets", _tickets);
    fields.Required("looks", _looks);
    fields.Required("multipliers", _multipliers);
}

void AllGiftRedeemedView::Init(const OpenAllGiftsResponseVo& result) {
    const GiftContents& contents = result.contents.accumulatedGiftsContents;
    _title->SetText(fmt::format("{}<COLOR=#3FC3B0FF>{}</COLOR> {}", _texts->GetText("YOU_OPEN"), result.openedGifts,
                                _texts->GetText("GIFTS")));

    // Joined with |= and not with ||, which would skip Show on the later rows once one had a
    // count.
    bool isMixed = _powerUps.Show(contents.AmountOf(powerUp));
    isMixed |= _plays.Show(contents.AmountOf(pinora));
    isMixed |= _tickets.Show(contents.AmountOf(tickets));
    // Skins and frames are counted under avatar too, so this row covers all three and NameLooks
    // tells which of them occurred.
    isMixed |= _looks.Show(contents.AmountOf(avatar));
    _looks.label->SetText(NameLooks(result.contents));
    _mixed->SetActive(isMixed);
    _creditsOnly->SetActive(!isMixed);

    // Takes the accumulated credits as they are, without applying a multiplier here. With no
    // credits the text stays untouched.
    if (contents.Find(credits)) _total->SetText(TotalWon(*_texts, *_zur, contents.AmountOf(credits)));
    ShowMultipliers(result.contents.multipliersDictionary);
}

std::string AllGiftRedeemedView::NameLooks(const AccumulatedGiftContentsViewValue& contents) const {
    std::vector<std::string> names;
    if (contents.hasAvatars) names.push_back(_texts->GetText("OPEN_GIFT_ANIMATION_AVATAR"));
    if (contents.hasSkins) names.push_back(_texts->GetText("OPEN_GIFT_ANIMATION_SKIN"));
    if (contents.hasFrames) names.push_back(_texts->GetText("OPEN_GIFT_ANIMATION_FRAME"));
    // Avatars and frames together give the two names with a slash and a line break between them.
    return fmt::to_string(fmt::join(names, "/\n"));
}

// The map is ordered, so the smallest multiplier comes first: {2: 3, 5: 1} fills one row with x2
// and 3 gifts, the next with x5 and 1. Multipliers beyond the last row are left out, and rows
// beyond the last multiplier are not touched.
void AllGiftRedeemedView::ShowMultipliers(const std::map<Long, Int>& multipliers) {
    auto row = _multipliers.begin();
    for (const auto& [multiplier, gifts] : multipliers) {
        if (row == _multipliers.end()) break;
        row->Show(gifts);
        row->label->SetText(fmt::format("<size=80%>x</size>{}", multiplier));
        ++row;
    }
}
PLEXO_COMPONENT(AllGiftRedeemedView);

}  // namespace plexo::social
