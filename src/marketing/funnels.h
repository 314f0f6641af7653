/*
 * Describes the first-time steps of a new player and the signal that announces them. A step is
 * just a name: code fires TrackFreshInstallEventAction with a FunnelEvent, and the name later
 * becomes the key under which IPersistencyForFunnelEvents remembers it. A step built without a
 * name gets a reserved one, which IsWrong recognises, so a handler can refuse it before saving.
 */
#pragma once

#include "plexo.h"

namespace plexo::marketing {

/// A step that a new player takes. It is remembered on the device, under its name, and sent nowhere.
struct FunnelEvent {
    /// Without a name it is the wrong funnel.
    FunnelEvent(std::string name = {});

    // Compares the text, so a step given "WRONG_FUNNEL" explicitly is as wrong as one built from
    // nothing.
    bool IsWrong() const;

    std::string name;
};

// Callers should ask IsSaved before Save if they care whether the step is new, because Save
// returns nothing.
class IPersistencyForFunnelEvents {
public:
    virtual void Save(const std::string& eventName) = 0;
    virtual bool IsSaved(const std::string& eventName) const = 0;

protected:
    // Protected and not virtual, so nobody can delete an implementation through this interface.
    // Its owner must hold the concrete type.
    ~IPersistencyForFunnelEvents() = default;
};

struct TrackFreshInstallEventAction : Signal<FunnelEvent> {};

namespace FreshInstallFunnelEventValue {
// These texts end up as storage keys on players' devices. Changing one makes the step look new to
// everyone who has already taken it.
inline constexpr char kTutorialWelcome[] = "TUTORIAL_WELCOME";
inline constexpr char kTutorialChangeNick[] = "TUTORIAL_NAME";
inline constexpr char kTutorialEvents[] = "TUTORIAL_EVENTS";
inline constexpr char kTutorialChooseWorlds[] = "TUTORIAL_CHOOSE_WORLDS";
inline constexpr char kFirstAccessToLobby[] = "FIRST_ACCESS_TO_LOBBY";
inline constexpr char kFirstAccessToDownloadGame[] = "FIRST_ACCESS_TO_DOWNLOAD_GAME";
inline constexpr char kFirstAccessToVbWorld[] = "FIRST_ACCESS_TO_VB_WORLD";
inline constexpr char kFirstAccessToVbGame[] = "FIRST_ACCESS_TO_VB_GAME";
inline constexpr char kFirstAccessToSlotWorld[] = "FIRST_ACCESS_TO_SLOT_WORLD";
inline constexpr char kFirstAccessToSlotGame[] = "FIRST_ACCESS_TO_SLOT_GAME";
inline constexpr char kFirstAccessToBono4h[] = "FIRST_ACCESS_TO_BONO4H";
inline constexpr char kTutorialTicketsAndCredits[] = "TUTORIAL_TICKETS_AND_CREDITS";
inline constexpr char kTutorialBono4hStarted[] = "TUTORIAL_BONO4H_STARTED";
inline constexpr char kFirstAccessToDownloadGameCancelled[] = "FIRST_ACCESS_TO_DOWNLOAD_GAME_CANCELLED";
inline constexpr char kLobbyTutorialEnd[] = "LOBBY_TUTORIAL_END";
inline constexpr char kTutorialLobbySkip[] = "TUTORIAL_LOBBY_SKIP";
inline constexpr char kTutorialVbEnd[] = "TUTORIAL_VB_END";
inline constexpr char kTutorialVbSkip[] = "TUTORIAL_VB_SKIP";
inline constexpr char kTutorialSlotsEnd[] = "TUTORIAL_SLOTS_END";
inline constexpr char kTutorialSlotsSkip[] = "TUTORIAL_SLOTS_SKIP";
inline constexpr char kFirstSlotsPlay[] = "FIRST_SLOTS_PLAY";
inline constexpr char kFirstVbPlay[] = "FIRST_VB_PLAY";
inline constexpr char kFirstLevelupRedeem[] = "FIRST_LEVELUP_REDEEM";
// Reserved for the nameless step, so no real step may use this text.
inline constexpr char kWrongFunnel[] = "WRONG_FUNNEL";
}  // namespace FreshInstallFunnelEventValue

// Inside the initializer, name means the parameter, not the field. An empty text becomes
// "WRONG_FUNNEL", so a newly built step has a name in either case. The body stands down here
// because it needs the constants above.
inline FunnelEvent::FunnelEvent(std::string name)
    : name(name.empty() ? FreshInstallFunnelEventValue::kWrongFunnel : std::move(name)) {}

inline bool FunnelEvent::IsWrong() const {
    return name == FreshInstallFunnelEventValue::kWrongFunnel;
}

}  // namespace plexo::marketing
