/*
 * Reads the marketing settings and answers questions from them. Names are translated to the text
 * that is sent, through tables that hold only the exceptions, and a birthday becomes the label of
 * an age range. The attribution part has its own reader, and its tokens are also searched
 * backwards, from token to readable name. The lookups change nothing, so they depend only on the
 * settings having been read first.
 */
#include "marketing/marketing_configuration.h"

#include "platform/base/numbers.h"
#include "platform/json/json_mapping.h"
#include "platform/text/strings.h"

namespace plexo::marketing {
namespace {

template <class Name>
std::string TextIn(const std::map<Name, std::string>& texts, Name name) {
    // Uses find and not the index operator, which would insert an empty text and cannot be used on
    // a const map. A name missing from the table goes out as its own enum name.
    const auto text = texts.find(name);
    return text != texts.end() ? text->second : EnumName(name);
}

}  // namespace

void AgeRange::Describe(Fields& fields) {
    fields.Optional("min", min);
    fields.Optional("max", max);
}

// The lower bound is tested first. A range up to 17 reads "17-", one from 65 reads "65+", and one
// with both bounds reads "18-24".
std::string AgeRange::ToString() const {
    if (min == kOpen) return fmt::format("{0}-", max);
    return max == kOpen ? fmt::format("{0}+", min) : fmt::format("{0}-{1}", min, max);
}

void AttributionSettings::Describe(JsonFields& fields) {
    fields("appToken", appToken);
    fields("appSecret", appSecret);
    fields("logLevel", logLevel);
    fields("tokens", tokens);
}

// The attribution member is left out on purpose of this list: the installer fills it from the
// deployment settings, through AttributionSettings::Describe.
void MarketingConfiguration::Describe(Fields& fields) {
    fields.Optional("lowCreditsLimit", lowCreditsLimit);
    fields.Optional("noCreditsLimit", noCreditsLimit);
    fields.Optional("lowTicketsLimit", lowTicketsLimit);
    fields.Optional("noTicketsLimit", noTicketsLimit);
    fields.Optional("eventDateFormat", eventDateFormat);
    fields.Optional("noSize", noSize);
    fields.Required("facebookAuthentication", facebookAuthentication);
    fields.Required("anonymousAuthentication", anonymousAuthentication);
    fields.Required("ageRanges", ageRanges);
    fields.Optional("eventsNames", eventsNames);
    fields.Optional("eventParametersNames", eventParametersNames);
    fields.Optional("userProperties", userProperties);
}

std::string MarketingConfiguration::TextOf(EventsNames name) const {
    return TextIn(eventsNames, name);
}

std::string MarketingConfiguration::TextOf(EventParametersNames name) const {
    return TextIn(eventParametersNames, name);
}

std::string MarketingConfiguration::TextOf(UserProperties name) const {
    return TextIn(userProperties, name);
}

std::string MarketingConfiguration::CalculateAgeRange(std::string_view dateOfBirth,
                                                      std::chrono::year_month_day today) const {
    std::vector<Int> numbers;
    for (const std::string& piece : Split(dateOfBirth, '/')) {
        const std::optional<Long> number = ParseInteger(piece);
        // The range is checked on the Long before the cast, so the narrowing cannot change the
        // number. One bad piece makes the whole result empty.
        if (!number || *number < 0 || *number > 9999) return {};
        numbers.push_back(static_cast<Int>(*number));
    }
    if (numbers.size() != 3) return {};

    // Pairs compare the month first and the day second, which is the order needed to tell whether
    // this year's birthday has come.
    const std::pair<Int, Int> monthAndDay(unsigned(today.month()), unsigned(today.day()));
    // The pieces are month, day and year. For "6/15/2000", 14 June 2024 gives 2024 - 2000 - 1 =
    // 23, because (6, 14) is before (6, 15). A day later nothing is taken off and the age is 24.
    const Int age = int(today.year()) - numbers[2] - (monthAndDay < std::pair(numbers[0], numbers[1]) ? 1 : 0);
    // The first match wins, so where ranges overlap their order in the settings decides the label.
    const auto range = std::ranges::find_if(ageRanges, [age](const AgeRange& ages) { return ages.Includes(age); });
    return range != ageRanges.end() ? range->ToString() : "";
}

// Goes through the fixed names in order and compares the deployment's token for each entry with
// the one given. If two entries share a token, the earlier one names it.
std::string MarketingConfiguration::GetEventName(std::string_view eventToken) const {
    // The readable name of each event that the attribution service knows, by its entry in the deployment's tokens.
    static constexpr std::pair<std::string_view, std::string_view> kNames[]{
        {"GuestRegister", "Guest_register"},
        {"FacebookLogin", "Facebook_Login"},
        {"FacebookLogout", "Facebook_Logout"},
        {"WorldEnter", "World_Enter"},
        {"WorldExit", "World_Exit"},
        {"GameEnter", "Game_Enter"},
        {"GameExit", "Game_Exit"},
        {"LevelUp", "Level_Up"},
        {"GameUnlock", "Game_Unlock"},
        {"GamePlay", "Game_Play"},
        {"GameWon", "Game_Won"},
        {"ExtraBall", "Extra_Ball (VB)"},
        {"StoreBonoTicketsReady", "Store_BonoTickets_Ready"},
        {"StoreBonoTicketsUsed", "Store_BonoTickets_Used"},
        {"StoreEnter", "Store_Enter"},
        {"StoreExit", "Store_Exit"},
        {"PurchaseStart", "Purchase_Start"},
        {"PurchaseConfirmed", "Purchase_Confirmed"},
        {"PurchaseCancel", "Purchase_Cancel"},
        {"PurchaseFailed", "Purchase_Failed"},
        {"UserLowTickets", "User_LowTickets"},
        {"UserLowCredits", "User_Low_Credits"},
        {"UserExhaustsCredits", "User_Exhausts_Credits"},
        {"UserNoTicketsToUnlock", "User_No_Tickets_Unlock"},
        {"JackpotWon", "Jackpot_Won"},
        {"BonusWon", "Bonus_Won"},
        {"BonusPlay", "Bonus_play"},
        {"FirstOpen", "First_Open"},
        {"ShopCheckoutInit", "ShopCheckoutInit"},
        {"ShopSuccessfulPurchase", "ShopSuccessfulPurchase"},
        {"ShopCancelPurchase", "ShopCancelPurchase"},
    };
    for (const auto& [entry, name] : kNames) {
        // An entry that the deployment does not list is passed over here, unlike in TextOf for
        // tokens, where at() throws.
        const auto token = attribution.tokens.find(std::string(entry));
        if (token != attribution.tokens.end() && token->second == eventToken) return std::string(name);
    }
    return fmt::format("No se ha encontrado ningun evento con el token: {0}", eventToken);
}

}  // namespace plexo::marketing
