/*
 * Keeps accounts with their wallets, devices, tokens and feature states in an SQLite database.
 * Player is a handle made of an id and its Accounts: wallet calls go straight to the tables, while
 * State hands out references into a cache that StoreStates writes back when Transact runs or
 * Accounts is destroyed. Transact ties the two together, so work that throws loses its wallet
 * changes and its state changes alike. References from State end when the next outermost Transact
 * begins.
 */
#include "devserver/core/accounts.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/crypto/crypto.h"
#include "platform/text/encoding.h"

namespace plexo::devserver {
namespace {

using platform::CheckedAdd;

// SQLite numbers new accounts from 1, so 0 is free to own the shared states.
constexpr std::int64_t kNoPlayer = 0;

// Run at every start. Tables that exist are left as they are, so a column added here does not
// reach an older file.
constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, credits INT, tickets INT, xps INT, vips INT)",
    "CREATE TABLE IF NOT EXISTS devices (device TEXT PRIMARY KEY, account INTEGER)",
    "CREATE TABLE IF NOT EXISTS tokens (digest TEXT PRIMARY KEY, account INTEGER)",
    "CREATE TABLE IF NOT EXISTS states (account INTEGER, feature TEXT, json TEXT, PRIMARY KEY (account, feature))",
};

void RequireNoNegative(const Balance& amount) {
    if (std::min({amount.credits, amount.tickets, amount.xps, amount.vips}) < 0) {
        throw std::invalid_argument("A wallet takes no negative amount");
    }
}

// The table holds just this digest, so a token cannot be read back from it. The digest covers the
// whole text with "Bearer ", which lookups must include.
std::string Digest(std::string_view token) {
    return platform::HexEncode(platform::Sha256(token));
}

}  // namespace

Json Balance::ToJson() const {
    return Json::Object{{"credits", credits}, {"tickets", tickets}, {"xps", xps}, {"vips", vips}};
}

Balance Player::Wallet() const {
    const Database::Row row =
        _accounts->_database.Run("SELECT credits, tickets, xps, vips FROM accounts WHERE id = ?", {_id}).at(0);
    return {row[0].AsInteger(), row[1].AsInteger(), row[2].AsInteger(), row[3].AsInteger()};
}

void Player::SetWallet(const Balance& balance) const {
    RequireNoNegative(balance);
    _accounts->_database.Run("UPDATE accounts SET credits = ?, tickets = ?, xps = ?, vips = ? WHERE id = ?",
                             {balance.credits, balance.tickets, balance.xps, balance.vips, _id});
}

Balance Player::Earn(const Balance& amount) const {
    RequireNoNegative(amount);
    const Balance held = Wallet();
    // Built in full before anything is stored, so an addition that throws leaves the wallet
    // unchanged.
    const Balance sum{CheckedAdd(held.credits, amount.credits), CheckedAdd(held.tickets, amount.tickets),
                      CheckedAdd(held.xps, amount.xps), CheckedAdd(held.vips, amount.vips)};
    SetWallet(sum);
    return sum;
}

Balance Player::Spend(const Balance& price) const {
    RequireNoNegative(price);
    const Balance held = Wallet();
    const Balance left{held.credits - price.credits, held.tickets - price.tickets, held.xps - price.xps,
                       held.vips - price.vips};
    // 30 credits against a price of 50 leave -20, which throws before anything is stored. If
    // tickets are short too, the credits are reported. A lack of xps or vips is caught by
    // SetWallet, as an invalid argument.
    if (left.credits < 0) throw ApiError("USR-0005");
    if (left.tickets < 0) throw ApiError("USR-0006");
    SetWallet(left);
    return left;
}

Json& Player::State(std::string_view feature) const {
    return _accounts->State(_id, feature);
}

Accounts::Accounts(const std::filesystem::path& file) : _database(file) {
    for (const char* table : kSchema) _database.Run(table);
}

Accounts::~Accounts() {
    try {
        // An exception that left the destructor would end the program, so it is logged instead.
        StoreStates();
    } catch (const std::exception& error) {
        platform::Log::Error("The last changes were not stored: {}", error.what());
    }
}

Player Accounts::Create() {
    const Player player(*this, _database.Run("INSERT INTO accounts DEFAULT VALUES RETURNING id")[0][0].AsInteger());
    player.SetWallet(_startingBalance);
    return player;
}

