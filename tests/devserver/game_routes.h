// A player of the development server's game rooms, who calls the routes as the client does.
#pragma once

#include <gtest/gtest.h>

#include "devserver/core/server.h"

namespace plexo::devserver {

class GameRoutes : public testing::Test {
protected:
    GameRoutes() { headers.Set("authorization", server.Players().IssueToken(player)); }

    /// Carries the game session and operation of each answer on to the next request, as a room does.
    Json Post(const std::string& key, const Json& body = Json::Object{}) {
        const Response response =
            server.Handle({.method = HttpMethod::Post, .path = "/api/" + key, .headers = headers, .body = body.Dump()})
                .response;
        for (const char* name : {"game-session", "game-operation"}) {
            if (const auto value = response.headers.Find(name)) headers.Set(name, std::string(*value));
        }
        return Json::Parse(response.body);
    }

    static std::int64_t Number(const Json& json, std::string_view key) { return json.At(key).AsInteger(); }

    Server server;
    Player player = server.Players().Create();
    HttpHeaders headers;
};

}  // namespace plexo::devserver
