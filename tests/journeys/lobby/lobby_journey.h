/*
 * Gives each test a fixed server state from the constructor, before its body runs, so the body can
 * still relist a room or start an event before it opens the lobby.
 */
#pragma once

#include "app/popups/popup_configuration.h"
#include "server/session/user_model.h"
#include "tests/journeys/journey.h"

namespace plexo::test {

/// A server with a known list of rooms, whatever the games have listed: Brastelle and Solmarra are locked.
class LobbyJourney : public Journey {
protected:
    LobbyJourney() {
        for (const char* room : {"Quelmora_Base", "Vantorel_Base", "Brastelle_Base", "Solmarra_Base"})
            List(room, "slot");
        for (const char* room : {"zolvani", "quorrin", "zendara"}) List(room, "vb");
        Control(R"(shared promotions {"ids": []})");
        // The prices follow the listing, which has just sent 0 for both rooms.
        Control(R"(room Brastelle_Base {"price": 60})");
        Control(R"(room Solmarra_Base {"price": 250})");
    }

    void List(const std::string& room, const std::string& world) {
        Control("room " + room + R"( {"price": 0, "gameState": "ACTIVE", "event": null, "world": ")" + world + "\"}");
    }

    // The room goes into the JSON unescaped, so it must hold no quotes: "zolvani" gets an event
    // named "In zolvani".
    void StartEvent(const std::string& room) {
        Control("room " + room + R"( {"event": {"type": "SKYLUNE", "nextDraw": 9000, "name": "In )" + room + "\"}}");
    }

    bool IsBlocked() { return Get<IUiBlockerModel>().IsEnabled(); }
    void UntilGeneralError() { UntilReady("PopUpGeneralError/Ok"); }
};

}  // namespace plexo::test
