// Signing in, the accepted client versions and the player's whereabouts.

#include "devserver/session/session.h"

namespace plexo::devserver {
namespace {

constexpr char kFirstVersion[] = "1.0.0";
constexpr char kPublicAddress[] = "203.0.113.7";
constexpr char kCountry[] = "US";

Json Versions(Server& server) {
    const Json& set = server.Players().SharedState("versions");
    // An empty state means that no versions have been set, and both are then kFirstVersion.
    if (!set.AsObject().empty()) return set;
    return Json::Object{{"minRequiredVersion", kFirstVersion}, {"latestVersion", kFirstVersion}};
}

Json SetVersions(Server& server, Arguments& arguments) {
    if (!arguments.AtEnd()) {
        const std::string minimum = arguments.Word();
        // One argument sets both: "versions 1.2.0" makes 1.2.0 the minimum and the latest.
        const std::string latest = arguments.AtEnd() ? minimum : arguments.Word();
        server.Players().SharedState("versions") =
            Json::Object{{"minRequiredVersion", minimum}, {"latestVersion", latest}};
    }
    return Versions(server);
}

Response GetClientVersion(Call& call) {
    // The platform is only checked; both get the same versions.
    if (call.Param(0) != "android" && call.Param(0) != "ios") throw std::invalid_argument("Unknown platform");
    return Versions(call.server);
}

Response AnonymousLogin(Call& call) {
    const std::string& deviceId = call.Body().At("deviceId").AsString();
    if (deviceId.empty()) throw std::invalid_argument("A login needs a device id");
    return LogIn(call, call.server.Players().ForDevice(deviceId));
}

Response SetLocation(Call& call) {
    const Json& country = call.Body().At("country");
    // Each call replaces the whole record, so nothing of an earlier location remains.
    call.Caller().State("location") = Json::Object{{"ipAddress", call.Body().At("ipAddress")}, {"country", country}};
    return Json::Object{{"country", country}};
}

void AddGeoIpServices(Routes& routes) {
    const auto serve = [&](std::string path, Response answer) {
        // The answer is captured by copy because the handler outlives this function; the reference
        // to routes is used only while it runs.
        routes.Get(std::move(path), [answer](Call&) { return answer; }).Public();
    };
    // The services name the same two values differently, and the third answers with a bare line of
    // text.
    serve("/geo/ipstack", Json::Object{{"ip", kPublicAddress}, {"country_code", kCountry}});
    serve("/geo/ip_api", Json::Object{{"query", kPublicAddress}, {"countryCode", kCountry}});
    serve("/geo/ip_amazon", {200, std::string(kPublicAddress) + "\n"});
}

const Feature kSession([](Routes& routes) {
    routes.Get("GetClientVersion", GetClientVersion).Public();
    routes.Post("login", AnonymousLogin).Public();
    // Only a caller whose token is still good gets this far.
    routes.Get("RefreshToken", [](Call&) { return Response(Json::Object()); });
    routes.Post("SetLocation", SetLocation);
    routes.Control("versions [MINIMUM [LATEST]]", SetVersions);
    AddGeoIpServices(routes);
});

}  // namespace

Json LogIn(Call& call, Player player) {
    call.SignIn(player);
    // A login without a locale keeps the one from an earlier login.
    if (const Json* const locale = call.Body().Find("locale")) player.State("session").Set("locale", *locale);
    player.State("session").Set("deviceId", call.Body().At("deviceId"));

    // A copy, because the loop writes the player's own answers over the shared ones: a policy
    // shared as true and answered with false comes out as false, and one not answered keeps the
    // shared value.
    Json consent = call.server.Players().SharedState(kConsentState);
    for (const auto& [policy, answer] : player.State(kConsentState).AsObject()) consent.Set(policy, answer);
    return Json::Object{{"deviceId", call.Body().At("deviceId")}, {"gdprInfo", consent}};
}

std::string DeviceOf(Player player) {
    // Needs an earlier LogIn, which is where "deviceId" is stored.
    return player.State("session").At("deviceId").AsString();
}

std::string Translated::For(Player player) const {
    const Json* const locale = player.State("session").Find("locale");
    // The match is exact: "es_MX", or no locale at all, gives the English text.
    const auto speaks = [&](const char* name) { return locale && *locale == Json(name); };
    return std::string(speaks("es_ES") ? spanish : speaks("pt_BR") ? portuguese : english);
}

}  // namespace plexo::devserver
