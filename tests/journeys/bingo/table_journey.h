#pragma once

#include <sstream>

#include "engine/audio/audio_source.h"
#include "engine/graphics/image.h"
#include "engine/scene/tree.h"
#include "games/videobingo/round/presentation/round_models.h"
#include "games/videobingo/round/presentation/round_signals.h"
#include "tests/journeys/journey.h"

namespace plexo::games::videobingo {

/// A video bingo title, played through its screen.
class TableJourney : public test::Journey {
protected:
    static constexpr char kPlayRequest[] = "vb/game/PlayRequest";
    static constexpr char kExtraBallRequest[] = "vb/game/ExtraBallRequest";
    static constexpr char kWildBallRequest[] = "vb/game/WildBallRequest";
    static constexpr char kEndOfBetRequest[] = "vb/game/EndOfBetMessage";
    static constexpr char kButton[] = "MainButton";

    void SetUp() override {
        Control("balance credits 90000 tickets 1000");
        ReachLobby();
        // At this level no level-up comes between the games of a test.
        Control("level 30");
    }

    RoundState State() { return Get<IVideoBingoGameModel>().State(); }
    void UntilState(RoundState state) {
        Until([&] { return State() == state; }, EnumName(state));
    }

    /// The outcome is one of the development server's.
    void Start(const std::string& outcome) {
        Control("next bingo " + outcome);
        TapWhenReady(kButton);
        UntilState(RoundState::Extraction);
    }

    /// Until the player may buy a ball, with the button rested.
    void UntilOffer() {
        UntilState(RoundState::ExtraBallIdle);
        Wait(0.6);
    }

    void Buy(const std::string& ball, std::string_view target = kButton) {
        Control("next ball " + ball);
        const std::size_t before = Requests(kExtraBallRequest).size();
        Tap(target);
        Until([&] { return Requests(kExtraBallRequest).size() > before; }, "the purchase");
    }

    /// The digits of a text.
    Long Amount(std::string_view target) {
        std::string digits = TextOf(target);
        std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
        return digits.empty() ? 0 : std::stoll(digits);
    }
    Long CreditsShown() { return Amount("GamificationBar/Credits"); }
    Long ServerCredits() { return Control("balance").At("credits").AsInteger(); }
    Json LastBody(std::string_view key) { return Json::Parse(Requests(key).at(Requests(key).size() - 1).request.body); }

    /// The numbers at and below a node, as they are read.
    std::vector<Int> Numbers(std::string_view target) {
        std::vector<Int> numbers;
        std::istringstream words(TextOf(target));
        for (std::string word; words >> word;) {
            if (std::ranges::all_of(word, ::isdigit)) numbers.push_back(std::stoi(word));
        }
        return numbers;
    }

    /// The active nodes of a name on the table.
    int Count(std::string_view name) { return Count(name, Find("Table")); }
    static int Count(std::string_view name, const Node& node) {
        if (!node.IsActiveInHierarchy()) return 0;
        int count = node.Name() == name;
        for (const Handle<Node>& child : node.Children()) count += Count(name, *child);
        return count;
    }

    Image& ImageOf(std::string_view target) { return *Find(target).GetComponent<Image>(); }
    static std::string Cell(int card, int cell) { return fmt::format("Card{}/Cell{}", card, cell); }

    /// The names of what is shown or pressed but lies under the tutorial, as the screen's outline tells.
    std::vector<std::string> UnderTheTutorial() {
        std::vector<std::string> covered;
        std::istringstream lines(Tree());
        for (std::string line; std::getline(lines, line);) {
            if (line.find("covered by Zolvani/VideoBingoTutorial") == std::string::npos) continue;
            const std::size_t start = line.find_first_not_of(' ');
            covered.push_back(line.substr(start, line.find(' ', start) - start));
        }
        return covered;
    }

    int LoopsPlaying() {
        const auto sources = Get<engine::Tree>().Root().GetComponentsInChildren<AudioSource>(true);
        return static_cast<int>(std::ranges::count_if(
            sources, [](const Handle<AudioSource>& source) { return source->IsPlaying() && source->IsLooping(); }));
    }

    /// Counts a signal's firings from now on.
    template <class S>
    const int& Watch() {
        int& count = *_counts.emplace_back(std::make_unique<int>());
        Get<S>().Add(this, [&count] { ++count; });
        return count;
    }

private:
    std::vector<std::unique_ptr<int>> _counts;
};

}  // namespace plexo::games::videobingo
