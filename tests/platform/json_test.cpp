#include <gmock/gmock.h>

#include "platform/json/json_mapping.h"

namespace plexo::platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Kind { Credits, Tickets, PowerUp = 7 };

struct Prize {
    Kind kind = Kind::Credits;
    std::int64_t amount = 0;

    void Describe(JsonFields& fields) {
        fields("kind", kind);
        fields("amount", amount);
    }
};

struct Gift : Prize {
    std::string nick = "guest";
    int level = 1;
    float share = 0;
    bool open = false;
    std::optional<std::vector<int>> balls;
    std::vector<bool> marks;
    std::map<int, Prize> extras;
    std::shared_ptr<Gift> next;
    Json info;

    void Describe(JsonFields& fields) {
        Prize::Describe(fields);
        fields("nick", nick);
        fields("level", level);
        fields("share", share);
        fields("open", open);
        fields("balls", balls);
        fields("marks", marks);
        fields("extras", extras);
        fields("next", next);
        fields("info", info);
    }
};

TEST(Json, KeepsOrderAndKindsThroughARoundTrip) {
    const std::string text = R"({"z":1.0,"a":[9223372036854775807,-1,0.1,1e+100],"é\n":{"":null,"t":true},"e":[]})";
    EXPECT_EQ(Json::Parse(text).Dump(), text);
    EXPECT_EQ(Json::Parse(R"({"a":[1,{}]})").Dump(true), "{\n  \"a\": [\n    1,\n    {}\n  ]\n}");
    EXPECT_EQ(Json("\xFF").Dump(), "\"\uFFFD\"");
}

TEST(Json, RefusesMalformedAndBottomlessTextWithoutQuotingIt) {
    for (const char* text : {"", "{", "{} x", "[1,]", "{\"a\":NaN}", "1e999", "\"\xFF\""}) {
        EXPECT_THROW(Json::Parse(text), JsonError) << text;
    }
    EXPECT_THROW(Json::Parse(std::string(100'000, '[') + std::string(100'000, ']')), JsonError);
    EXPECT_THAT([] { Json::Parse(R"({"password":"hunter2)"); }, ThrowsMessage<JsonError>(Not(HasSubstr("hunter2"))));
}

TEST(Json, CanBeAssignedAPartOfItself) {
    Json json = Json::Parse(R"({"a":{"b":"a text that is too long to be stored in place"}})");
    json = json.At("a");
    EXPECT_TRUE(json.At("b").IsString());
}

TEST(JsonMapping, WritesMembersInDeclaredOrderAndReadsThemBack) {
    const std::string text = R"({"kind":7,"amount":9007199254740993,"nick":"Ana","level":3,"share":0.1,"open":true,)"
                             R"("balls":null,"marks":[true,false],"extras":{"2":{"kind":1,"amount":5}},"next":null,)"
                             R"("info":{"any":[1.0]}})";
    const Gift gift = FromJsonText<Gift>(text);
    EXPECT_EQ(gift.amount, 9007199254740993);
    EXPECT_EQ(gift.extras.at(2).kind, Kind::Tickets);
    EXPECT_EQ(ToJson(gift).Dump(), text);
    EXPECT_THAT(ToJsonText(Gift()), HasSubstr("\n  \"share\": 0.0,\n"));
}

TEST(JsonMapping, IsLenientAboutKeysAndKinds) {
    const Gift gift = FromJsonText<Gift>(R"({"LEVEL":1,"level":"12","Nick":42,"kind":"powerup","amount":3.0,
        "share":"0.5","open":"True","unknown":{},"balls":[1,null],"next":{"nick":null,"balls":[],"kind":99}})");
    EXPECT_EQ(gift.level, 12);
    EXPECT_EQ(gift.nick, "42");
    EXPECT_EQ(gift.kind, Kind::PowerUp);
    EXPECT_EQ(gift.amount, 3);
    EXPECT_EQ(gift.share, 0.5f);
    EXPECT_TRUE(gift.open);
    EXPECT_THAT(gift.balls.value(), ElementsAre(1, 0));
    EXPECT_EQ(gift.next->nick, "guest");
    EXPECT_EQ(gift.next->kind, Kind(99));
    EXPECT_TRUE(gift.next->balls.value().empty());
    EXPECT_FALSE(FromJsonText<Gift>("{}").balls);
    EXPECT_FALSE(FromJsonText<std::shared_ptr<Gift>>("null"));
}

TEST(JsonMapping, RefusesWhatDoesNotFitAndNamesTheMember) {
    for (const char* text : {"[]", R"({"level":2147483648})", R"({"amount":9223372036854775808})", R"({"level":"x"})",
                             R"({"share":1e39})", R"({"kind":"Gems"})", R"({"nick":{}})", R"({"balls":{}})"}) {
        EXPECT_THROW(FromJsonText<Gift>(text), JsonError) << text;
    }
    EXPECT_THAT([] { FromJsonText<Gift>(R"({"next":{"level":[]}})"); },
                ThrowsMessage<JsonError>(HasSubstr("next: level: Expected a number")));
}

}  // namespace
}  // namespace plexo::platform
