/*
 * Holds the table of request bodies to the development server's POST routes in both directions, so
 * that neither gains a name the other lacks. The other tests take the shapes in two steps: ShapeOf
 * on bare text, then MisshapenBodies on a log made by hand. No game runs here.
 */
#include "tests/journeys/request_bodies.h"

#include <gmock/gmock.h>

namespace plexo::test {
namespace {

// The journeys hold each POST they make to the table; this holds the table to the server.
TEST(RequestBodies, EveryEndpointTheServerTakesAPostAtIsListed) {
    devserver::Server server;
    for (const std::string& name : server.Routing().Names(platform::HttpMethod::Post)) {
        EXPECT_TRUE(PostBodies().contains(name)) << name << " is missing from the table of request bodies";
    }
    for (const auto& [name, body] : PostBodies()) {
        EXPECT_TRUE(server.Routing().Has(name)) << name << " is listed, but the server has no such route";
    }
}

TEST(RequestBodies, AShapeIsToldFromTheText) {
    // Headers and Body together, both null, make an envelope, whatever field stands beside them.
    // Headers alone, or an object where null belongs, gives no shape at all rather than falling
    // back to Bare.
    const struct {
        std::string body;
        std::optional<PostBody> shape;
    } cases[] = {
        {"", PostBody::Empty},
        {"{}", PostBody::Bare},
        {R"({"bonusPosition": 2})", PostBody::Bare},
        {R"({"Headers": null, "Body": null})", PostBody::Enveloped},
        {R"({"bet": 5, "Headers": null, "Body": null})", PostBody::Enveloped},
        {R"({"Headers": null})", std::nullopt},
        {R"({"Headers": {}, "Body": null})", std::nullopt},
        {"[]", std::nullopt},
        {"{", std::nullopt},
    };
    for (const auto& [body, shape] : cases) EXPECT_EQ(ShapeOf(body), shape) << body;
}

TEST(RequestBodies, OnlyAListedPostOfAnotherShapeIsAFault) {
    const auto post = [](std::string route, std::string body,
                         platform::HttpMethod method = platform::HttpMethod::Post) {
        return devserver::LoggedRequest{.route = route, .request = {.method = method, .body = body}};
    };
    // Both listed routes come once in their proper shape and once in another, so the second and
    // fourth entries are the faults. The last two go unreported: one route is not in the table,
    // the other request is a GET.
    const std::vector<devserver::LoggedRequest> log{
        post("Bono4HObtain", ""),
        post("Bono4HObtain", R"({"Headers": null, "Body": null})"),
        post("SetTarvoGDPRPolicy", R"({"tarvoPolicy": true, "Headers": null, "Body": null})"),
        post("SetTarvoGDPRPolicy", R"({"tarvoPolicy": true})"),
        post("ATestOfItsOwn", "anything"),
        post("lobby", "anything", platform::HttpMethod::Get),
    };
    EXPECT_THAT(MisshapenBodies(log),
                testing::ElementsAre(testing::HasSubstr("POST Bono4HObtain should be empty"),
                                     testing::HasSubstr("POST SetTarvoGDPRPolicy should be enveloped")));
}

}  // namespace
}  // namespace plexo::test
