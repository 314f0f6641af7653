#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "devserver/core/database.h"
#include "devserver/core/messages.h"

namespace plexo::devserver {

struct Balance {
    std::int64_t credits = 0;
    std::int64_t tickets = 0;
    std::int64_t xps = 0;
    std::int64_t vips = 0;

    /// {"credits", "tickets", "xps", "vips"}
    Json ToJson() const;
    bool operator==(const Balance&) const = default;
};

class Accounts;

/// A handle on one account; copy it freely.
class Player {
public:
    std::int64_t Id() const { return _id; }

    Balance Wallet() const;
    void SetWallet(const Balance& balance) const;
    /// `player.Earn({.credits = 500})`. Like Spend, it takes no negative amount and returns the new balance.
    Balance Earn(const Balance& amount) const;
    /// Throws the ApiError "USR-0005" for too few credits, "USR-0006" for too few tickets.
    Balance Spend(const Balance& price) const;

    /// What a feature keeps for this player: an empty object at first. Change it in place, and do not keep the
    /// reference beyond the request.
    Json& State(std::string_view feature) const;

private:
    friend class Accounts;
    Player(Accounts& accounts, std::int64_t id) : _accounts(&accounts), _id(id) {}

    Accounts* _accounts;
    std::int64_t _id;
};

/// All that the server keeps between runs.
class Accounts {
public:
    explicit Accounts(const std::filesystem::path& file);
    Accounts(const Accounts&) = delete;
    Accounts& operator=(const Accounts&) = delete;
    ~Accounts();

    /// What new accounts are given.
    Balance& StartingBalance() { return _startingBalance; }

    /// An account with no device, such as a made-up friend's.
    Player Create();
    /// Accounts made from now on have larger ids, as on a server with many players.
    void NumberNewAccountsAfter(std::int64_t id);
    /// The device's account, made when there is none.
    Player ForDevice(std::string_view deviceId);
    /// From now on the device signs in to this account.
    void LinkDevice(std::string_view deviceId, Player player);

    std::optional<Player> Find(std::int64_t id);
    std::optional<Player> FindByDevice(std::string_view deviceId);
    std::optional<Player> FindByToken(std::string_view token);
    std::vector<Player> All();

    /// A new value for the "authorization" header. Earlier ones stay good until they are revoked.
    std::string IssueToken(Player player);
    void RevokeTokens(Player player);

    /// As Player::State, for what belongs to no one player.
    Json& SharedState(std::string_view feature);

    /// Stores all that `work` changes, or nothing if it throws. May be nested.
    void Transact(const std::function<void()>& work);

private:
    friend class Player;

    struct OpenState {
        Json stored;
        Json current;
    };

    std::optional<Player> FindWith(const char* sql, Json value);
    Json& State(std::int64_t owner, std::string_view feature);
    void StoreStates();

    Database _database;
    Balance _startingBalance{.credits = 100'000, .tickets = 100};
    std::map<std::pair<std::int64_t, std::string>, OpenState> _states;
    int _depth = 0;
};

}  // namespace plexo::devserver
