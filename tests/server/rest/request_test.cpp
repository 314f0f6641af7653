/*
 * Follows a request from its values to what is sent, and a configuration file from its answer to
 * the settings that later requests obey. The first tests read the headers, body and URL from the
 * copies that the fake HTTP layer keeps. ConfigurationStepTest serves a file to the start-up step
 * and then looks at the application model, RestConfiguration and the connection pool. Plain value
 * tests on header comparison and error mapping close it.
 */
#include "server/rest/application_configuration_controller.h"
#include "server/rest/purchase_error.h"
#include "tests/server/rest/road_fixture.h"

namespace plexo::test {
namespace {

using RequestTest = RoadTest;

// Keeps the order of the headers, so the comparisons below fix the order as well as the set.
std::string Names(const HttpHeaders& headers) {
    std::string names;
    for (const HttpHeader& header : headers) names += header.name + " ";
    return names;
}

TEST_F(RequestTest, CarriesTheHeadersThatAreKnownAndOnlyAPostHasABody) {
    // 1.25 s without a touch should be sent as about 1250 ms; the tolerance of 20 leaves room for
    // the time that stepping takes.
    Run(1.25);
    bet->Interact(Request(HttpRequestMethod::Put));
    Step();
    const HttpRequest& bare = http->copies.at(0).request;
    EXPECT_EQ(Names(bare.headers), "accept content-type version milliseconds-since-last-touch ");
    EXPECT_NEAR(std::stoi(bare.headers.Find("milliseconds-since-last-touch").value()), 1250, 20);
    EXPECT_EQ(bare.body, "");
    AnswerLast("{}");

    HeadersInfo& info = Get<HeadersInfo>();
    // These four values were unset for the first request, and their headers were left out rather
    // than sent empty. The operation and session headers come from the request itself.
    info.bearerToken = "token";
    info.platform = "ANDROID";
    info.deviceModel = "Desktop";
    info.manufacturerDeviceId = "17";
    bet->Interact({GameRestRequestVo(HttpRequestMethod::Post, kUrl, "session", "4"), 200});
    Step();
    const HttpRequest& full = http->copies.at(1).request;
    EXPECT_EQ(Names(full.headers),
              "accept content-type authorization platform device-model manufacturer-id version "
              "milliseconds-since-last-touch game-operation game-session ");
    EXPECT_EQ(full.headers.Find("game-operation"), "4");
    // Unset members are written as null, not omitted, and the indentation is part of the expected
    // text.
    EXPECT_EQ(full.body, "{\n  \"bet\": 200,\n  \"note\": null,\n  \"Headers\": null,\n  \"Body\": null\n}");
}

TEST_F(RequestTest, WhileALoginRunsOnlyTheLoginIsSent) {
    HeadersInfo& info = Get<HeadersInfo>();
    info.bearerToken = "old";
    BetRequestVo login = Request();
    // The headers are built while the token is still "old"; the marker set next replaces the token
    // in the shared info but not in this copy. That is how the login can go out with a usable
    // authorization.
    login.commonHeaders = info.BuildHeaders();
    info.bearerToken = RestConfiguration::kIsRefreshingBearerTokenId;
    std::optional<AbortReason> reason;
    bet->OnAborted.Add(this, [&](AbortReason why) { reason = why; });

    Send();
    EXPECT_EQ(log, Texts{"aborted"});
    EXPECT_EQ(reason, AbortReason::Leaving) << "it belongs to the account that the login leaves";
    bet->Interact(login);
    Step();
    // The ordinary request was aborted before any copy was made, so copy 0 is the login.
    ASSERT_EQ(http->copies.size(), 1u);
    EXPECT_EQ(http->copies[0].request.headers.Find("authorization"), "old");
}

TEST_F(RequestTest, AUrlParameterCannotRedirectTheRequest) {
    // Placeholders are filled from left to right, and one without a value stays as it is.
    const auto request = [](Texts params) { return RestRequestVo(HttpRequestMethod::Get, "/{PARAM}/{PARAM}", params); };
    EXPECT_EQ(request({"7", "abc"}).GetUrlWithParams(), "/7/abc");
    EXPECT_EQ(request({"7"}).GetUrlWithParams(), "/7/{PARAM}");
    // Characters that would start a new path segment, a query or a fragment are escaped. The
    // braces are too, so a value that looks like a placeholder is not filled in turn.
    EXPECT_EQ(request({"../a?b#c", "{PARAM}"}).GetUrlWithParams(), "/..%2Fa%3Fb%23c/%7BPARAM%7D");
    // Valid escapes such as %c3 are kept and not escaped twice, while a percent sign without two
    // hex digits after it becomes %25.
    EXPECT_EQ(request({"Jos%c3%A9", "5%z%"}).GetUrlWithParams(), "/Jos%c3%A9/5%25z%25");

    // Dot segments, plain or escaped, would change the path, and three values do not fit two
    // placeholders. These requests end as errors with code -1 and nothing is sent.
    for (const Texts& params : {Texts{".."}, Texts{"."}, Texts{"%2e%2E"}, Texts{"a", "b", "c"}}) {
        bet->Interact({request(params)});
        Step();
        EXPECT_EQ(TakeLog(), Texts{"error [] -1"}) << params[0];
    }
    EXPECT_TRUE(http->copies.empty());
}

class ConfigurationStepTest : public RoadTest {
protected:
    ConfigurationStepTest() {
        // The model and the initial settings are bound before the controller is fetched.
        Project().Bind<ApplicationModel, IApplicationModel>();
        Project().BindValue(InitializeApplicationConfiguration{.application = {"Application", true, 10, kUrl}});
        auto& step = Get<ApplicationConfigurationController>();
        step.OnError.Add(this, [this] { log.push_back("step failed"); });
        step.OnEnded.Add(this, [this](const std::any& result) {
            // The step hands its result on as std::any, so the cast must name the exact type or it
            // throws.
            const bool closed = std::any_cast<ApplicationConfigurationResponseVo>(result).general.isMaintenance;
            log.push_back(closed ? "closed" : "open");
        });
    }

