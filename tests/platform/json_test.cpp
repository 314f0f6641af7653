/*
 * Checks the way from text to Json to C++ values and back. The first tests stay with Json itself:
 * what parsing keeps or refuses, how repeated keys are settled, and whether JsonMemberIndex agrees
 * with plain lookup and large objects stay fast. The mapping tests then read and write Gift, whose
 * Describe names its members once for both directions.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <map>

#include "platform/json/json_mapping.h"

namespace plexo::platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// PowerUp is 7 and not 2, so that a number in the text has to be the enumerator's value and not
// its position.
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
        // The base goes first because members are written in the order of these calls: kind and
        // amount come before nick.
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
    // Writing replaces a byte that is no UTF-8 with U+FFFD, whereas parsing refuses such text, as
    // the next test shows.
    EXPECT_EQ(Json("\xFF").Dump(), "\"\uFFFD\"");
}

TEST(Json, RefusesMalformedAndBottomlessTextWithoutQuotingIt) {
    for (const char* text : {"", "{", "{} x", "[1,]", "{\"a\":NaN}", "1e999", "\"\xFF\""}) {
        EXPECT_THROW(Json::Parse(text), JsonError) << text;
    }
    // These brackets are balanced, so only their depth can be the reason for refusal; a reader
    // that recursed without a limit would run out of stack.
    EXPECT_THROW(Json::Parse(std::string(100'000, '[') + std::string(100'000, ']')), JsonError);
    EXPECT_THAT([] { Json::Parse(R"({"password":"hunter2)"); }, ThrowsMessage<JsonError>(Not(HasSubstr("hunter2"))));
}

TEST(Json, CanBeAssignedAPartOfItself) {
    Json json = Json::Parse(R"({"a":{"b":"a text that is too long to be stored in place"}})");
    // The source lies inside the target, so it has to be taken out before the old value is
    // released.
    json = json.At("a");
    EXPECT_TRUE(json.At("b").IsString());
}

TEST(Json, ARepeatedKeyKeepsItsFirstPlaceAndTakesItsLastValue) {
    // Past a few members an object is looked up by an index of its keys, which must give the same.
    std::string many = "{", once = "{";
    for (int member = 0; member < 40; ++member) {
        many += fmt::format(R"("m{}":{},)", member, member);
        once += fmt::format(R"("m{}":{},)", member,
                            member == 5    ? "[]"
                            : member == 30 ? R"({"again":2})"
                                           : fmt::format("{}", member));
    }
    many += R"("m5":[],"m30":{"again":1},"m30":{"again":2},"new":true})";
    once += R"("new":true})";
    // A later value replaces the earlier one and is not merged with it: x is gone once the second
    // a brings y.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
        {R"({"a":1,"a":2,"a":3})", R"({"a":3})"},
        {R"({"a":[1,2],"b":0,"a":null})", R"({"a":null,"b":0})"},
        {R"({"a":{"x":1},"b":0,"a":{"y":2}})", R"({"a":{"y":2},"b":0})"},
        {R"({"o":{"k":1,"j":2,"k":{"a":1,"a":2}},"k":4,"o":{"o":{"k":1}}})", R"({"o":{"o":{"k":1}},"k":4})"},
        {R"([{"a":1,"a":2},{"a":3},{"":1,"":2}])", R"([{"a":2},{"a":3},{"":2}])"},
        {many, once},
    };
    for (const auto& [text, read] : cases) EXPECT_EQ(Json::Parse(text).Dump(), read) << text;
}

TEST(Json, AnIndexOfMembersFindsAndSetsAsTheObjectItselfDoes) {
    // Made in code, an object may hold a key twice: both find the first.
    Json::Object start{{"twice", 1}, {"twice", 2}};
    for (int member = 0; member < 20; ++member) start.push_back({fmt::format("k{}", member), member});
    // Size 0 starts from a default Json rather than an empty object, and size 3 holds both entries
    // of twice and k0.
    for (const std::size_t size : {std::size_t{0}, std::size_t{3}, start.size()}) {
        SCOPED_TRACE(size);
        Json plain = size == 0 ? Json() : Json(Json::Object(start.begin(), start.begin() + size));
        Json indexed = plain;
        JsonMemberIndex members(indexed);
        // Keys that differ only past a NUL, the empty one and one that is no UTF-8 are keys like any other.
        const std::string odd[] = {std::string("k1\0a", 4), std::string("k1\0b", 4), "", "\xff\xfe"};
        for (int step = 0; step < 120; ++step) {
            // The keys come round again, so both known and new ones are looked up and set. Steps 1
            // and 38 both give k7, since 266 % 37 is 7; step 3 gives k21, which the start never
            // holds.
            const std::string key = step % 11 == 0  ? "twice"
                                    : step % 5 == 0 ? odd[step / 5 % 4]
                                                    : fmt::format("k{}", step * 7 % 37);
            ASSERT_EQ(members.Find(key) != nullptr, plain.Find(key) != nullptr) << key;
            if (const Json* found = members.Find(key)) EXPECT_EQ(*found, *plain.Find(key)) << key;
            EXPECT_EQ(members.Set(key, step), plain.Set(key, step));
            ASSERT_EQ(indexed, plain) << key;
        }
        EXPECT_FALSE(members.Find("none"));
        // This key is longer than k1 and shorter than the odd ones, so a lookup that stopped at
        // the NUL would wrongly find k1.
        EXPECT_FALSE(members.Find(std::string("k1\0", 3)));
        // A moved index goes on with the same object.
        JsonMemberIndex moved = std::move(members);
        EXPECT_EQ(moved.Set("k3", "moved"), plain.Set("k3", "moved"));
        EXPECT_EQ(moved.Set("after", true), plain.Set("after", true));
        // The one moved from looks through the object, and lets go of what it has made once another is moved onto it.
        EXPECT_EQ(*members.Find("after"), true);  // NOLINT(bugprone-use-after-move)
        members = std::move(moved);
        EXPECT_EQ(members.Set("k5", "back"), plain.Set("k5", "back"));
        EXPECT_EQ(indexed, plain);
    }
    Json text = "a text";
    // The braces matter: with parentheses the statement would declare a new variable called text.
    EXPECT_THROW(JsonMemberIndex{text}, JsonError);
}

TEST(Json, ALargeObjectIsReadAndWrittenInTimeThatGrowsWithItsMembers) {
    // Under the sanitizers each takes well under a second; looking through the members before each new one took
    // minutes. The bound leaves room for a machine many times slower.
    constexpr int kMembers = 100'000;
    constexpr auto kBound = std::chrono::seconds(10);
    std::string text = "{";
    using Map = std::map<std::string, int>;
    Map map;
    for (int member = 0; member < kMembers; ++member) {
        text += fmt::format(R"("member {}":{},)", member, member);
        map.emplace(fmt::format("member {}", member), member);
    }
    // The closing brace takes the place of the comma after the last member.
    text.back() = '}';

    auto start = std::chrono::steady_clock::now();
    const Json parsed = Json::Parse(text);
    EXPECT_LT(std::chrono::steady_clock::now() - start, kBound) << "parsing";
    EXPECT_EQ(parsed.AsObject().size(), kMembers);
    EXPECT_EQ(parsed.AsObject()[kMembers - 1].value, kMembers - 1);

    start = std::chrono::steady_clock::now();
    const Json written = ToJson(map);
    EXPECT_LT(std::chrono::steady_clock::now() - start, kBound) << "writing a map";
    EXPECT_EQ(FromJson<Map>(written), map);
}

TEST(JsonMapping, WritesMembersInDeclaredOrderAndReadsThemBack) {
    // The amount is 2^53 + 1, which a double cannot hold, so it must stay an integer all the way.
    // The integer key 2 of extras becomes the text "2", and the empty optional and pointer are
    // written as null.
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
    // Names match whatever their case, and numbers and booleans may come as text. A null in balls
    // becomes 0, while a null nick leaves the default guest. Kind 99 is taken although no
    // enumerator has it.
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
    // An absent member leaves the optional empty, unlike the [] above, which gives it an empty
    // vector.
    EXPECT_FALSE(FromJsonText<Gift>("{}").balls);
    EXPECT_FALSE(FromJsonText<std::shared_ptr<Gift>>("null"));
}

TEST(JsonMapping, RefusesWhatDoesNotFitAndNamesTheMember) {
    // Level and amount are each one past the largest value of their type, and 1e39 is beyond a
    // float, whose limit is about 3.4e38. An unknown enumerator name is refused, though an unknown
    // number is not.
    for (const char* text : {"[]", R"({"level":2147483648})", R"({"amount":9223372036854775808})", R"({"level":"x"})",
                             R"({"share":1e39})", R"({"kind":"Gems"})", R"({"nick":{}})", R"({"balls":{}})"}) {
        EXPECT_THROW(FromJsonText<Gift>(text), JsonError) << text;
    }
    // The message carries the path to the member, outermost name first.
    EXPECT_THAT([] { FromJsonText<Gift>(R"({"next":{"level":[]}})"); },
                ThrowsMessage<JsonError>(HasSubstr("next: level: Expected a number")));
}

}  // namespace
}  // namespace plexo::platform
