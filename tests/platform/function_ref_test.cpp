/*
 * Checks that FunctionRef calls named, constant and temporary callables and hands their arguments
 * on, rvalues included.
 */
#include <gmock/gmock.h>

#include <string>

#include "platform/base/function_ref.h"

namespace plexo::platform {
namespace {

int CallTwice(FunctionRef<int(int)> function) {
    return function(function(1));
}

TEST(FunctionRef, CallsTheFunctionItWasGivenNotACopy) {
    int calls = 0;
    auto addCalls = [&calls](int value) { return value + ++calls; };
    // The inner call gives 1 + 1 = 2, the outer 2 + 2 = 4.
    EXPECT_EQ(CallTwice(addCalls), 4);
    EXPECT_EQ(calls, 2);

    const auto twice = [](int value) { return value * 2; };
    EXPECT_EQ(CallTwice(twice), 4);
    EXPECT_EQ(CallTwice([](int value) { return value + 10; }), 21);
}

TEST(FunctionRef, PassesArgumentsThrough) {
    std::string moved = "payload";
    std::string received;
    auto store = [&](std::string&& text) { received = std::move(text); };
    // store has a name because it must outlive take, which only refers to it.
    const FunctionRef<void(std::string&&)> take = store;
    take(std::move(moved));
    EXPECT_EQ(received, "payload");
}

}  // namespace
}  // namespace plexo::platform