    /// Start-up runs the step itself; the action does the same.
    void Serve(std::string file, bool byAction = false) {
        byAction ? Get<GetApplicationConfigurationAction>().Fire()
                 : Get<ApplicationConfigurationController>().Execute();
        Step(2);
        AnswerLast(std::move(file));
        Step();
    }
};

TEST_F(ConfigurationStepTest, AFileWithoutASectionFailsTheStepAndChangesNothing) {
    // GameDownload is missing. The sections that are present must not be applied by halves: the
    // retry time stays 20 instead of 3, and maintenance stays off.
    Serve(R"({"General": {"Maintenance": true}, "Rest": {"AppRetryTimeout": 3}})");
    EXPECT_EQ(log, Texts{"step failed"});
    EXPECT_THAT(reports.back().message, testing::HasSubstr("Unable to load client configuration"));
    EXPECT_EQ(Get<RestConfiguration>().retryTimeoutTime, 20);
    EXPECT_FALSE(Get<IApplicationModel>().Configuration().general.isMaintenance);
}

TEST_F(ConfigurationStepTest, MissingKeysKeepTheDefaults) {
    // An empty section is enough for the file to be accepted. A negative time counts as no value,
    // so 20 is kept, while the maintenance flag beside it is applied.
    Serve(R"({"General": {"Maintenance": true}, "Rest": {"AppRetryTimeout": -1}, "GameDownload": {}})");
    EXPECT_EQ(log, Texts{"closed"});
    EXPECT_EQ(Get<RestConfiguration>().retryTimeoutTime, 20);
    EXPECT_EQ(Get<RestConfiguration>().retryIntervalTime, 5);
    EXPECT_EQ(Get<RestConfiguration>().unzipBufferSize, 262144);
    EXPECT_EQ(http->PoolSettings().maxConnectionsPerServer, HttpPoolSettings{}.maxConnectionsPerServer);
}

TEST_F(ConfigurationStepTest, LaterRequestsFollowTheFile) {
    Serve(R"({"General": {"LeaderboardPageSize": 25}, "GameDownload": {"ZipBufferSize": 64},
              "Rest": {"AppRetryTimeout": 30, "AppRetryIntervalTime": 12, "MaxConnectionPerServer": 300,
                       "MaxConnectionIdleTime": 1500}})",
          true);
    EXPECT_EQ(Get<IApplicationModel>().Configuration().general.leaderboardPageSize, 25);
    EXPECT_EQ(Get<RestConfiguration>().unzipBufferSize, 64);
    // The 300 connections asked for are capped at 255, and the idle time of 1500 is converted from
    // milliseconds to seconds.
    EXPECT_EQ(http->PoolSettings().maxConnectionsPerServer, 255);
    EXPECT_EQ(http->PoolSettings().maxIdleSeconds, 1.5);
    Send();
    // With an interval of 12 s, copies are sent again at 12 and 24 s. The next would be due at 36,
    // but the time-out at 30 comes first, within the 2 s that follow.
    Run(29);
    EXPECT_EQ(TakeLog(), (Texts{"open", "retry", "retry"}));
    Run(2);
    EXPECT_EQ(log.at(0), "timeout");
}

TEST(WwwHeadersTest, ComparesEntriesInAnyOrder) {
    const WwwHeaders headers{{"a", "1"}, {"b", "2"}};
    EXPECT_TRUE(headers == (WwwHeaders{{"b", "2"}, {"a", "1"}}));
    // Swapping names and values must not compare equal: entries match as pairs, whatever their
    // order.
    EXPECT_FALSE(headers == (WwwHeaders{{"1", "a"}, {"2", "b"}}));
}

TEST(ErrorValuesTest, CodesAndPopupsFollowFromTheCause) {
    EXPECT_EQ(PurchaseProcessResponseErrorDto::GetErrorCode(PurchaseFailureReason::UserCancelled), "CLI_SHP_0005");
    EXPECT_EQ(PurchaseProcessResponseErrorDto::GetErrorCode(PurchaseFailureReason::Unknown), "CLI_SHP_0008");
    // A number outside the enumeration gets a code of its own, different from that of Unknown.
    EXPECT_EQ(PurchaseProcessResponseErrorDto::GetErrorCode(PurchaseFailureReason(-3)), "CLI_SHP_0009");

    EXPECT_EQ(ToDisconnectionError({.netErrorCode = 400}).restErrorsPopup, RestErrorsPopup::BadRequest);
    EXPECT_EQ(ToDisconnectionError({.netErrorCode = 401}).restErrorsPopup, RestErrorsPopup::Unauthorized);
    // 403 has no popup of its own and falls to the general one.
    EXPECT_EQ(ToDisconnectionError({.netErrorCode = 403}).restErrorsPopup, RestErrorsPopup::InternalServerError);

    EXPECT_THROW(ResponseErrorVo().GetAdditionalData<int>(), DynamicGameObjectExeption);
    const ResponseErrorVo error{.additionalData = 7};
    EXPECT_EQ(error.GetAdditionalData<int>(), 7);
    // The stored type has to match exactly: an int is not converted to float, and asking an error
    // that holds no data throws the same exception.
    EXPECT_THROW(error.GetAdditionalData<float>(), DynamicGameObjectExeption);
}

}  // namespace
}  // namespace plexo::test
