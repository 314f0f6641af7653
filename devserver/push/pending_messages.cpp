// A message stays pending until the player acknowledges its type.
#include "devserver/core/server.h"
#include "devserver/userzone/profile.h"

namespace plexo::devserver {
namespace {

/// The others are news of the moment, which no client acknowledges.
bool StaysPending(std::string_view type) {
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

/// Files the outbox under its players, as lists of envelopes by type.
class Mailboxes {
public:
    void CatchUp(Server& server) {
        for (; _filed < server.Outbox().size(); ++_filed) {
            const Push& push = server.Outbox()[_filed];
            if (!StaysPending(push.type)) continue;
            Json& pending = server.Players().Find(push.playerId).value().State("pending");
            Json envelopes = pending.Find(push.type) ? pending.At(push.type) : Json();
            envelopes.Push(Json::Object{{"type", push.type}, {"info", push.info}});
            pending.Set(push.type, std::move(envelopes));
        }
    }

    Json& Of(Call& call) {
        const Player player = call.Caller();
        CatchUp(call.server);
        return player.State("pending");
    }

private:
    std::size_t _filed = 0;
};

const Feature kPendingMessages([](Routes& routes) {
    const auto mailboxes = std::make_shared<Mailboxes>();
    routes.EverySecond([mailboxes](Server& server) { mailboxes->CatchUp(server); });

    routes.Get("PendingMessages", [mailboxes](Call& call) -> Response {
        Json::Array counts;
        for (const auto& [type, envelopes] : mailboxes->Of(call).AsObject()) {
            counts.emplace_back(Json::Object{{"type", type}, {"count", envelopes.AsArray().size()}});
        }
        return Json::Object{{"notifications", counts}};
    });
    routes.Get("PendingMessagesData", [mailboxes](Call& call) -> Response {
        const std::string& type = call.Param(0);
        const Json* const envelopes = mailboxes->Of(call).Find(type);
        return Json::Object{{"notificationType", type}, {"notifications", envelopes ? *envelopes : Json::Array()}};
    });
    routes.Get("MessageBrokerAck", [mailboxes](Call& call) -> Response {
        const std::string& type = call.Param(0);
        std::erase_if(mailboxes->Of(call).AsObject(), [&](const Json::Member& member) { return member.key == type; });
        MarkLooksSeen(call.Caller(), type);
        return Json::Object();
    });
});

}  // namespace
}  // namespace plexo::devserver
