/*
 * Plays a slot room through the buttons a player taps, while control commands set the balance, the
 * level and the outcomes of coming spins. A test enters a room, orders outcomes, starts a spin and
 * waits for a state or a number of requests; it can then compare texts on screen with the models
 * and the server's balance. Outcomes must be ordered before the spin that is to use them.
 */
#pragma once

#include "games/common/bets_model.h"
#include "games/slots/presentation/reels/reel_view.h"
#include "games/slots/presentation/slots_models.h"
#include "games/slots/presentation/slots_signals.h"
#include "managers/scenes/scenes_manager.h"
#include "server/session/user_model.h"
#include "tests/journeys/journey.h"

namespace plexo::test {

using games::slots::GameModes;
using games::slots::GameStates;

/// A slot room and its dealings with the server.
class SlotFlow : public Journey {
protected:
    static constexpr char kPlay[] = "PlayButton";
    static constexpr char kAuto[] = "AutoButton";
    static constexpr char kFreeGames[] = "FreeGamesButton";
    static constexpr char kWon[] = "WonAmount";
    static constexpr char kCredits[] = "GamificationBar/Credits";
    /// Seconds, for a whole bonus.
    static constexpr double kLongWait = 400;

    // At this level no level-up comes between the spins of a test.
    void SetUp() override {
        Control("balance credits 90000 tickets 1000");
        UntilReady("Quelmora");
        Control("level 30");
    }

    // The unlock popup is looked for once, right after the tap; unlocking does not enter the room,
    // so the title is tapped again.
    void Enter(const std::string& title = "Quelmora") {
        TapWhenReady(title);
        if (Sees("UnlockItemPopup")) {
            TapWhenReady("Unlock");
            TapWhenReady(title);
        }
        UntilInRoom();
    }
    void UntilInRoom() { UntilReady("HelpButton"); }
    void Leave() {
        TapWhenReady("GamificationBar/Back");
        UntilReady("Quelmora");
    }

    void Order(std::initializer_list<std::string> outcomes) {
        for (const std::string& outcome : outcomes) Control("next slots " + outcome);
    }
    void UntilState(GameStates state, double seconds = kPatience) {
        Until([&] { return State() == state; }, EnumName(state), seconds);
    }
    // Returns at count or more, so a test that wants an exact number compares the size again
    // afterwards.
    void UntilRequests(std::string_view key, std::size_t count) {
        Until([&] { return Requests(key).size() >= count; }, key, kLongWait);
    }
    void StartSpin() {
        TapWhenReady(kPlay);
        UntilState(GameStates::Spinning);
    }
    void Spin(const std::string& outcome) {
        Order({outcome});
        StartSpin();
        // The long wait leaves room for the prize show, which runs before the state is Idle again.
        UntilState(GameStates::Idle, kLongWait);
    }

    GameStates State() { return Get<games::slots::ISlotsGameStateModel>().State(); }
    GameModes Mode() { return Get<games::slots::ISlotsGameModeModel>().GameMode(); }
    Long Stake() { return Get<games::IBetsModel>().Stake(); }
    Long ServerCredits() { return Control("balance").At("credits").AsInteger(); }

    /// Column after column. Reels at rest show their last three slots, and stopped ones their first three.
    games::slots::Symbols Window(bool atRest) {
        games::slots::Symbols symbols;
        for (const auto& reel : Find("Machine").GetComponentsInChildren<games::slots::ReelView>()) {
            // The flag counts as 0 or 1: stopped reels are read at rows 0 to 2, reels at rest at
            // rows 1 to 3.
            for (Int row = 0; row < 3; ++row) symbols.push_back(reel->GetReelSymbol(row + atRest).SymbolId());
        }
        EXPECT_EQ(symbols.size(), 15);
        return symbols;
    }

    /// The digits of a text on screen.
    Long Amount(std::string_view target) {
        std::string digits = TextOf(target);
        // "1,250" gives 1250, but a minus sign is lost too, and a text without digits reads as 0.
        std::erase_if(digits, [](char character) { return character < '0' || character > '9'; });
        return digits.empty() ? 0 : std::stoll(digits);
    }

    /// Collects what a signal carries from now on.
    template <class S, class Payload>
    void Record(std::vector<Payload>& heard) {
        // The handler keeps a reference, so the vector must live as long as signals may still
        // come.
        Get<S>().Add(this, [&heard](const Payload& payload) { heard.push_back(payload); });
    }
};

}  // namespace plexo::test
