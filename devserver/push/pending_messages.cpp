// A message stays pending until the player acknowledges its type.
#include "devserver/core/server.h"
#include "devserver/userzone/profile.h"

namespace plexo::devserver {
namespace {

/// The others are news of the moment, which no client acknowledges.
bool StaysPending(std::string_view type) {
    // A type missing here is passed over by CatchUp for good, since the position in the outbox
    // moves on past it.
    constexpr std::string_view kTypes[] = {"gift-received",
                                           "friendship",
                                           "daily-bonus",
                                           "inventory",
                                           "user-view",
                                           "avatar",
                                           "skin",
                                           "frame",
                                           "event-result-skylune",
                                           "notice-qim",
                                           "informative-promo-pop-up",
                                           "moffi"};
    return std::ranges::count(kTypes, type) > 0;
}

/// Files the outbox under its players, as lists of envelopes by type, each with the time it was published.
class Mailboxes {
public:
    // Files only what the outbox gained since the last call, so a second call in a row adds
    // nothing. The position is an index, so the outbox may grow at its end but must not lose
    // entries at its front.
    void CatchUp(Server& server) {
        for (; _filed < server.Outbox().size(); ++_filed) {
            const Push& push = server.Outbox()[_filed];
            if (!StaysPending(push.type)) continue;
            Json& pending = server.Players().Find(push.playerId).value().State("pending");
            Json envelopes = pending.Find(push.type) ? pending.At(push.type) : Json();
            envelopes.Push(Json::Object{{"type", push.type},
                                        {"info", push.info},
                                        {"publishedAt", platform::ToUnixMilliseconds(push.publishedAt)}});
            pending.Set(push.type, std::move(envelopes));
        }
    }

    // Catching up first brings in a push published since the timer last ran, so a request need not
    // wait for the next second.
    Json& Of(Call& call) {
        const Player player = call.Caller();
        CatchUp(call.server);
        return player.State("pending");
    }

    /// The caller's pending envelopes by type, as they read now. What its type withdraws is forgotten, and so is a type
    /// left with none.
    Json::Object Read(Call& call) {
        Json& pending = Of(call);
        Json::Object remaining;
        Json::Object read;
        for (Json::Member& member : pending.AsObject()) {
            // Null for a type that registered no reading, whose info is then served just as it was
            // published.
            const PendingReading* const reading = call.server.Routing().PendingReadingOf(member.key);
            Json::Array kept;
            Json::Array envelopes;
            for (Json& envelope : member.value.AsArray()) {
                // The copy is changed for the client while the stored envelope keeps its original
                // info and time, from which the next fetch is computed anew.
                Json served = envelope;
                // Missing from what was filed before publishing times were, or set by hand.
                const Json* const publishedAt = envelope.Find("publishedAt");
                const Json* const info = envelope.Find("info");
                // Both pointers lead into the stored envelope, so erasing the time from the copy
                // leaves publishedAt usable below.
                if (publishedAt)
                    std::erase_if(served.AsObject(), [](const Json::Member& m) { return m.key == "publishedAt"; });
                if (reading && info && publishedAt && publishedAt->IsInteger()) {
                    std::optional<Json> now = (*reading)(call.server, call.Caller(), *info,
                                                         platform::FromUnixMilliseconds(publishedAt->AsInteger()));
                    // Skips both lists, so the envelope is neither served nor kept. Of two "moffi"
                    // offers, the replaced one ends here, and the later one is served with the
                    // milliseconds it has left.
                    if (!now) continue;
                    served.Set("info", std::move(*now));
                }
                envelopes.push_back(std::move(served));
                kept.push_back(std::move(envelope));
            }
            // A list that was already empty stays, with a count of 0; one emptied by its reading
            // is dropped.
            if (kept.empty() && !member.value.AsArray().empty()) continue;
            remaining.push_back({member.key, std::move(kept)});
            read.push_back({member.key, std::move(envelopes)});
        }
        pending = std::move(remaining);
        return read;
    }

private:
    std::size_t _filed = 0;
};

// The routes and the timer share one Mailboxes, and with it one position in the outbox. With one
// each, a push would be filed several times.
const Feature kPendingMessages([](Routes& routes) {
    const auto mailboxes = std::make_shared<Mailboxes>();
    routes.EverySecond([mailboxes](Server& server) { mailboxes->CatchUp(server); });

    routes.Get("PendingMessages", [mailboxes](Call& call) -> Response {
        Json::Array counts;
        for (const auto& [type, envelopes] : mailboxes->Read(call)) {
            counts.emplace_back(Json::Object{{"type", type}, {"count", envelopes.AsArray().size()}});
        }
        return Json::Object{{"notifications", counts}};
    });
    routes.Get("PendingMessagesData", [mailboxes](Call& call) -> Response {
        const std::string& type = call.Param(0);
        Json envelopes = Json::Array();
        // Read goes over all types, so this also forgets withdrawn envelopes of other types. A
        // type with nothing pending gives an empty array.
        for (auto& [key, value] : mailboxes->Read(call)) {
            if (key == type) envelopes = std::move(value);
        }
        return Json::Object{{"notificationType", type}, {"notifications", std::move(envelopes)}};
    });
    routes.Get("MessageBrokerAck", [mailboxes](Call& call) -> Response {
        const std::string& type = call.Param(0);
        // Of catches up first, so a push already published goes with the rest of its type instead
        // of being filed after the acknowledgement.
        std::erase_if(mailboxes->Of(call).AsObject(), [&](const Json::Member& member) { return member.key == type; });
        MarkLooksSeen(call.Caller(), type);
        return Json::Object();
    });
});

}  // namespace
}  // namespace plexo::devserver
