/*
 * Stores a player's consent answers: each route names its policies, and Record copies those
 * booleans from the request body into the caller's consent state, then answers with an empty
 * object.
 */
#include "devserver/session/session.h"

namespace plexo::devserver {
namespace {

Response Record(Call& call, std::initializer_list<const char*> policies) {
    for (const char* policy : policies) call.Caller().State(kConsentState).Set(policy, call.Body().At(policy).AsBool());
    return Json::Object();
}

const Feature kConsent([](Routes& routes) {
    routes.Post("SetTarvoGDPRPolicy", [](Call& call) { return Record(call, {"tarvoPolicy"}); });
    routes.Post("GDPRCommercial",
                [](Call& call) { return Record(call, {"commercialMailingPolicy", "thirdPartyPolicy"}); });
});

}  // namespace
}  // namespace plexo::devserver
