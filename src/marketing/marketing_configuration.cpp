#include "marketing/marketing_configuration.h"

#include "platform/base/numbers.h"
#include "platform/json/json_mapping.h"
#include "platform/text/strings.h"

namespace plexo::marketing {
namespace {

template <class Name>
std::string TextIn(const std::map<Name, std::string>& texts, Name name) {
    const auto text = texts.find(name);
    return text != texts.end() ? text->second : EnumName(name);
}

}  // namespace

void AgeRange::Describe(Fields& fields) {
    fields.Optional("min", min);
    fields.Optional("max", max);
}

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
        if (!number || *number < 0 || *number > 9999) return {};
        numbers.push_back(static_cast<Int>(*number));
    }
    if (numbers.size() != 3) return {};

    const std::pair<Int, Int> monthAndDay(unsigned(today.month()), unsigned(today.day()));
    const Int age = int(today.year()) - numbers[2] - (monthAndDay < std::pair(numbers[0], numbers[1]) ? 1 : 0);
    const auto range = std::ranges::find_if(ageRanges, [age](const AgeRange& ages) { return ages.Includes(age); });
    return range != ageRanges.end() ? range->ToString() : "";
}

std::string_view GetEventName(EventsTokens token) {
    // In the order of EventsTokens.
    constexpr std::array kNames{"Guest_register",
                                "Facebook_Login",
                                "Facebook_Logout",
                                "World_Enter",
                                "World_Exit",
                                "Game_Enter",
                                "Game_Exit",
                                "Level_Up",
                                "Game_Unlock",
                                "Game_Play",
                                "Game_Won",
                                "Extra_Ball (VB)",
                                "Store_BonoTickets_Ready",
                                "Store_BonoTickets_Used",
                                "Store_Enter",
                                "Store_Exit",
                                "Purchase_Start",
                                "Purchase_Confirmed",
                                "Purchase_Cancel",
                                "Purchase_Failed",
                                "User_LowTickets",
                                "User_Low_Credits",
                                "User_Exhausts_Credits",
                                "User_No_Tickets_Unlock",
                                "Jackpot_Won",
                                "Bonus_Won",
                                "Bonus_play"};
    static_assert(kNames.size() == static_cast<std::size_t>(EventsTokens::BonusPlay) + 1);
    return kNames.at(static_cast<std::size_t>(token));
}

}  // namespace plexo::marketing
