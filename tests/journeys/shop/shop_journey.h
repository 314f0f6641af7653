/*
 * Walks the shop tests from the lobby through the shop window to the store's dialog, and reads the
 * balance on both the app's and the server's side. OpenShop has to come before ScrollToPacks, and
 * ChoosePack runs both after reaching the lobby.
 */
#pragma once

#include "server/session/user_model.h"
#include "tests/journeys/journey.h"

namespace plexo::test {

class ShopJourney : public Journey {
protected:
    static constexpr char kValidation[] = "AndroidPurchaseRequest";
    static constexpr char kCatalogue[] = "AllAvailableProductsRequest";
    static constexpr Long kStartCredits = 100'000;

    void OpenShop() {
        TapWhenReady("GamificationBar/Credits");
        UntilReady("CreditsTab");
        UntilGone("ShopWindow/Spinner");
        Wait(0.7);
    }

    void ScrollToPacks() {
        Tap("CreditsTab");
        Wait(0.7);
    }

    /// From the lobby to the store's dialog.
    void ChoosePack(std::string_view tile = "Pack2") {
        ReachLobby();
        OpenShop();
        ScrollToPacks();
        Tap(std::string(tile) + "/Buy");
        UntilReady("Pay");
    }

    // The wait after the input is freed gives a popup that comes with it time to show.
    void UntilFree() {
        Until([this] { return !Get<IUiBlockerModel>().IsEnabled(); }, "input");
        Wait(0.5);
    }

    /// How often analytics has been told of it.
    int Tracked(std::string_view text) {
        // Searches the whole dumped call, so the text may stand in a name or a value. A call
        // counts once, however often it holds it.
        return static_cast<int>(std::ranges::count_if(
            Analytics().Calls(), [&](const Json& call) { return call.Dump().find(text) != std::string::npos; }));
    }

    Long ServerCredits() { return Server().CurrentPlayer()->Wallet().credits; }
    IUserModel& User() { return Get<IUserModel>(); }
};

}  // namespace plexo::test
