/*
 * Cycles a label through the loading tips for a kind of scene, in shuffled order with a random
 * pause after each. ShowTips takes the pause range from the configuration and the text keys from
 * TipsOf, then loops until its owner stops it.
 */
#include "app/loading/random_text_helper.h"

#include "foundation/exceptions.h"

namespace plexo::app {
namespace {

/// The keys of the tips are a prefix and a number from 1.
std::pair<const char*, int> TipsOf(SceneType sceneType) {
    // The count must match the numbered texts: SLOTS_LOADER_MSG with 3 asks for SLOTS_LOADER_MSG1
    // to SLOTS_LOADER_MSG3, and a fourth text would not be shown until the count is raised.
    switch (sceneType) {
        case SceneType::SlotsWorld:
        case SceneType::SlotsGame: return {"SLOTS_LOADER_MSG", 3};
        case SceneType::VideobingoWorld:
        case SceneType::VideobingoGame: return {"VB_LOADER_MSG", 5};
        default: return {"PLEXO_LOADER_MSG", 26};
    }
}

}  // namespace

void TimeOptions::Describe(Fields& fields) {
    fields.Required("textEnum", textEnum);
    fields.Required("minTimeToSwapTexts", minTimeToSwapTexts);
    fields.Required("maxTimeToSwapTexts", maxTimeToSwapTexts);
}

void RandomTextsConfiguration::Describe(Fields& fields) {
    fields.Required("timeOptions", timeOptions);
    for (const TimeOptions& options : timeOptions) {
        // The lookup returns the first match, so a repeated entry finds an address other than its
        // own. If entries 0 and 2 share a view, entry 2 finds entry 0 and fails.
        if (&GetTimeOptions(options.textEnum) != &options) fields.Fail(EnumName(options.textEnum) + " is listed twice");
    }
}

const TimeOptions& RandomTextsConfiguration::GetTimeOptions(TextViewEnum textEnum) const {
    const auto options = std::ranges::find(timeOptions, textEnum, &TimeOptions::textEnum);
    if (options == timeOptions.end()) throw PresentationLayerException("Can't find any time option");
    return *options;
}

Routine RandomTextHelper::ShowTips(Handle<Text> label, SceneType sceneType, TextViewEnum view) {
    // Copied, so the coroutine holds no reference into the configuration's list across its waits.
    const TimeOptions time = _configuration->GetTimeOptions(view);
    const auto [prefix, count] = TipsOf(sceneType);
    std::vector<std::string> tips;
    for (int number = 1; number <= count; ++number)
        tips.push_back(_textManager->GetText(prefix + std::to_string(number)));

    for (;;) {
        _random->Shuffle(tips);
        for (const std::string& tip : tips) {
            label->SetText(tip);
            co_await Wait::Seconds(_random->Range(time.minTimeToSwapTexts, time.maxTimeToSwapTexts));
        }
    }
}

}  // namespace plexo::app
