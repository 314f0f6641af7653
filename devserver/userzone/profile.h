// Who a player is and what they wear. The player's state "profile" holds what differs from a new account's: "nick",
// "nickChangedAt" (Unix milliseconds), "avatar", "skin", "frame", and the lists of name ids "owned" and "unseen".
#pragma once

#include <span>
#include <string_view>

#include "devserver/session/session.h"

namespace plexo::devserver {

inline constexpr char kProfileState[] = "profile";

/// An avatar, a skin or a frame. Ids are unique across all three, and what costs no tickets belongs to everyone.
struct Look {
    std::string_view id;
    std::int64_t price = 0;
    std::string_view name;
    /// Of an avatar.
    Translated info;
    /// Of a skin.
    std::string_view avatar;
};

std::span<const Look> Avatars();
std::span<const Look> Skins();
std::span<const Look> Frames();

/// For a look that was won or came in a pack: it shows as new.
void GrantLook(Player player, std::string_view id);

bool Owns(Player player, const Look& look);
/// The player has acknowledged the pushes of that type: "avatar", "skin" and "frame" make all of their kind seen.
void MarkLooksSeen(Player player, std::string_view pushType);

std::string NickOf(Player player);
/// 0 when the nick may be changed.
std::int64_t MillisecondsToNextNick(const Server& server, Player player);

/// The answer of "UserDetail".
Json UserDetail(const Server& server, Player player);

}  // namespace plexo::devserver