// The account at `id` stays behind, with no device and no balance, so that the numbering goes on from there.
void Accounts::NumberNewAccountsAfter(std::int64_t id) {
    // SQLite gives a new row the highest id plus one: after 1000 here the next account is 1001,
    // unless a higher id exists. An id already in use is left alone.
    _database.Run("INSERT OR IGNORE INTO accounts (id) VALUES (?)", {id});
}

Player Accounts::ForDevice(std::string_view deviceId) {
    if (const std::optional<Player> known = FindByDevice(deviceId)) return *known;
    const Player player = Create();
    LinkDevice(deviceId, player);
    return player;
}

void Accounts::LinkDevice(std::string_view deviceId, Player player) {
    // A device that is already linked moves to this player, and its former account stays.
    _database.Run("REPLACE INTO devices VALUES (?, ?)", {deviceId, player.Id()});
}

std::optional<Player> Accounts::Find(std::int64_t id) {
    return FindWith("SELECT id FROM accounts WHERE id = ?", id);
}

std::optional<Player> Accounts::FindByDevice(std::string_view deviceId) {
    return FindWith("SELECT account FROM devices WHERE device = ?", deviceId);
}

std::optional<Player> Accounts::FindByToken(std::string_view token) {
    return FindWith("SELECT account FROM tokens WHERE digest = ?", Digest(token));
}

std::vector<Player> Accounts::All() {
    std::vector<Player> players;
    for (const Database::Row& row : _database.Run("SELECT id FROM accounts ORDER BY id")) {
        players.push_back(Player(*this, row[0].AsInteger()));
    }
    return players;
}

std::string Accounts::IssueToken(Player player) {
    std::string token = "Bearer " + platform::HexEncode(platform::SecureRandomBytes(16));
    _database.Run("INSERT INTO tokens VALUES (?, ?)", {Digest(token), player.Id()});
    return token;
}

void Accounts::RevokeTokens(Player player) {
    _database.Run("DELETE FROM tokens WHERE account = ?", {player.Id()});
}

Json& Accounts::SharedState(std::string_view feature) {
    return State(kNoPlayer, feature);
}

void Accounts::Transact(const std::function<void()>& work) {
    // Changes made before this point are not the work's to undo.
    StoreStates();
    // The outermost call reads states afresh from the tables, and loses nothing, as all changes
    // were just stored. A nested call must keep the cache, since the enclosing work may hold
    // references into it.
    if (_depth == 0) _states.clear();
    const auto before = _states;
    _database.Run("SAVEPOINT work");
    ++_depth;
    try {
        work();
        // Inside the try, so that a failed write undoes the work too.
        StoreStates();
    } catch (...) {
        --_depth;
        _database.Run("ROLLBACK TO work");
        // Rolling back leaves the savepoint open, so it must be released as well.
        _database.Run("RELEASE work");
        // Restored in place: an enclosing transaction may hold references to them.
        std::erase_if(_states, [&](const auto& state) { return !before.contains(state.first); });
        // `stored` goes back along with `current`, or StoreStates would take rolled-back rows for
        // saved and skip them.
        for (const auto& [key, state] : before) _states[key] = state;
        throw;
    }
    --_depth;
    _database.Run("RELEASE work");
}

std::optional<Player> Accounts::FindWith(const char* sql, Json value) {
    const std::vector<Database::Row> rows = _database.Run(sql, {std::move(value)});
    return rows.empty() ? std::nullopt : std::optional(Player(*this, rows[0][0].AsInteger()));
}

Json& Accounts::State(std::int64_t owner, std::string_view feature) {
    const std::pair key(owner, std::string(feature));
    if (!_states.contains(key)) {
        const auto rows = _database.Run("SELECT json FROM states WHERE account = ? AND feature = ?", {owner, feature});
        const Json stored = Json::Parse(rows.empty() ? "{}" : rows[0][0].AsString());
        // Both copies start equal, so a state that is merely read is not written. A feature
        // without a row starts as `{}` and gets a row once it changes.
        _states.emplace(key, OpenState{stored, stored});
    }
    return _states.at(key).current;
}

void Accounts::StoreStates() {
    for (auto& [key, state] : _states) {
        if (state.current == state.stored) continue;
        _database.Run("REPLACE INTO states VALUES (?, ?, ?)", {key.first, key.second, state.current.Dump()});
        // Set after the write, so a write that throws is tried again by the next call.
        state.stored = state.current;
    }
}

}  // namespace plexo::devserver
